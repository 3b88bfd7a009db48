/*
 * Wraps QSaveFile: the constructor opens for writing and Commit renames into place, and both raise
 * ECobException with the native-style file name through Fail.
 */
#include "print/report/output/OutputFile.h"

#include "boleto/base/Error.h"
#include "print/report/ReportErros.h"

#include <QDir>

namespace cob::report {

TOutputFile::TOutputFile(const QString& fileName) : fFile(fileName) {
  if (fileName.isEmpty() || !fFile.open(QIODevice::WriteOnly)) Fail();
}

void TOutputFile::Commit() {
  if (!fFile.commit()) Fail();
}

void TOutputFile::Fail() {
  throw ECobException(CobErros::kArquivoNaoGravado + QLatin1Char('"') +
                      QDir::toNativeSeparators(fFile.fileName()) + QLatin1Char('"'));
}

}  // namespace cob::report

#include "boleto/base/StringList.h"

#include <QFile>
#include <QSaveFile>

#include "boleto/CobErros.h"
#include "boleto/base/Cp1252.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"

namespace cob {

namespace {

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

}  // namespace

QStringList LinesFromBytes(const QByteArray& bytes) { return SplitLines(DecodeText(bytes)); }

QByteArray LinesToBytes(const QStringList& lines) { return ToCp1252(JoinLines(lines)); }

QStringList LoadLinesFromFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    throw ECobException(CobErros::kArquivoNaoLido + Quoted(fileName) + QStringLiteral(" (") +
                        file.errorString() + QLatin1Char(')'));
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    throw ECobException(CobErros::kArquivoNaoLido + Quoted(fileName) + QStringLiteral(" (") +
                        file.errorString() + QLatin1Char(')'));
  }
  return LinesFromBytes(bytes);
}

void SaveLinesToFile(const QStringList& lines, const QString& fileName) {
  QSaveFile file(fileName);
  const QByteArray bytes = LinesToBytes(lines);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    throw ECobException(CobErros::kArquivoNaoGravado + Quoted(fileName) + QStringLiteral(" (") +
                        file.errorString() + QLatin1Char(')'));
  }
}

}  // namespace cob

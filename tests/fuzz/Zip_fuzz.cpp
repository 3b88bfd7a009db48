// ZIP archives unpacked by the self-update's public entry point: whatever
// the bytes, the archive is unpacked into its folder or refused with the
// engine's exception, and nothing is written outside that folder.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "boleto/base/Error.h"
#include "desk/Zip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATamanho) {
  static QTemporaryDir* raiz = new QTemporaryDir();
  const QString arquivo = raiz->filePath(QStringLiteral("entrada.zip"));
  const QString pasta = raiz->filePath(QStringLiteral("saida"));
  {
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(reinterpret_cast<const char*>(AData), static_cast<qint64>(ATamanho));
  }
  QDir(pasta).removeRecursively();
  QDir().mkpath(pasta);
  try {
    TZipLibzip().Extrai(arquivo, pasta);
  } catch (const ECobException&) {
    // A refusal is an answer.
  }
  // Only the archive and the folder, with whatever it holds.
  const QStringList fora = QDir(raiz->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  if (fora != QStringList({QStringLiteral("entrada.zip"), QStringLiteral("saida")})) {
    std::fprintf(stderr, "Zip: written outside the folder: %s\n", qPrintable(fora.join(u' ')));
    std::abort();
  }
  return 0;
}

#include "boleto/base/StringList.h"

#include <QFile>
#include <QSaveFile>
#include <cstring>

#include "boleto/CobErros.h"
#include "boleto/base/Cp1252.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"

namespace cob {

namespace {

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Where the line starting at APos ends (its first CR or LF, or the end).
template <class TChars>
qsizetype LineEnd(const TChars& AChars, qsizetype APos) {
  const qsizetype size = AChars.size();
  while (APos < size && AChars[APos] != u'\r' && AChars[APos] != u'\n') ++APos;
  return APos;
}

// The position after the line end at AEnd (CR LF counts as one).
template <class TChars>
qsizetype AfterLineEnd(const TChars& AChars, qsizetype AEnd) {
  if (AEnd >= AChars.size()) return AEnd;
  if (AChars[AEnd] == u'\r' && AEnd + 1 < AChars.size() && AChars[AEnd + 1] == u'\n') return AEnd + 2;
  return AEnd + 1;
}

}  // namespace

LineReader::LineReader(QByteArray bytes) : fBytes(std::move(bytes)) {
  if (fBytes.startsWith("\xEF\xBB\xBF") || fBytes.startsWith("\xFF\xFE") || fBytes.startsWith("\xFE\xFF")) {
    fText = DecodeText(fBytes);
    fBytes = QByteArray();
    fDecoded = true;
  }
}

bool LineReader::Next(QString& line) {
  if (fDecoded) {
    if (fPos >= fText.size()) return false;
    const qsizetype end = LineEnd(fText, fPos);
    line = fText.mid(fPos, end - fPos);
    fPos = AfterLineEnd(fText, end);
    return true;
  }
  if (fPos >= fBytes.size()) return false;
  // The next LF with the library's quick byte search, kept until passed (a
  // file of CR alone is not searched to its end for every line); then a CR
  // before it.
  const char* bytes = fBytes.constData();
  if (fNextLf < fPos) {
    const void* lf = std::memchr(bytes + fPos, '\n', static_cast<std::size_t>(fBytes.size() - fPos));
    fNextLf = lf ? static_cast<const char*>(lf) - bytes : fBytes.size();
  }
  const void* cr = std::memchr(bytes + fPos, '\r', static_cast<std::size_t>(fNextLf - fPos));
  const qsizetype end = cr ? static_cast<const char*>(cr) - bytes : fNextLf;
  line = FromCp1252(QByteArrayView(fBytes).sliced(fPos, end - fPos));
  fPos = AfterLineEnd(fBytes, end);
  return true;
}

QStringList LinesFromBytes(const QByteArray& bytes) {
  QStringList lines;
  LineReader reader(bytes);
  QString line;
  while (reader.Next(line)) lines.append(line);
  return lines;
}

QByteArray LinesToBytes(const QStringList& lines) { return ToCp1252(JoinLines(lines)); }

QStringList LoadLinesFromFile(const QString& fileName) { return LinesFromBytes(LoadBytesFromFile(fileName)); }

QByteArray LoadBytesFromFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    throw ECobException(CobErros::kArquivoNaoLido + Quoted(fileName) + QStringLiteral(" (") +
                        file.errorString() + QLatin1Char(')'));
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    throw ECobException(CobErros::kArquivoNaoLido + Quoted(fileName) + QStringLiteral(" (") +
                        file.errorString() + QLatin1Char(')'));
  }
  return bytes;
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

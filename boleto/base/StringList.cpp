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

namespace {

constexpr int kBlock = 16;

// Whether a block holds only printable ASCII (0x20 to 0x7F).
bool PlainBlock(const char16_t* in) {
  unsigned special = 0;
  for (int k = 0; k < kBlock; ++k) special |= static_cast<unsigned>(in[k] - 0x20u >= 0x60u);
  return special == 0;
}

void NarrowBlock(const char16_t* __restrict in, char* __restrict out) {
  for (int k = 0; k < kBlock; ++k) out[k] = static_cast<char>(in[k]);
}

}  // namespace

void AppendLineBytes(QByteArray& bytes, QStringView line, bool stripAccents) {
  const qsizetype start = bytes.size();
  // At most two bytes a character (a CR alone becomes CR LF), and the CR LF
  // after the line.
  bytes.resize(start + 2 * line.size() + 2);
  char* out = bytes.data() + start;
  const char16_t* in = line.utf16();
  const char16_t* const end = in + line.size();
  while (in != end) {
    // Blocks of printable ASCII, the bulk of a record, are copied as they
    // are; the test and the copy of a block compile to vector code.
    while (end - in >= kBlock && PlainBlock(in)) {
      NarrowBlock(in, out);
      in += kBlock;
      out += kBlock;
    }
    if (in == end) break;
    char16_t c = *in++;
    if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && in != end && *in == u'\n') ++in;
      *out++ = '\r';
      *out++ = '\n';
      continue;
    }
    if (c >= 0x80 && stripAccents) c = TiraAcento(QChar(c)).unicode();
    if (QChar::isHighSurrogate(c) && in != end && QChar::isLowSurrogate(*in)) ++in;
    const int byte = ByteOfCp1252(c);
    *out++ = byte < 0 ? '?' : static_cast<char>(byte);
  }
  *out++ = '\r';
  *out++ = '\n';
  bytes.truncate(out - bytes.constData());
}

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

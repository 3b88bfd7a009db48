#include "boleto/base/StringList.h"

#include <QFile>
#include <QSaveFile>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Writes the 16 characters at in as 16 bytes when all are printable ASCII
// (0x20 to 0x7F), the bulk of a record; otherwise writes nothing and
// returns false.
bool NarrowPlainBlock(const char16_t* in, char* out) {
#if defined(__SSE2__)
  // c - 0x20, read without sign, is below 0x60 for a printable character;
  // shifted by 0x8000 the test becomes a signed comparison.
  const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
  const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 8));
  const __m128i shift = _mm_set1_epi16(static_cast<short>(0x8000 - 0x20));
  const __m128i last = _mm_set1_epi16(static_cast<short>(0x5F - 0x8000));
  const __m128i special = _mm_or_si128(_mm_cmpgt_epi16(_mm_add_epi16(low, shift), last),
                                       _mm_cmpgt_epi16(_mm_add_epi16(high, shift), last));
  if (_mm_movemask_epi8(special) != 0) return false;
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(low, high));
  return true;
#else
  unsigned special = 0;
  for (int k = 0; k < kBlock; ++k) special |= static_cast<unsigned>(in[k] - 0x20u >= 0x60u);
  if (special != 0) return false;
  for (int k = 0; k < kBlock; ++k) out[k] = static_cast<char>(in[k]);
  return true;
#endif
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
    while (end - in >= kBlock && NarrowPlainBlock(in, out)) {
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

#include "boleto/base/StringList.h"

#include <QFile>
#include <QSaveFile>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "boleto/base/CobErros.h"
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

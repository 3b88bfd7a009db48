#include "boleto/base/Cp1252.h"

#include <QStringDecoder>

namespace cob {

namespace {

// Code points of the bytes 0x80..0x9F; the five bytes the code page leaves
// undefined map to the control character of the same value.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char16_t CodePoint(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? kHigh[byte - 0x80] : char16_t(byte);
}

}  // namespace

int ByteOfCp1252(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == c) return 0x80 + i;
  }
  return -1;
}

QByteArray ToCp1252(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    const int byte = ByteOfCp1252(c.unicode());
    out.append(byte < 0 ? '?' : static_cast<char>(byte));
  }
  return out;
}

QString FromCp1252(QByteArrayView bytes) {
  // Windows-1252 is Latin-1 but for the bytes 0x80..0x9F: Qt's quick
  // Latin-1 decoding first, then those few bytes put right.
  QString out = QString::fromLatin1(bytes);
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  unsigned char todos = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) todos |= b[i];
  if (todos & 0x80) {
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) d[i] = QChar(CodePoint(static_cast<unsigned char>(bytes[i])));
  }
  return out;
}

QString DecodeText(const QByteArray& bytes) {
  const auto decode = [&](QStringConverter::Encoding encoding, int bomSize) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return QString(decoder(bytes.mid(bomSize)));
  };
  if (bytes.startsWith("\xEF\xBB\xBF")) return decode(QStringConverter::Utf8, 3);
  if (bytes.startsWith("\xFF\xFE")) return decode(QStringConverter::Utf16LE, 2);
  if (bytes.startsWith("\xFE\xFF")) return decode(QStringConverter::Utf16BE, 2);
  return FromCp1252(bytes);
}

}  // namespace cob

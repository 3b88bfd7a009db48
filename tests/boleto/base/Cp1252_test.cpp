/*
 * Tests the Windows-1252 conversions. All 256 bytes must survive FromCp1252 followed by ToCp1252,
 * a table of signs must map to single bytes in both directions, and any character with no byte
 * must become one '?'. DecodeText chooses its decoding from a leading byte order mark and falls
 * back to Windows-1252 when there is none.
 */
#include "boleto/base/Cp1252.h"

#include <gtest/gtest.h>

#include <QStringEncoder>

namespace {

TEST(Cp1252, EveryByteRoundTrips) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
  const QString text = cob::FromCp1252(all);
  // There is one character per byte, so text[b] below is the character decoded from byte b.
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(cob::ToCp1252(text), all);
  // The five undefined bytes stand for themselves.
  for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) EXPECT_EQ(text[b].unicode(), b);
}

TEST(Cp1252, MapsTheSignsOfTheHighRange) {
  struct Case { char16_t c; unsigned char byte; };
  const Case cases[] = {{u'€', 0x80}, {u'‚', 0x82}, {u'ƒ', 0x83}, {u'…', 0x85}, {u'Š', 0x8A},
                        {u'Œ', 0x8C}, {u'Ž', 0x8E}, {u'‘', 0x91}, {u'’', 0x92}, {u'“', 0x93},
                        {u'”', 0x94}, {u'–', 0x96}, {u'—', 0x97}, {u'™', 0x99}, {u'š', 0x9A},
                        {u'œ', 0x9C}, {u'ž', 0x9E}, {u'Ÿ', 0x9F}, {u'ç', 0xE7}, {u'Ã', 0xC3},
                        {u'º', 0xBA}, {u'\u00A0', 0xA0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.byte);
    EXPECT_EQ(cob::ToCp1252(QString(QChar(c.c))), QByteArray(1, static_cast<char>(c.byte)));
    EXPECT_EQ(cob::FromCp1252(QByteArray(1, static_cast<char>(c.byte))), QString(QChar(c.c)));
  }
}

TEST(Cp1252, UnmappableCharactersBecomeOneQuestionMarkEach) {
  // The literal is split after \x80 because a hex escape would otherwise take the following c as
  // one more digit.
  EXPECT_EQ(cob::ToCp1252(QString::fromUtf8("a\u0100b\u20ACc\u4E2D")), QByteArray("a?b\x80" "c?"));
  // The surrogate pair is a single character outside the table, so it gives one '?', not two.
  EXPECT_EQ(cob::ToCp1252(QString::fromUtf8("x\U0001F600y")), QByteArray("x?y"));  // a pair
  EXPECT_EQ(cob::ToCp1252(QString(QChar(0xD800))), QByteArray("?"));           // lone surrogate
}

TEST(Cp1252, DetectsByteOrderMarks) {
  const QString text = QString::fromUtf8("Ação\r\nR$ 1,00 €");
  QStringEncoder utf16le(QStringConverter::Utf16LE);
  QStringEncoder utf16be(QStringConverter::Utf16BE);
  struct Case { const char* probe; QByteArray bytes; };
  const Case cases[] = {
      {"UTF-8 BOM", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
      {"UTF-16 LE BOM", QByteArray("\xFF\xFE") + QByteArray(utf16le(text))},
      {"UTF-16 BE BOM", QByteArray("\xFE\xFF") + QByteArray(utf16be(text))},
      {"no BOM: Windows-1252", cob::ToCp1252(text)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.probe);
    // Matching text exactly also shows that the byte order mark is dropped rather than decoded
    // into a character.
    EXPECT_EQ(cob::DecodeText(c.bytes), text);
  }
  // UTF-8 without a BOM is read as Windows-1252, byte for byte.
  EXPECT_EQ(cob::DecodeText(QByteArray("\xC3\xA7")), QString::fromUtf8("Ã§"));
  EXPECT_EQ(cob::DecodeText(QByteArray()), QString());
}

}  // namespace

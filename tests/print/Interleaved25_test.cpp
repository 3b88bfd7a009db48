#include "print/Interleaved25.h"

#include <gtest/gtest.h>

namespace {

struct SequenceCase {
  const char* name;
  const char* digits;
  const char* sequence;  // empty: nothing to draw
};

TEST(Interleaved25, DigitsBecomeStartPairsAndStop) {
  const SequenceCase cases[] = {
      // 1 = wnnnw as bars, 2 = nwnnw as spaces, interleaved
      {"pair 12", "12", "nnnn" "wnnwnnnnww" "wnn"},
      {"pair 00", "00", "nnnn" "nnnnwwwwnn" "wnn"},
      {"two pairs 9058", "9058", "nnnn" "nnwnnwwwnn" "wwnnwnnwnn" "wnn"},
      {"empty", "", ""},
      {"odd count", "123", ""},
      {"letter", "12a4", ""},
      {"blank", " 12 ", ""},
      {"full-width digits", "\uff11\uff12", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cob::Interleaved25(QString::fromUtf8(c.digits)), QString::fromLatin1(c.sequence));
  }
}

TEST(Interleaved25, BoletoBarcodeWidthInModules) {
  const QString barcode = QStringLiteral("74893123400000123451234567890123456789012345");
  ASSERT_EQ(barcode.size(), 44);
  const QString sequence = cob::Interleaved25(barcode);
  // start 4, five elements per digit, stop 3
  EXPECT_EQ(sequence.size(), 4 + 44 * 5 + 3);
  // Every digit has two wide elements: 88 wide plus the wide bar of the stop.
  EXPECT_EQ(sequence.count(QLatin1Char('w')), 89);
  EXPECT_DOUBLE_EQ(cob::Interleaved25Largura(sequence, 3.0), 405.0);
  EXPECT_DOUBLE_EQ(cob::Interleaved25Largura(sequence, 2.0), 316.0);
}

}  // namespace

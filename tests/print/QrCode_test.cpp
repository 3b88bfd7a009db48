/*
 * Checks the QR encoder from two sides: the matrix side it picks for payloads of each mode and
 * length, where an empty or oversized payload gives no matrix at all, and the finder patterns at
 * three corners of a PIX-like payload. Each case compares both the side and the module count, so a
 * matrix whose side and storage disagree also fails.
 */
#include "print/QrCode.h"

#include <gtest/gtest.h>

namespace {

struct MatrixCase {
  const char* name;
  QString payload;
  int size;  // modules per side, 0 for no matrix
};

TEST(QrCode, PayloadGivesMatrixOfItsVersion) {
  const MatrixCase cases[] = {
      {"short text, version 1", QStringLiteral("Quelvaro"), 21},
      // Capacities at level M: version 3 holds 101 digits, version 5 holds 122
      // capital alphanumerics or 84 bytes, version 6 holds 106 bytes.
      {"100 lower-case letters are bytes, version 6", QString(100, QLatin1Char('a')), 41},
      {"100 digits in numeric mode, version 3", QString(100, QLatin1Char('7')), 29},
      {"101 digits still version 3", QString(101, QLatin1Char('7')), 29},
      {"102 digits, version 4", QString(102, QLatin1Char('7')), 33},
      {"100 capitals in alphanumeric mode, version 5", QString(100, QLatin1Char('Q')), 37},
      {"one lower-case letter does not turn the capitals into bytes",
       QString(100, QLatin1Char('A')).replace(0, 1, QLatin1Char('a')), 37},
      {"accented text counts UTF-8 bytes", QString(43, QChar(0xe7)), 41},  // 86 bytes: past version 5
      {"empty payload", QString(), 0},
      {"too long for any version", QString(4000, QLatin1Char('x')), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const cob::TQrMatriz matrix = cob::QrCode(c.payload);
    // Side 21 is version 1, 29 version 3, 33 version 4, 37 version 5 and 41 version 6: each
    // version adds four modules per side.
    EXPECT_EQ(matrix.Tamanho, c.size);
    // Modulos holds one entry per module, side times side, so a payload with no matrix must also
    // leave it empty.
    EXPECT_EQ(matrix.Modulos.size(), qsizetype(c.size) * c.size);
  }
}

TEST(QrCode, FinderPatternInTheCorners) {
  const cob::TQrMatriz m = cob::QrCode(QStringLiteral("00020126580014BR.GOV.BCB.PIX"));
  ASSERT_FALSE(m.Vazia());
  const int last = m.Tamanho - 1;
  // The bottom-right corner of a QR code has no finder pattern, so only these three corners are
  // checked.
  for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}}) {
    SCOPED_TRACE(testing::Message() << "corner " << x << "," << y);
    // dx and dy step inward from the corner, so three steps reach the centre of the seven-module
    // finder and seven steps land on the light separator just outside it; for version 1, last is
    // 20 and the far centre is at 17.
    const int dx = x == 0 ? 1 : -1;
    const int dy = y == 0 ? 1 : -1;
    EXPECT_TRUE(m.Escuro(x, y));                     // outer ring
    EXPECT_FALSE(m.Escuro(x + dx, y + dy));          // light ring
    EXPECT_TRUE(m.Escuro(x + 3 * dx, y + 3 * dy));   // centre
    EXPECT_FALSE(m.Escuro(x + 7 * dx, y + 7 * dy));  // separator
  }
}

}  // namespace

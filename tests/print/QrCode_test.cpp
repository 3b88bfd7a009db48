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
      // 100 bytes need version 6 at level M (version 5 holds 84)
      {"100 bytes, version 6", QString(100, QLatin1Char('A')).replace(0, 1, QLatin1Char('a')), 41},
      {"accented text counts UTF-8 bytes", QString(43, QChar(0xe7)), 41},  // 86 bytes: past version 5
      {"empty payload", QString(), 0},
      {"too long for any version", QString(4000, QLatin1Char('x')), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const cob::TQrMatriz matrix = cob::QrCode(c.payload);
    EXPECT_EQ(matrix.Tamanho, c.size);
    EXPECT_EQ(matrix.Modulos.size(), qsizetype(c.size) * c.size);
  }
}

TEST(QrCode, FinderPatternInTheCorners) {
  const cob::TQrMatriz m = cob::QrCode(QStringLiteral("00020126580014BR.GOV.BCB.PIX"));
  ASSERT_FALSE(m.Vazia());
  const int last = m.Tamanho - 1;
  for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}}) {
    SCOPED_TRACE(testing::Message() << "corner " << x << "," << y);
    const int dx = x == 0 ? 1 : -1;
    const int dy = y == 0 ? 1 : -1;
    EXPECT_TRUE(m.Escuro(x, y));                     // outer ring
    EXPECT_FALSE(m.Escuro(x + dx, y + dy));          // light ring
    EXPECT_TRUE(m.Escuro(x + 3 * dx, y + 3 * dy));   // centre
    EXPECT_FALSE(m.Escuro(x + 7 * dx, y + 7 * dy));  // separator
  }
}

}  // namespace

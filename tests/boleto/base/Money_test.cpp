/*
 * Tests Money, an amount held as whole ten-thousandths in a signed 64-bit integer, and RoundABNT,
 * which rounds a half to the even digit. The tests show that for a double the decision rests on
 * its decimal digits rather than its binary value. They also pin the conversions to cents and from
 * doubles and text, and show that every out-of-range input, refused text or overflow throws
 * ECobException. CentavosDoTexto is a separate reference that works out cents from the
 * fifteen-digit decimal form. Fixed cases and 200000 generated values are checked against it.
 */
#include "boleto/base/Money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "support/Mensagem.h"

namespace {

using cob::Money;

// Lets cases be written in stored units: TT(12345) is 1.2345 and TT(26750) is 2.6750.
Money TT(std::int64_t tenThousandths) { return Money::FromTenThousandths(tenThousandths); }

TEST(Money, RoundABNTOfDoublesFollowsTheDecimalDigits) {
  struct Case { double value; int decimals; double expected; const char* probe; };
  const Case cases[] = {
      {2.675, 2, 2.68, "5 then zeros, kept digit odd: up (binary 2.67499..)"},
      {2.665, 2, 2.66, "5 then zeros, kept digit even: keep"},
      {2.6651, 2, 2.67, "5 followed by a non-zero digit: up"},
      {2.66500001, 2, 2.67, "non-zero far behind the 5"},
      {2.6649, 2, 2.66, "below 5: keep"},
      {2.666, 2, 2.67, "above 5: up"},
      {1.005, 2, 1.0, "kept 0 is even (binary 1.00499..)"},
      {1.015, 2, 1.02, "kept 1 is odd"},
      {0.285, 2, 0.28, "binary 0.28499.. still a decimal half"},
      {-2.675, 2, -2.68, "symmetric for negatives"},
      {-2.665, 2, -2.66, "symmetric for negatives"},
      {2.5, 0, 2.0, "no decimals, even"},
      {3.5, 0, 4.0, "no decimals, odd"},
      {9.995, 2, 10.0, "carry into the integer part"},
      {0.1 + 0.2, 2, 0.3, "binary noise beyond 15 digits ignored"},
      {1234.56785, 4, 1234.5678, "four decimals, kept 8 even"},
      {1234.5, 2, 1234.5, "fewer decimals than asked"},
      {-0.004, 2, 0.0, "rounds to zero"},
  };
  // Each case carries its probe in the trace, so a failure names the rule it breaks.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.probe);
    EXPECT_EQ(cob::RoundABNT(c.value, c.decimals), c.expected);
  }
}

// Worked on stored units: 26750 at 2 decimals is 2.67|50, and 7 is odd, so it goes up to 26800.
// 12345 at 3 decimals is 1.234|5, and 4 is even, so it stays at 12340. 25000 at 0 decimals is 2.5,
// which gives 20000.
TEST(Money, RoundABNTOfMoneyAndItsLimits) {
  struct Case { std::int64_t value; int decimals; std::int64_t expected; };
  const Case cases[] = {
      {26750, 2, 26800}, {26650, 2, 26600}, {26651, 2, 26700}, {26649, 2, 26600},
      {-26750, 2, -26800}, {-26650, 2, -26600}, {25000, 0, 20000}, {35000, 0, 40000},
      {12345, 4, 12345}, {12345, 3, 12340}, {12355, 3, 12360},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(cob::RoundABNT(TT(c.value), c.decimals), TT(c.expected));
  }
  // Money keeps four decimals, a double fifteen.
  const std::pair<std::function<void()>, const char*> recusas[] = {
      {[] { cob::RoundABNT(TT(1), 5); }, "Número de casas decimais inválido: \"5\""},
      {[] { cob::RoundABNT(1.0, -1); }, "Número de casas decimais inválido: \"-1\""},
      {[] { cob::RoundABNT(1.0, 16); }, "Número de casas decimais inválido: \"16\""},
  };
  // The message from each call must name the refused count in quotes.
  for (const auto& [chamada, mensagem] : recusas) EXPECT_EQ(teste::MensagemDe(chamada), QString::fromUtf8(mensagem));
}

// Cents are the stored value over 100, so a remainder of exactly 50 is the half. For the int64
// maximum the remainder 07 is below half, so the value is cut.
TEST(Money, WholeCentsGoHalfToEven) {
  struct Case { std::int64_t tenThousandths; std::int64_t cents; };
  const Case cases[] = {
      {35050, 350},    // half, 350 even: keep
      {35150, 352},    // half, 351 odd: up
      {35051, 351},    // above half
      {35049, 350},    // below half
      {-35050, -350},  // negatives mirror
      {-35150, -352},
      {-35051, -351},
      {50, 0},
      {150, 2},
      {0, 0},
      {std::numeric_limits<std::int64_t>::max(), 92233720368547758},  // ..5807: 07 cut
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tenThousandths);
    EXPECT_EQ(TT(c.tenThousandths).ToCentavos(), c.cents);
  }
}

// FromDouble rounds to the fourth decimal and ToCentavos to the second, both on decimal digits. So
// 1.00005 keeps 0 and 1.00015 raises 1 to 2. Negative zero gives plain 0.
TEST(Money, DoublesBecomeCentsAndTenThousandthsOnTheirDecimalDigits) {
  struct Case { double value; std::int64_t cents; std::int64_t tenThousandths; };
  const Case cases[] = {
      {3.505, 350, 35050},
      {3.515, 352, 35150},
      {0.125, 12, 1250},
      {1234.565, 123456, 12345650},
      {1.00005, 100, 10000},   // half of the fourth decimal, 0 even
      {1.00015, 100, 10002},   // 1 odd: up
      {-1.23456, -123, -12346},
      {0.1 + 0.2, 30, 3000},
      {-0.0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(cob::ToCentavos(c.value), c.cents);
    EXPECT_EQ(Money::FromDouble(c.value).TenThousandths(), c.tenThousandths);
  }
  // NaN, a value past the int64 range and infinity are refused rather than converted.
  EXPECT_THROW(Money::FromDouble(std::nan("")), ECobException);
  EXPECT_THROW(Money::FromDouble(1e300), ECobException);
  EXPECT_THROW(cob::ToCentavos(std::numeric_limits<double>::infinity()), ECobException);
}

// Whole cents of a double as its decimal form of 15 significant digits
// gives them, halves to the even cent, worked out on the digits.
std::int64_t CentavosDoTexto(double AValor) {
  // Fifteen significant digits, for example 2.675 gives "2.67500000000000e+00".
  const QString t = QString::number(AValor, 'e', 14);  // d.dddddddddddddde+XX
  const int e = t.indexOf(u'e');
  const bool negativo = t.startsWith(u'-');
  QString digitos = t.left(e);
  digitos.remove(u'-').remove(u'.');
  // The mantissa digits read as an integer are the value times 10^(14 - exponent), so cents are m
  // times 10^(exponent - 12).
  __int128 m = digitos.toLongLong();
  int potencia = t.mid(e + 1).toInt() - 12;  // cents = m x 10^potencia
  for (; potencia > 0; --potencia) m *= 10;
  __int128 resto = 0, divisor = 1;
  // Trace for 2.675: potencia is -12, so divisor is 10^12, m becomes 267 and resto is
  // 500000000000. The divisor stops growing near 2^100 so __int128 cannot overflow. For 1e-20 it
  // ends at 10^31, above any fifteen-digit m, so the cents round to 0.
  for (; potencia < 0 && divisor < static_cast<__int128>(1) << 100; ++potencia) divisor *= 10;
  resto = m % divisor;
  m /= divisor;
  // A remainder of exactly half goes to the even cent. For 2.675, 267 is odd, so the result is
  // 268.
  if (2 * resto > divisor || (2 * resto == divisor && m % 2 == 1)) ++m;
  // Only the magnitude was rounded, so negatives mirror positives.
  return static_cast<std::int64_t>(negativo ? -m : m);
}

// The whole cents of amounts all over the range, and next to every half
// cent, are those of their decimal form.
TEST(Money, CentavosDeUmDoubleSaoOsDaSuaFormaDecimal) {
  const double casos[] = {0.005, 0.015, 2.675, 1.005, 1e8 + 0.005, 999999999.995, 999999999.985, -0.125,
                          0.0049999999, 0.00500001, 123456.785, 1e-20, 5e-3 + 1e-17};
  for (double v : casos) {
    SCOPED_TRACE(v);
    EXPECT_EQ(cob::ToCentavos(v), CentavosDoTexto(v));
  }
  // A fixed seed keeps the 200000 generated values the same on every run.
  std::uint64_t x = 88172645463325252ull;
  for (int i = 0; i < 200000; ++i) {
    // A xorshift step scrambles x before each value.
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    const double escala = std::pow(10.0, static_cast<int>(x % 13) - 3);  // 0.001 to 1e9
    // The top 53 bits of x give a fraction in [0, 1), scaled by a power of ten chosen from x.
    double v = static_cast<double>(x >> 11) / static_cast<double>(1ull << 53) * escala;
    // Every third value sits on a half cent, where the two roundings are most likely to disagree.
    if (i % 3 == 0) v = (std::floor(v * 100) + 0.5) / 100;  // a half cent, as near as a double gets
    if (i % 2) v = -v;
    // Stops at the first mismatch and prints v with 17 digits, so the case can be reproduced.
    ASSERT_EQ(cob::ToCentavos(v), CentavosDoTexto(v)) << QString::number(v, 'g', 17).toStdString();
  }
}

// Text is rounded on its own digits with no double in between. A fifth decimal of exactly 5 goes
// to the even fourth, and the int64 extremes are reachable exactly.
TEST(Money, ParsesDecimalTextExactly) {
  struct Case { const char* text; std::int64_t tenThousandths; };
  const Case cases[] = {
      {"1234.5", 12345000},
      {" -0.0001 ", -1},
      {".5", 5000},
      {"+7", 70000},
      {"0", 0},
      {"1.23455", 12346},   // fifth decimal half, 5 odd: up
      {"1.23445", 12344},   // fifth decimal half, 4 even: keep
      {"1.234451", 12345},  // above half
      {"922337203685477.5807", std::numeric_limits<std::int64_t>::max()},
      {"-922337203685477.5808", std::numeric_limits<std::int64_t>::min()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Money::Parse(QString::fromUtf8(c.text)).TenThousandths(), c.tenThousandths);
  }
}

// Covers empty or blank text, a lone sign or point, a comma, exponents, hex, trailing letters and
// non-ASCII digits. It also covers the value one past the int64 maximum.
TEST(Money, RefusesTextThatIsNotAnAmountNamingIt) {
  const char* const refused[] = {"", "  ", ".", "-", "1,5", "1.2.3", "abc", "1e3", "- 1",
                                 "12a", "922337203685477.5808", "0x10", "١٢"};
  for (const char* text : refused) {
    SCOPED_TRACE(text);
    const QString q = QString::fromUtf8(text);
    Money out = TT(99);
    EXPECT_FALSE(Money::TryParse(q, out));
    // A refused TryParse leaves its output untouched.
    EXPECT_EQ(out, TT(99));
    try {
      Money::Parse(q);
      ADD_FAILURE() << "accepted";
    } catch (const ECobException& e) {
      // The message is the fixed invalid-amount text followed by the input in quotes.
      EXPECT_EQ(e.Mensagem(), CobErros::kValorMonetarioInvalido + "\"" + q + "\"");
    }
  }
}

TEST(Money, ArithmeticIsExactAndRefusesOverflow) {
  EXPECT_EQ(TT(1) + TT(2), TT(3));
  EXPECT_EQ(TT(1) - TT(3), TT(-2));
  EXPECT_EQ(TT(25) * 4, TT(100));
  EXPECT_EQ(3 * TT(25), TT(75));
  EXPECT_EQ(Money::FromCentavos(12345), TT(1234500));
  EXPECT_LT(TT(-1), TT(0));
  EXPECT_EQ(TT(12345678).ToString(), "1234.5678");
  EXPECT_EQ(TT(-5).ToString(), "-0.0005");
  EXPECT_DOUBLE_EQ(TT(12345).ToDouble(), 1.2345);

  const Money max = TT(std::numeric_limits<std::int64_t>::max());
  const Money min = TT(std::numeric_limits<std::int64_t>::min());
  EXPECT_THROW(max + TT(1), ECobException);
  EXPECT_THROW(min - TT(1), ECobException);
  EXPECT_THROW(-min, ECobException);
  EXPECT_THROW(max * 2, ECobException);
  // Turning cents into ten-thousandths multiplies by 100, which overflows here.
  EXPECT_THROW(Money::FromCentavos(std::numeric_limits<std::int64_t>::max() / 10), ECobException);
}

}  // namespace

#pragma once
// Fixed-point money with four decimals, held as a whole number of
// ten-thousandths (1.2345 is 12345). Values never pass through a double
// unless asked to (FromDouble / ToDouble).
//
// Arithmetic that leaves the range of a 64-bit count raises ECobException.
#include <QString>
#include <compare>
#include <cstdint>

namespace cob {

class Money {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Money() = default;

  // The value given as ten-thousandths: FromTenThousandths(12345) is 1.2345.
  static constexpr Money FromTenThousandths(std::int64_t value) { return Money(value); }
  // The value given as whole cents: FromCentavos(12345) is 123.45.
  static Money FromCentavos(std::int64_t centavos);
  // The double rounded to four decimals, halves to the even neighbour, taken
  // from its shortest decimal form of 15 significant digits (so 0.00005 and
  // 1.00015 are exact halves). Raises for NaN, infinity or out of range.
  static Money FromDouble(double value);

  // Decimal text with a point as decimal mark: optional blanks around,
  // optional sign, digits, optional "." and decimals ("1234.5", "-0.0001",
  // ".5"). More than four decimals are rounded, halves to even. No thousands
  // separator, no exponent. Raises ECobException naming the text otherwise.
  static Money Parse(const QString& text);
  static bool TryParse(const QString& text, Money& out);

  constexpr std::int64_t TenThousandths() const { return fValue; }
  // Whole cents, a remainder of exactly half a cent going to the even cent:
  // 3.5050 -> 350, 3.5150 -> 352, 3.5051 -> 351, -3.5050 -> -350.
  std::int64_t ToCentavos() const;
  double ToDouble() const { return static_cast<double>(fValue) / kScale; }
  // Plain text with a point and four decimals: "-1234.5000".
  QString ToString() const;

  constexpr bool IsZero() const { return fValue == 0; }

  Money operator-() const;
  Money operator+(Money other) const;
  Money operator-(Money other) const;
  Money operator*(std::int64_t factor) const;
  Money& operator+=(Money other) { return *this = *this + other; }
  Money& operator-=(Money other) { return *this = *this - other; }
  constexpr auto operator<=>(const Money&) const = default;

 private:
  constexpr explicit Money(std::int64_t value) : fValue(value) {}
  std::int64_t fValue = 0;
};

inline Money operator*(std::int64_t factor, Money value) { return value * factor; }

// Rounding by ABNT NBR 5891 on the decimal digits of the value: the first
// dropped digit below 5 keeps, above 5 rounds up; a 5 followed by any
// non-zero digit rounds up; a 5 followed by zeros only rounds up when the
// last kept digit is odd and keeps when it is even. Signs are symmetric.
// The double is read through its decimal form of 15 significant digits, so
// 2.675 rounds as the decimal 2.675 (to 2.68), not as its binary neighbour.
// ADecimals: 0 to 15 for doubles, 0 to 4 for money; raises otherwise.
double RoundABNT(double value, int decimals);
Money RoundABNT(Money value, int decimals);

// A double amount as whole cents, halves to the even cent, read through its
// decimal form of 15 significant digits. Raises for NaN, infinity or range.
std::int64_t ToCentavos(double value);

}  // namespace cob

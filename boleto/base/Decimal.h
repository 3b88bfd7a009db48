#pragma once
// Decimal digit strings behind Money, RoundABNT and the number formatter:
// values are rounded on their decimal digits, never on binary artefacts.
// Internal to the base helpers.
#include <cstdint>
#include <string>

namespace cob::detail {

struct Decimal {
  bool negative = false;
  std::string intPart = "0";  // at least one digit, no sign
  std::string fracPart;       // digits after the decimal mark, may be empty

  bool IsZero() const;
};

enum class Rounding { HalfEven, HalfAwayFromZero };

// The double through its 15 significant digits (finite values only).
Decimal FromDouble(double value);
// A count of units of 10^-scaleDigits: FromScaled(12345, 4) is 1.2345.
Decimal FromScaled(std::int64_t value, int scaleDigits);

// Rounds to ADecimals digits after the mark; the result has exactly that
// many fraction digits.
Decimal Round(const Decimal& value, int decimals, Rounding mode);

// value × 10^scaleDigits, rounded with AMode; false when it does not fit
// in 64 bits.
bool ToScaled(const Decimal& value, int scaleDigits, Rounding mode, std::int64_t& out);
double ToDouble(const Decimal& value);

}  // namespace cob::detail

#include "boleto/base/Decimal.h"

#include <charconv>
#include <limits>

namespace cob::detail {

namespace {

// Keeps at least one digit: an empty or all-zero string becomes "0", so "000" gives "0" and "0120"
// gives "120".
void StripLeadingZeros(std::string& digits) {
  std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) {
    // assign(1, '0') rather than = "0": GCC 12 at -O2 takes the literal's
    // copy into the string for an overlapping one (-Wrestrict).
    digits.assign(1, '0');
  } else {
    digits.erase(0, first);
  }
}

// Adds one unit in the last place of a digit string; true when a carry
// leaves the leftmost digit.
bool Increment(std::string& digits) {
  // Walks from the last digit leftward: each 9 becomes 0 and carries on, and the first other digit
  // is raised and ends the walk. "129" gives "130" and false; "99" gives "00" and true, and the
  // caller prepends the "1".
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '9') {
      digits[i] = '0';
    } else {
      ++digits[i];
      return false;
    }
  }
  return true;
}

}  // namespace

bool Decimal::IsZero() const {
  return intPart.find_first_not_of('0') == std::string::npos &&
         fracPart.find_first_not_of('0') == std::string::npos;
}

Decimal FromDouble(double value) {
  // 15 significant digits in scientific form: d.dddddddddddddde[+-]x
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                 std::chars_format::scientific, 14);
  std::string text(buffer, ec == std::errc() ? end : buffer);
  Decimal result;
  std::size_t pos = 0;
  if (!text.empty() && text[0] == '-') {
    result.negative = true;
    pos = 1;
  }
  std::size_t ePos = text.find('e');
  std::string digits;
  for (std::size_t i = pos; i < ePos; ++i) {
    if (text[i] != '.') digits += text[i];
  }
  int exponent = std::stoi(text.substr(ePos + 1));
  // value = 0.d1d2... × 10^(exponent + 1)
  int intDigits = exponent + 1;
  // Precision 14 gives one digit before the point and 14 after, so 1234.5 yields digits
  // "123450000000000" and exponent 3. There are three placements. For 0.00125, intDigits is -2, so
  // two zeros lead the fraction. For 1e20, intDigits 21 is at least the 15 digits, so the integer
  // part is padded with zeros. Otherwise the digits are split, and 1234.5 gives "1234" and "5"
  // once the trailing zeros go.
  if (intDigits <= 0) {
    result.intPart.assign(1, '0');
    result.fracPart = std::string(static_cast<std::size_t>(-intDigits), '0') + digits;
  } else if (static_cast<std::size_t>(intDigits) >= digits.size()) {
    result.intPart = digits + std::string(intDigits - digits.size(), '0');
  } else {
    result.intPart = digits.substr(0, intDigits);
    result.fracPart = digits.substr(intDigits);
  }
  while (!result.fracPart.empty() && result.fracPart.back() == '0') result.fracPart.pop_back();
  StripLeadingZeros(result.intPart);
  if (result.IsZero()) result.negative = false;
  return result;
}

Decimal FromScaled(std::int64_t value, int scaleDigits) {
  Decimal result;
  result.negative = value < 0;
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                      : static_cast<std::uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  // Pads so that one integer digit remains: FromScaled(5, 4) gives "00005", hence "0" and "0005".
  // The fraction always has scaleDigits digits, and INT64_MIN gets its magnitude through the
  // unsigned negation above.
  if (digits.size() <= static_cast<std::size_t>(scaleDigits)) {
    digits.insert(0, scaleDigits + 1 - digits.size(), '0');
  }
  result.intPart = digits.substr(0, digits.size() - scaleDigits);
  result.fracPart = digits.substr(digits.size() - scaleDigits);
  return result;
}

Decimal Round(const Decimal& value, int decimals, Rounding mode) {
  Decimal result = value;
  std::string& frac = result.fracPart;
  if (frac.size() <= static_cast<std::size_t>(decimals)) {
    frac.append(decimals - frac.size(), '0');
    return result;
  }
  const char first = frac[decimals];
  const bool restNonZero =
      frac.find_first_not_of('0', decimals + 1) != std::string::npos;
  frac.resize(decimals);
  bool up = false;
  if (first > '5') {
    up = true;
  } else if (first == '5') {
    if (restNonZero || mode == Rounding::HalfAwayFromZero) {
      up = true;
    } else {
      // Only the first dropped digit and whether any later one is non-zero decide the result,
      // taken on the magnitude. An exact half under HalfEven goes up only after an odd kept digit;
      // that is the last integer digit when no decimals are kept. So 0.125 to 2 gives 0.12 and
      // 0.135 gives 0.14.
      char kept = decimals > 0 ? frac.back() : result.intPart.back();
      up = (kept - '0') % 2 == 1;
    }
  }
  if (up) {
    // The carry runs through the joined digits: 9.995 to 2 decimals makes "999", which carries to
    // "1000" and splits as "10" and "00".
    std::string all = result.intPart + frac;
    if (Increment(all)) all.insert(all.begin(), '1');
    result.intPart = all.substr(0, all.size() - decimals);
    frac = all.substr(all.size() - decimals);
  }
  if (result.IsZero()) result.negative = false;
  return result;
}

bool ToScaled(const Decimal& value, int scaleDigits, Rounding mode, std::int64_t& out) {
  Decimal rounded = Round(value, scaleDigits, mode);
  std::string digits = rounded.intPart + rounded.fracPart;
  StripLeadingZeros(digits);
  if (digits.size() > 19) return false;
  std::uint64_t magnitude = 0;
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (ec != std::errc()) return false;
  const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (rounded.negative) {
    // The negative side allows one more, 2^63, which is set as INT64_MIN directly, since no
    // positive int64 exists to negate.
    if (magnitude > limit + 1) return false;
    out = magnitude == limit + 1 ? std::numeric_limits<std::int64_t>::min()
                                 : -static_cast<std::int64_t>(magnitude);
  } else {
    if (magnitude > limit) return false;
    out = static_cast<std::int64_t>(magnitude);
  }
  return true;
}

double ToDouble(const Decimal& value) {
  std::string text = (value.negative ? "-" : "") + value.intPart;
  if (!value.fracPart.empty()) text += "." + value.fracPart;
  double result = 0;
  std::from_chars(text.data(), text.data() + text.size(), result);
  return result;
}

}  // namespace cob::detail

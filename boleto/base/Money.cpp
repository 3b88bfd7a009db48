/*
 * Money is a signed 64-bit count of ten-thousandths of a unit. Doubles and text reach it through
 * Decimal digit strings, rounded half to even at four decimals, and it leaves as cents, rounded
 * the same way, or as text. Arithmetic runs through overflow-checked builtins and raises
 * kValorForaDoIntervalo instead of wrapping, as do conversions that do not fit. RoundABNT rounds
 * doubles or Money on their decimal digits, and ToCentavos(double) tries plain double arithmetic
 * before falling back to the digits.
 */
#include "boleto/base/Money.h"

#include <cmath>
#include <limits>

#include "boleto/base/CobErros.h"
#include "boleto/base/Decimal.h"
#include "boleto/base/Error.h"

namespace cob {

namespace {

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

[[noreturn]] void RaiseForaDoIntervalo(const QString& what) {
  throw ECobException(CobErros::kValorForaDoIntervalo + Quoted(what));
}

// Runs an overflow-checked builtin and raises when it reports overflow; the
// text of the operation is built only then.
template <typename Op, typename What>
std::int64_t Checked(Op op, What what) {
  std::int64_t result = 0;
  if (op(result)) RaiseForaDoIntervalo(what());
  return result;
}

detail::Decimal DecimalOfDouble(double value) {
  // NaN and infinities are refused here because FromDouble handles finite values only.
  if (!std::isfinite(value)) RaiseForaDoIntervalo(QString::number(value));
  return detail::FromDouble(value);
}

}  // namespace

Money Money::FromCentavos(std::int64_t centavos) {
  // One cent is 100 ten-thousandths, so 150 centavos become 15000.
  return Money(Checked([&](std::int64_t& r) { return __builtin_mul_overflow(centavos, 100, &r); },
                       [&] { return QString::number(centavos); }));
}

Money Money::FromDouble(double value) {
  std::int64_t result = 0;
  // The 15-digit step drops binary noise first: 0.1 + 0.2, which is 0.30000000000000004, becomes
  // 0.3 and is stored as 3000.
  if (!detail::ToScaled(DecimalOfDouble(value), 4, detail::Rounding::HalfEven, result)) {
    RaiseForaDoIntervalo(QString::number(value, 'g', 17));
  }
  return Money(result);
}

bool Money::TryParse(const QString& text, Money& out) {
  const QString trimmed = text.trimmed();
  detail::Decimal decimal;
  // Cleared so that a text with no digits can be told apart. ".5" then gets intPart "0" and reads
  // as 5000, and "5." reads as 50000.
  decimal.intPart.clear();
  qsizetype pos = 0;
  if (pos < trimmed.size() && (trimmed[pos] == u'-' || trimmed[pos] == u'+')) {
    decimal.negative = trimmed[pos] == u'-';
    ++pos;
  }
  bool inFraction = false;
  // Only digits and one "." are accepted, with no comma, grouping or exponent. More than four
  // decimals round half-even, so "0.00015" gives 2 and "0.00005" gives 0.
  for (; pos < trimmed.size(); ++pos) {
    const QChar c = trimmed[pos];
    if (c >= u'0' && c <= u'9') {
      (inFraction ? decimal.fracPart : decimal.intPart) += static_cast<char>(c.unicode());
    } else if (c == u'.' && !inFraction) {
      inFraction = true;
    } else {
      return false;
    }
  }
  if (decimal.intPart.empty() && decimal.fracPart.empty()) return false;
  if (decimal.intPart.empty()) decimal.intPart.assign(1, '0');  // not = "0": see Decimal.cpp
  std::int64_t value = 0;
  if (!detail::ToScaled(decimal, 4, detail::Rounding::HalfEven, value)) return false;
  out = Money(value);
  return true;
}

Money Money::Parse(const QString& text) {
  Money result;
  if (!TryParse(text, result)) throw ECobException(CobErros::kValorMonetarioInvalido + Quoted(text));
  return result;
}

std::int64_t Money::ToCentavos() const {
  std::int64_t cents = fValue / 100;  // truncated toward zero
  const std::int64_t rest = fValue % 100;  // same sign as fValue
  const std::int64_t magnitude = rest < 0 ? -rest : rest;
  const std::int64_t step = fValue < 0 ? -1 : 1;
  // Half a cent goes to the even cent: 12350 ten-thousandths give 124 cents and 12250 give 122.
  // -12350 gives -124, with step keeping the sign.
  if (magnitude > 50 || (magnitude == 50 && cents % 2 != 0)) cents += step;
  return cents;
}

QString Money::ToString() const {
  const detail::Decimal decimal = detail::FromScaled(fValue, 4);
  return QString::fromStdString((decimal.negative ? "-" : "") + decimal.intPart + "." +
                                decimal.fracPart);
}

Money Money::operator-() const {
  return Money(Checked([&](std::int64_t& r) { return __builtin_sub_overflow(0, fValue, &r); },
                       [&] { return ToString(); }));
}

Money Money::operator+(Money other) const {
  return Money(
      Checked([&](std::int64_t& r) { return __builtin_add_overflow(fValue, other.fValue, &r); },
              [&] { return ToString() + QStringLiteral(" + ") + other.ToString(); }));
}

Money Money::operator-(Money other) const {
  return Money(
      Checked([&](std::int64_t& r) { return __builtin_sub_overflow(fValue, other.fValue, &r); },
              [&] { return ToString() + QStringLiteral(" - ") + other.ToString(); }));
}

Money Money::operator*(std::int64_t factor) const {
  return Money(
      Checked([&](std::int64_t& r) { return __builtin_mul_overflow(fValue, factor, &r); },
              [&] { return ToString() + QStringLiteral(" * ") + QString::number(factor); }));
}

double RoundABNT(double value, int decimals) {
  // Non-finite values come back unchanged. Through the 15-digit step, 2.675, stored in binary just
  // below, is seen as 2.67500000000000 and rounds to 2.68 because its kept 7 is odd.
  if (decimals < 0 || decimals > 15) {
    throw ECobException(CobErros::kCasasDecimaisInvalidas + Quoted(QString::number(decimals)));
  }
  if (!std::isfinite(value)) return value;
  return detail::ToDouble(
      detail::Round(detail::FromDouble(value), decimals, detail::Rounding::HalfEven));
}

Money RoundABNT(Money value, int decimals) {
  // Money holds four decimals, so no more can be asked for; kPassos[decimals] is 10^(4 -
  // decimals).
  if (decimals < 0 || decimals > 4) {
    throw ECobException(CobErros::kCasasDecimaisInvalidas + Quoted(QString::number(decimals)));
  }
  // A value with no digits beyond the decimals kept is its own rounding
  // (an amount read in cents, for one).
  constexpr std::int64_t kPassos[] = {10000, 1000, 100, 10, 1};
  if (value.TenThousandths() % kPassos[decimals] == 0) return value;
  std::int64_t result = 0;
  // 1.2345 (12345) to 2 decimals: 12345 % 100 is 45, so "1.2345" is rounded to "1.23" and scaled
  // back to 12300.
  const detail::Decimal rounded = detail::Round(detail::FromScaled(value.TenThousandths(), 4),
                                                decimals, detail::Rounding::HalfEven);
  if (!detail::ToScaled(rounded, 4, detail::Rounding::HalfEven, result)) {
    RaiseForaDoIntervalo(value.ToString());
  }
  return Money::FromTenThousandths(result);
}

std::int64_t ToCentavos(double value) {
  // Below a billion, value × 100 in a double and the value's decimal form of
  // 15 significant digits differ by less than a thousandth of a cent: unless
  // the cents lie within a hundredth of a half, both round to the same whole
  // cent, and the decimal form need not be built.
  if (std::abs(value) < 1e9) {
    const double centavos = value * 100;
    const double fracao = std::abs(centavos - std::trunc(centavos));
    // 10.25 gives 1025.0, far from a half, and returns here. 0.125 gives 12.5 and goes on to the
    // digits, where the kept 2 is even and the result is 12.
    if (std::abs(fracao - 0.5) > 0.01) return static_cast<std::int64_t>(std::nearbyint(centavos));
  }
  std::int64_t result = 0;
  if (!detail::ToScaled(DecimalOfDouble(value), 2, detail::Rounding::HalfEven, result)) {
    RaiseForaDoIntervalo(QString::number(value, 'g', 17));
  }
  return result;
}

}  // namespace cob

#include "boleto/base/BrFormat.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <string>

#include "boleto/base/CobErros.h"
#include "boleto/base/Decimal.h"
#include "boleto/base/Error.h"

namespace cob {

namespace {

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

bool IsPlaceholder(QChar c) { return c == u'0' || c == u'#' || c == u'.' || c == u','; }

// One section of a number mask, read.
struct Mask {
  QString prefix;
  QString suffix;
  int minInt = 0;
  int minFrac = 0;
  int maxFrac = 0;
  bool grouping = false;
};

// Copies the literal text of a mask piece, quotes resolved.
QString Literal(const QString& piece) {
  QString out;
  for (qsizetype i = 0; i < piece.size(); ++i) {
    const QChar c = piece[i];
    if (c == u'\'' || c == u'"') {
      const qsizetype close = piece.indexOf(c, i + 1);
      const qsizetype end = close < 0 ? piece.size() : close;
      out += piece.mid(i + 1, end - i - 1);
      i = end;
    } else {
      out += c;
    }
  }
  return out;
}

// The index of the first (forward) or last placeholder outside quotes, -1
// when there is none.
qsizetype FindPlaceholder(const QString& section, bool last) {
  qsizetype found = -1;
  for (qsizetype i = 0; i < section.size(); ++i) {
    const QChar c = section[i];
    if (c == u'\'' || c == u'"') {
      const qsizetype close = section.indexOf(c, i + 1);
      if (close < 0) break;
      i = close;
    } else if (IsPlaceholder(c)) {
      if (!last) return i;
      found = i;
    }
  }
  return found;
}

Mask ReadMask(const QString& section, const QString& whole) {
  Mask mask;
  const qsizetype first = FindPlaceholder(section, false);
  if (first < 0) {
    mask.prefix = Literal(section);
    return mask;
  }
  const qsizetype last = FindPlaceholder(section, true);
  mask.prefix = Literal(section.left(first));
  mask.suffix = Literal(section.mid(last + 1));
  bool inFraction = false;
  bool zeroSeen = false;
  for (qsizetype i = first; i <= last; ++i) {
    const QChar c = section[i];
    if (!IsPlaceholder(c)) {
      throw ECobException(CobErros::kMascaraNumericaInvalida + Quoted(whole));
    }
    if (c == u'.') {
      if (inFraction) throw ECobException(CobErros::kMascaraNumericaInvalida + Quoted(whole));
      inFraction = true;
    } else if (c == u',') {
      if (!inFraction) mask.grouping = true;
    } else if (inFraction) {
      ++mask.maxFrac;
      if (c == u'0') mask.minFrac = mask.maxFrac;
    } else {
      if (c == u'0') zeroSeen = true;
      if (zeroSeen) ++mask.minInt;
    }
  }
  return mask;
}

QString Render(const detail::Decimal& rounded, const Mask& mask) {
  std::string intDigits = rounded.intPart;
  const std::size_t firstSignificant = intDigits.find_first_not_of('0');
  intDigits = firstSignificant == std::string::npos ? "" : intDigits.substr(firstSignificant);
  if (intDigits.size() < static_cast<std::size_t>(mask.minInt)) {
    intDigits.insert(0, mask.minInt - intDigits.size(), '0');
  }
  std::string frac = rounded.fracPart;
  while (frac.size() > static_cast<std::size_t>(mask.minFrac) && frac.back() == '0') frac.pop_back();

  QString out = mask.prefix;
  for (std::size_t i = 0; i < intDigits.size(); ++i) {
    if (mask.grouping && i > 0 && (intDigits.size() - i) % 3 == 0) out += u'.';
    out += QLatin1Char(intDigits[i]);
  }
  if (!frac.empty()) out += u',' + QString::fromStdString(frac);
  return out + mask.suffix;
}

QString Format(const QString& mask, const detail::Decimal& value) {
  const QStringList sections = mask.split(u';');
  if (sections.size() > 3) throw ECobException(CobErros::kMascaraNumericaInvalida + Quoted(mask));
  const Mask positive = ReadMask(sections[0], mask);
  const auto rounded = [&](const Mask& m) {
    return detail::Round(value, m.maxFrac, detail::Rounding::HalfAwayFromZero);
  };
  detail::Decimal result = rounded(positive);
  if (result.IsZero() && sections.size() == 3 && !sections[2].isEmpty()) {
    const Mask zero = ReadMask(sections[2], mask);
    return Render(rounded(zero), zero);
  }
  if (value.negative && sections.size() >= 2 && !sections[1].isEmpty()) {
    const Mask negative = ReadMask(sections[1], mask);
    return Render(rounded(negative), negative);
  }
  const QString text = Render(result, positive);
  return result.negative ? u'-' + text : text;
}

detail::Decimal DecimalOf(double value) {
  if (!std::isfinite(value)) {
    throw ECobException(CobErros::kValorForaDoIntervalo + Quoted(QString::number(value)));
  }
  return detail::FromDouble(value);
}

const QString kDefaultMask = QStringLiteral(",0.00");

}  // namespace

QString FormatFloat(const QString& mask, double value) {
  if (mask.isEmpty()) return FloatToStr(value);
  return Format(mask, DecimalOf(value));
}

QString FormatCurr(const QString& mask, Money value) {
  const detail::Decimal decimal = detail::FromScaled(value.TenThousandths(), 4);
  if (mask.isEmpty()) return FloatToStr(value.ToDouble());
  return Format(mask, decimal);
}

QString FormatFloatBr(double value, const QString& mask) {
  return FormatFloat(mask.isEmpty() ? kDefaultMask : mask, value);
}

QString FormatFloatBr(Money value, const QString& mask) {
  return FormatCurr(mask.isEmpty() ? kDefaultMask : mask, value);
}

QString FormatMoneyBr(Money value) { return FormatCurr(QStringLiteral("R$ ,0.00"), value); }

QString FloatToStr(double value) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  const detail::Decimal decimal = detail::FromDouble(value);
  if (decimal.IsZero()) return QStringLiteral("0");
  const QString sign = decimal.negative ? QStringLiteral("-") : QString();
  const double magnitude = std::fabs(value);
  if (magnitude >= 0.00001 && decimal.intPart.size() <= 15) {
    QString text = sign + QString::fromStdString(decimal.intPart);
    if (!decimal.fracPart.empty()) text += u',' + QString::fromStdString(decimal.fracPart);
    return text;
  }
  // Exponent form: significant digits d,ddd and E with the power of ten.
  std::string digits = decimal.intPart == "0" ? decimal.fracPart : decimal.intPart + decimal.fracPart;
  int exponent = decimal.intPart == "0" ? 0 : static_cast<int>(decimal.intPart.size()) - 1;
  if (decimal.intPart == "0") {
    const std::size_t lead = digits.find_first_not_of('0');
    exponent = -static_cast<int>(lead) - 1;
    digits.erase(0, lead);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  QString text = sign + QLatin1Char(digits[0]);
  if (digits.size() > 1) text += u',' + QString::fromStdString(digits.substr(1));
  return text + u'E' + QString::number(exponent);
}

bool TryStrToFloat(const QString& text, double& out) {
  const QString trimmed = text.trimmed();
  std::string ascii;
  bool digitSeen = false;
  bool commaSeen = false;
  bool exponentSeen = false;
  bool exponentDigit = false;
  for (qsizetype i = 0; i < trimmed.size(); ++i) {
    const QChar c = trimmed[i];
    if (c >= u'0' && c <= u'9') {
      (exponentSeen ? exponentDigit : digitSeen) = true;
      ascii += static_cast<char>(c.unicode());
    } else if ((c == u'-' || c == u'+') &&
               (i == 0 || (exponentSeen && (trimmed[i - 1] == u'e' || trimmed[i - 1] == u'E')))) {
      if (c == u'-') ascii += '-';
    } else if (c == u',' && !commaSeen && !exponentSeen) {
      commaSeen = true;
      ascii += '.';
    } else if ((c == u'e' || c == u'E') && digitSeen && !exponentSeen) {
      exponentSeen = true;
      ascii += 'e';
    } else {
      return false;
    }
  }
  if (!digitSeen || (exponentSeen && !exponentDigit)) return false;
  double value = 0;
  auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (ec != std::errc() || ptr != ascii.data() + ascii.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

double StrToFloatDef(const QString& text, double def) {
  double value = 0;
  return TryStrToFloat(text, value) ? value : def;
}

double StrToFloat(const QString& text) {
  double value = 0;
  if (!TryStrToFloat(text, value)) throw ECobException(CobErros::kNumeroInvalido + Quoted(text));
  return value;
}

bool TryStrToMoneyBr(const QString& text, Money& out) {
  QString rest = text.trimmed();
  if (rest.startsWith(QStringLiteral("R$"))) rest = rest.mid(2).trimmed();
  bool negative = false;
  if (!rest.isEmpty() && (rest[0] == u'-' || rest[0] == u'+')) {
    negative = rest[0] == u'-';
    rest = rest.mid(1);
  }
  const qsizetype comma = rest.indexOf(u',');
  const QString intText = comma < 0 ? rest : rest.left(comma);
  const QString fracText = comma < 0 ? QString() : rest.mid(comma + 1);
  if (intText.isEmpty() && fracText.isEmpty()) return false;
  // Integer digits: plain, or grouped by points in threes.
  const QStringList groups = intText.split(u'.');
  for (qsizetype g = 0; g < groups.size(); ++g) {
    const QString& group = groups[g];
    if (groups.size() > 1 && (g == 0 ? (group.isEmpty() || group.size() > 3) : group.size() != 3)) {
      return false;
    }
    for (QChar c : group) {
      if (c < u'0' || c > u'9') return false;
    }
  }
  for (QChar c : fracText) {
    if (c < u'0' || c > u'9') return false;
  }
  QString plain = groups.join(QString());
  if (plain.isEmpty() && fracText.isEmpty()) return false;
  if (!fracText.isEmpty()) plain += u'.' + fracText;
  if (negative) plain.prepend(u'-');
  return Money::TryParse(plain, out);
}

Money StrToMoneyBr(const QString& text) {
  Money result;
  if (!TryStrToMoneyBr(text, result)) {
    throw ECobException(CobErros::kValorMonetarioInvalido + Quoted(text));
  }
  return result;
}

}  // namespace cob

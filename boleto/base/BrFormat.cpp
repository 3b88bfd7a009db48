#include "boleto/base/BrFormat.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "boleto/base/CobErros.h"
#include "boleto/base/Decimal.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"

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

namespace {

// The digits of a Brazilian decimal text, checked for form only.
struct TDigitosBr {
  bool negativo = false;
  std::string inteiro;
  std::string decimais;
};

TFalhaDecimalBr SepararDecimalBr(QStringView AText, bool AAceitarNegativo, TDigitosBr& ADigitos) {
  QStringView resto = AText.trimmed();
  if (!resto.isEmpty() && (resto[0] == u'-' || resto[0] == u'+')) {
    if (resto[0] == u'-' && !AAceitarNegativo) return TFalhaDecimalBr::Sinal;
    ADigitos.negativo = resto[0] == u'-';
    resto = resto.sliced(1);
  }
  const qsizetype virgula = resto.indexOf(u',');
  const QStringView inteiro = virgula < 0 ? resto : resto.first(virgula);
  const QStringView decimais = virgula < 0 ? QStringView() : resto.sliced(virgula + 1);
  // Points group thousands of a number that has a decimal comma: a first
  // group of 1 to 3 digits, then groups of exactly 3.
  const bool agrupado = inteiro.contains(u'.');
  if (agrupado && virgula < 0) return TFalhaDecimalBr::Forma;
  qsizetype grupo = 0;
  bool primeiro = true;
  for (const QChar c : inteiro) {
    if (c == u'.') {
      if (grupo == 0 || (primeiro ? grupo > 3 : grupo != 3)) return TFalhaDecimalBr::Forma;
      primeiro = false;
      grupo = 0;
    } else if (c >= u'0' && c <= u'9') {
      ADigitos.inteiro += static_cast<char>(c.unicode());
      ++grupo;
    } else {
      return TFalhaDecimalBr::Forma;
    }
  }
  if (agrupado && grupo != 3) return TFalhaDecimalBr::Forma;
  for (const QChar c : decimais) {
    if (c < u'0' || c > u'9') return TFalhaDecimalBr::Forma;
    ADigitos.decimais += static_cast<char>(c.unicode());
  }
  if (ADigitos.inteiro.empty() && ADigitos.decimais.empty()) return TFalhaDecimalBr::Forma;
  return TFalhaDecimalBr::Nenhuma;
}

// Splits the exponent off a trimmed number: it follows the digits of an
// ungrouped number, after "E" or "e", with an optional sign ("1E-5",
// "2,5E-7", "1,5E20", "1,5E+20"). AMantissa is the text before it and
// AExpoente the exponent with its sign, empty when there is none.
TFalhaDecimalBr SepararExpoente(QStringView ATexto, QStringView& AMantissa, QStringView& AExpoente) {
  AMantissa = ATexto;
  AExpoente = QStringView();
  const qsizetype e = std::max(ATexto.indexOf(u'E'), ATexto.indexOf(u'e'));
  if (e < 0) return TFalhaDecimalBr::Nenhuma;
  AMantissa = ATexto.first(e);
  QStringView algarismos = ATexto.sliced(e + 1);
  if (AMantissa.isEmpty() || AMantissa.back() == u' ' || AMantissa.contains(u'.')) return TFalhaDecimalBr::Forma;
  if (!algarismos.isEmpty() && (algarismos[0] == u'-' || algarismos[0] == u'+')) algarismos = algarismos.sliced(1);
  if (algarismos.isEmpty() || !SoDigitos(algarismos)) return TFalhaDecimalBr::Forma;
  AExpoente = ATexto.sliced(e + 1);
  return TFalhaDecimalBr::Nenhuma;
}

// The value of an exponent that SepararExpoente took, held within
// ±kExpoenteMaximo: a text is far shorter than that, so a larger exponent
// leaves every value out of range or below the last decimal all the same.
constexpr std::int64_t kExpoenteMaximo = std::int64_t{1} << 40;
std::int64_t ValorExpoente(QStringView AExpoente) {
  const bool negativo = !AExpoente.isEmpty() && AExpoente[0] == u'-';
  std::int64_t valor = 0;
  for (const QChar c : AExpoente) {
    if (c < u'0' || c > u'9') continue;
    valor = std::min(valor * 10 + (c.unicode() - u'0'), kExpoenteMaximo);
  }
  return negativo ? -valor : valor;
}

// Moves the comma of ADigitos by AExpoente places to the right (to the
// left when negative), on the digits; false, with ADigitos left as it was,
// when the value would have more than AInteirosMaximo whole digits. The
// zeros that only placed the comma go; where the first digit that is not
// zero lands more than ADecimaisMaximo places after the comma, it is set
// just past that place instead, which changes nothing once the value is
// rounded to ADecimaisMaximo decimals.
bool MoverVirgula(TDigitosBr& ADigitos, std::int64_t AExpoente, std::int64_t AInteirosMaximo,
                  std::int64_t ADecimaisMaximo) {
  std::string algarismos = ADigitos.inteiro + ADigitos.decimais;
  const std::size_t primeiro = algarismos.find_first_not_of('0');
  if (primeiro == std::string::npos) {
    ADigitos.inteiro.clear();
    ADigitos.decimais.assign(1, '0');
    return true;
  }
  // Whole digits of the value from its first digit that is not zero; at or
  // below 0, the zeros between the comma and that digit, negated.
  const std::int64_t inteiros =
      std::max(static_cast<std::int64_t>(ADigitos.inteiro.size()) - static_cast<std::int64_t>(primeiro) + AExpoente,
               -ADecimaisMaximo - 1);
  if (inteiros > AInteirosMaximo) return false;
  algarismos.erase(0, primeiro);
  if (inteiros <= 0) {
    ADigitos.inteiro.clear();
    ADigitos.decimais.assign(static_cast<std::size_t>(-inteiros), '0');
    ADigitos.decimais += algarismos;
    return true;
  }
  const auto largura = static_cast<std::size_t>(inteiros);
  ADigitos.decimais = largura < algarismos.size() ? algarismos.substr(largura) : std::string();
  algarismos.resize(largura, '0');
  ADigitos.inteiro = std::move(algarismos);
  return true;
}

// The text of a decimal: sign, whole digits, and a comma with the
// decimals when there are any.
QString TextoDecimal(const detail::Decimal& ADecimal) {
  QString texto;
  if (ADecimal.negative && !ADecimal.IsZero()) texto += u'-';
  texto += QString::fromStdString(ADecimal.intPart);
  if (!ADecimal.fracPart.empty()) texto += u',' + QString::fromStdString(ADecimal.fracPart);
  return texto;
}

// Adds one digit to a count kept negative, whose range reaches one further
// than the positive; false on overflow.
bool AcrescentarAlgarismo(std::int64_t& AValor, char AAlgarismo) {
  return !__builtin_mul_overflow(AValor, 10, &AValor) && !__builtin_sub_overflow(AValor, AAlgarismo - '0', &AValor);
}

}  // namespace

QString DecimalBr(double value) {
  if (!std::isfinite(value)) return FloatToStr(value);
  // From 1,797693134862315E308 up the 15 digits round to 1,79769313486232E308,
  // beyond every double, which no reader takes back: the nearest 15 digits
  // below it are written instead.
  constexpr double kMaior15Algarismos = 1.79769313486231e308;
  if (std::fabs(value) > kMaior15Algarismos) value = std::copysign(kMaior15Algarismos, value);
  return TextoDecimal(detail::FromDouble(value));
}

QString DecimalBr(Money value) {
  detail::Decimal decimal = detail::FromScaled(value.TenThousandths(), 4);
  const std::size_t ultimo = decimal.fracPart.find_last_not_of('0');
  decimal.fracPart.resize(ultimo == std::string::npos ? 0 : ultimo + 1);
  return TextoDecimal(decimal);
}

TFalhaDecimalBr LerDecimalBr(QStringView AText, bool AAceitarNegativo, std::int64_t& ADezMilesimos) {
  constexpr std::size_t casas = 4;
  QStringView mantissa;
  QStringView expoente;
  TFalhaDecimalBr falha = SepararExpoente(AText.trimmed(), mantissa, expoente);
  if (falha != TFalhaDecimalBr::Nenhuma) return falha;
  TDigitosBr d;
  falha = SepararDecimalBr(mantissa, AAceitarNegativo, d);
  if (falha != TFalhaDecimalBr::Nenhuma) return falha;
  // With its four decimals, no value of more than 15 whole digits fits a
  // 64-bit count: those past 19 are refused before they are spelt out.
  if (!expoente.isEmpty() && !MoverVirgula(d, ValorExpoente(expoente), 19, casas)) return TFalhaDecimalBr::Intervalo;
  // The decimals beyond the fourth only decide the rounding.
  const std::string descartado = d.decimais.size() > casas ? d.decimais.substr(casas) : std::string();
  d.decimais.resize(casas, '0');
  std::int64_t valor = 0;
  for (const char c : d.inteiro) {
    if (!AcrescentarAlgarismo(valor, c)) return TFalhaDecimalBr::Intervalo;
  }
  for (const char c : d.decimais) {
    if (!AcrescentarAlgarismo(valor, c)) return TFalhaDecimalBr::Intervalo;
  }
  // Away from zero above one half, and at exactly one half when the last
  // digit kept is odd (the count is negative: odd leaves a remainder -1).
  if (!descartado.empty()) {
    const char primeiro = descartado[0];
    const bool alemDaMetade = descartado.find_first_not_of('0', 1) != std::string::npos;
    const bool acima = primeiro > '5' || (primeiro == '5' && (alemDaMetade || valor % 2 != 0));
    if (acima && __builtin_sub_overflow(valor, 1, &valor)) return TFalhaDecimalBr::Intervalo;
  }
  if (!d.negativo && __builtin_sub_overflow(std::int64_t{0}, valor, &valor)) return TFalhaDecimalBr::Intervalo;
  ADezMilesimos = valor;
  return TFalhaDecimalBr::Nenhuma;
}

TFalhaDecimalBr LerDecimalBrReal(QStringView AText, bool AAceitarNegativo, double& AValor) {
  QStringView mantissa;
  QStringView expoente;
  TFalhaDecimalBr falha = SepararExpoente(AText.trimmed(), mantissa, expoente);
  if (falha != TFalhaDecimalBr::Nenhuma) return falha;
  TDigitosBr d;
  falha = SepararDecimalBr(mantissa, AAceitarNegativo, d);
  if (falha != TFalhaDecimalBr::Nenhuma) return falha;
  // Significant digits run from the first non-zero digit to the last: the
  // zeros before and after them only place the comma.
  std::string numero;
  numero.reserve(d.inteiro.size() + d.decimais.size() + static_cast<std::size_t>(expoente.size()) + 4);
  if (d.negativo) numero.push_back('-');
  if (d.inteiro.empty()) numero.push_back('0');
  numero.append(d.inteiro);
  const std::size_t virgula = numero.size();
  if (!d.decimais.empty()) numero.push_back('.');
  numero.append(d.decimais);
  const std::size_t primeiro = numero.find_first_of("123456789");
  if (primeiro != std::string::npos) {
    const std::size_t ultimo = numero.find_last_of("123456789");
    const std::size_t algarismos = ultimo - primeiro + 1 - (primeiro < virgula && ultimo > virgula ? 1 : 0);
    if (algarismos > kAlgarismosDeUmReal) return TFalhaDecimalBr::AlgarismosDemais;
  }
  if (!expoente.isEmpty()) {
    numero.push_back('e');
    for (const QChar c : expoente) numero.push_back(static_cast<char>(c.unicode()));
  }
  // The nearest double; a value beyond the largest, or below the smallest
  // that is not zero, is out of range.
  double valor = 0;
  const auto [fim, erro] = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
  if (erro != std::errc() || fim != numero.data() + numero.size() || !std::isfinite(valor))
    return TFalhaDecimalBr::Intervalo;
  AValor = valor;
  return TFalhaDecimalBr::Nenhuma;
}

bool TryStrToMoneyBr(const QString& text, Money& out) {
  QStringView resto = QStringView(text).trimmed();
  if (resto.startsWith(u"R$")) resto = resto.sliced(2);
  std::int64_t dezMilesimos = 0;
  if (LerDecimalBr(resto, true, dezMilesimos) != TFalhaDecimalBr::Nenhuma) return false;
  out = Money::FromTenThousandths(dezMilesimos);
  return true;
}

Money StrToMoneyBr(const QString& text) {
  Money result;
  if (!TryStrToMoneyBr(text, result)) {
    throw ECobException(CobErros::kValorMonetarioInvalido + Quoted(text));
  }
  return result;
}

}  // namespace cob

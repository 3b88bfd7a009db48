#include "boleto/base/Text.h"

#include <algorithm>
#include <limits>

#include "boleto/CobErros.h"
#include "boleto/base/Error.h"

namespace cob {

namespace {

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

int DigitValue(QChar c, int base) {
  const char16_t u = c.unicode();
  int value = -1;
  if (u >= u'0' && u <= u'9') value = u - u'0';
  else if (u >= u'a' && u <= u'f') value = u - u'a' + 10;
  else if (u >= u'A' && u <= u'F') value = u - u'A' + 10;
  return value < base ? value : -1;
}

// Parses into [min, max]; digits are accumulated as a negative magnitude so
// that the lowest value fits.
bool ParseInteger(const QString& text, std::int64_t min, std::int64_t max, std::int64_t& out) {
  const QString t = text.trimmed();
  qsizetype pos = 0;
  bool negative = false;
  if (pos < t.size() && (t[pos] == u'-' || t[pos] == u'+')) {
    negative = t[pos] == u'-';
    ++pos;
  }
  int base = 10;
  if (t.mid(pos, 2).compare(QStringLiteral("0x"), Qt::CaseInsensitive) == 0) {
    base = 16;
    pos += 2;
  } else if (pos < t.size() && t[pos] == u'$') {
    base = 16;
    pos += 1;
  }
  if (pos >= t.size()) return false;
  std::int64_t value = 0;  // always <= 0
  const std::int64_t floor = negative ? min : -max;
  for (; pos < t.size(); ++pos) {
    const int digit = DigitValue(t[pos], base);
    if (digit < 0) return false;
    if (value < (floor + digit) / base) return false;
    value = value * base - digit;
    if (value < floor) return false;
  }
  out = negative ? value : -value;
  return true;
}

}  // namespace

QString PadLeft(const QString& text, int width, QChar fill) {
  if (width < 0) width = 0;
  if (text.size() >= width) return text.left(width);
  QString out(width, fill);
  std::copy(text.cbegin(), text.cend(), out.begin() + (width - text.size()));
  return out;
}

QString PadRight(const QString& text, int width, QChar fill) {
  if (width < 0) width = 0;
  if (text.size() >= width) return text.left(width);
  return text + QString(width - text.size(), fill);
}

QString IntToStrZero(std::int64_t value, int width) {
  QString digits = QString::number(value);
  if (value < 0) return PadLeft(QStringLiteral("-") + PadLeft(digits.mid(1), width - 1, u'0'), width);
  return PadLeft(digits, width, u'0');
}

QString OnlyNumber(const QString& text) {
  // Digits alone are given back as they are, shared.
  if (!text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; })) return text;
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    if (c >= u'0' && c <= u'9') out += c;
  }
  return out;
}

QString TiraAcentos(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    if (c.unicode() < 0x80 || c.isSurrogate() || !c.isLetter()) {
      out += c;
      continue;
    }
    const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
    bool baseAndMarks = decomposed.size() > 1 && decomposed[0].isLetter();
    for (qsizetype i = 1; baseAndMarks && i < decomposed.size(); ++i) {
      baseAndMarks = decomposed[i].category() == QChar::Mark_NonSpacing;
    }
    out += baseAndMarks ? decomposed[0] : c;
  }
  return out;
}

QString UpperCase(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
  }
  return out;
}

bool TryStrToInt(const QString& text, int& out) {
  std::int64_t value = 0;
  if (!ParseInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), value)) {
    return false;
  }
  out = static_cast<int>(value);
  return true;
}

int StrToIntDef(const QString& text, int def) {
  int value = 0;
  return TryStrToInt(text, value) ? value : def;
}

int StrToInt(const QString& text) {
  int value = 0;
  if (!TryStrToInt(text, value)) throw ECobException(CobErros::kNumeroInteiroInvalido + Quoted(text));
  return value;
}

bool TryStrToInt64(const QString& text, std::int64_t& out) {
  return ParseInteger(text, std::numeric_limits<std::int64_t>::min(),
                      std::numeric_limits<std::int64_t>::max(), out);
}

std::int64_t StrToInt64Def(const QString& text, std::int64_t def) {
  std::int64_t value = 0;
  return TryStrToInt64(text, value) ? value : def;
}

QStringList SplitLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    lines.append(text.mid(start, i - start));
    if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < size) lines.append(text.mid(start));
  return lines;
}

QString JoinLines(const QStringList& lines) {
  QString out;
  for (const QString& line : lines) {
    out += line;
    out += QStringLiteral("\r\n");
  }
  return out;
}

}  // namespace cob

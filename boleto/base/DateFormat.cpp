// FormatDateTime, DateToStr and the short-date parser of Dates.h.
#include <QStringList>

#include "boleto/base/CobErros.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Error.h"

namespace cob {

namespace {

// Month names are indexed by month - 1 and weekday names by weekday - 1, with Sunday first,
// matching DayOfWeek's 1 (Sunday) to 7 (Saturday).
const char* const kMesesCurtos[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                    "jul", "ago", "set", "out", "nov", "dez"};
const char* const kMesesLongos[] = {"janeiro", "fevereiro", "março",    "abril",
                                    "maio",    "junho",     "julho",    "agosto",
                                    "setembro", "outubro",  "novembro", "dezembro"};
const char* const kDiasCurtos[] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
const char* const kDiasLongos[] = {"domingo", "segunda-feira", "terça-feira", "quarta-feira",
                                   "quinta-feira", "sexta-feira", "sábado"};

// The number in decimal, zero-filled on the left to AWidth digits.
void AppendNum(QString& out, int value, int width) {
  // Negative values go through QString::arg with zero fill; the fast path below handles only
  // non-negative values.
  if (value < 0) {
    out += QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
    return;
  }
  // Digits are collected lowest first and written out reversed after the zero fill, so the width
  // is a minimum: 7 at width 2 gives "07", 123 at width 2 gives "123".
  char16_t digits[12];
  int n = 0;
  do {
    digits[n++] = static_cast<char16_t>(u'0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (int k = n; k < width; ++k) out += QLatin1Char('0');
  while (n > 0) out += QChar(digits[--n]);
}

struct Parts {
  int year, month, day, hour, minute, second, msec, weekday;
  bool hasTime;
};

void AppendShortDate(QString& out, const Parts& p) {
  AppendNum(out, p.day, 2);
  out += u'/';
  AppendNum(out, p.month, 2);
  out += u'/';
  AppendNum(out, p.year, 4);
}

void AppendLongTime(QString& out, const Parts& p) {
  AppendNum(out, p.hour, 2);
  out += u':';
  AppendNum(out, p.minute, 2);
  out += u':';
  AppendNum(out, p.second, 2);
}

// The lower case of a pattern character; plain ASCII, the usual case, is
// done here.
char16_t Lower(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80) return u >= u'A' && u <= u'Z' ? static_cast<char16_t>(u + (u'a' - u'A')) : u;
  return c.toLower().unicode();
}

// Length of the run of ALetter (either case) starting at APos.
int RunLength(QStringView pattern, qsizetype pos, char16_t letter) {
  int count = 0;
  while (pos + count < pattern.size() && Lower(pattern[pos + count]) == letter) ++count;
  return count;
}

}  // namespace

void AppendDateTime(QString& out, QStringView pattern, TDateTime value) {
  Parts p{};
  DecodeDate(value, p.year, p.month, p.day);
  DecodeTime(value, p.hour, p.minute, p.second, p.msec);
  p.weekday = DayOfWeek(value);
  // hasTime is true when any time field is non-zero, and it decides whether "c" adds the time.
  p.hasTime = p.hour != 0 || p.minute != 0 || p.second != 0 || p.msec != 0;

  bool afterHour = false;  // the last date/time letter was an hour
  // The pattern is read once. A quoted run is copied as it stands, a letter run is consumed up to
  // its cap and expanded, and any other character is copied. A longer run is split: "ddddddd" is a
  // 6-run and then a 1-run.
  qsizetype i = 0;
  while (i < pattern.size()) {
    const QChar c = pattern[i];
    const char16_t lower = Lower(c);
    if (c == u'\'' || c == u'"') {
      // An unclosed quote copies the rest of the pattern as literal text and ends the loop.
      const qsizetype close = pattern.indexOf(c, i + 1);
      const qsizetype end = close < 0 ? pattern.size() : close;
      out += pattern.mid(i + 1, end - i - 1);
      i = close < 0 ? end : end + 1;
      continue;
    }
    int run = 1;
    switch (lower) {
      case u'd':
        run = std::min(RunLength(pattern, i, u'd'), 6);
        if (run == 1) AppendNum(out, p.day, 1);
        else if (run == 2) AppendNum(out, p.day, 2);
        else if (run == 3) out += QString::fromUtf8(kDiasCurtos[p.weekday - 1]);
        else if (run == 4) out += QString::fromUtf8(kDiasLongos[p.weekday - 1]);
        else if (run == 5) AppendShortDate(out, p);
        else out += QStringLiteral("%1 de %2 de %3")
                        .arg(p.day)
                        .arg(QString::fromUtf8(kMesesLongos[p.month - 1]))
                        .arg(p.year);
        afterHour = false;
        break;
      case u'm':
        run = std::min(RunLength(pattern, i, u'm'), 4);
        // A run of one or two "m" means minutes when the last date or time letter was an hour.
        // Literal characters do not clear afterHour, so "hh:mm" gives minutes and "dd/mm" gives
        // the month.
        if (afterHour && run <= 2) {
          AppendNum(out, p.minute, run);
        } else if (run <= 2) {
          AppendNum(out, p.month, run);
        } else if (run == 3) {
          out += QString::fromUtf8(kMesesCurtos[p.month - 1]);
        } else {
          out += QString::fromUtf8(kMesesLongos[p.month - 1]);
        }
        afterHour = false;
        break;
      case u'y':
        run = std::min(RunLength(pattern, i, u'y'), 4);
        // A run of one or two "y" gives two digits, so 2024 gives "24"; three or four give "2024".
        if (run <= 2) AppendNum(out, p.year % 100, 2);
        else AppendNum(out, p.year, 4);
        afterHour = false;
        break;
      case u'h':
        run = std::min(RunLength(pattern, i, u'h'), 2);
        AppendNum(out, p.hour, run);
        afterHour = true;
        break;
      case u'n':
        run = std::min(RunLength(pattern, i, u'n'), 2);
        AppendNum(out, p.minute, run);
        afterHour = false;
        break;
      case u's':
        run = std::min(RunLength(pattern, i, u's'), 2);
        AppendNum(out, p.second, run);
        afterHour = false;
        break;
      case u'z':
        run = std::min(RunLength(pattern, i, u'z'), 3);
        // A single "z" gives milliseconds unpadded and "zzz" pads to three. With 5 ms, "z" gives
        // "5", "zzz" gives "005", and "zz" gives "55".
        AppendNum(out, p.msec, run == 3 ? 3 : 1);
        if (run == 2) run = 1;  // "zz" is two single "z"
        afterHour = false;
        break;
      case u't':
        run = std::min(RunLength(pattern, i, u't'), 2);
        if (run == 1) {
          AppendNum(out, p.hour, 2);
          out += u':';
          AppendNum(out, p.minute, 2);
        } else {
          AppendLongTime(out, p);
        }
        afterHour = false;
        break;
      case u'c':
        // A "c" is always a one-letter token: the short date, then the long time only when
        // hasTime, as in "05/03/2024 14:30:00".
        AppendShortDate(out, p);
        if (p.hasTime) {
          out += u' ';
          AppendLongTime(out, p);
        }
        afterHour = false;
        break;
      default:
        out += c;
        break;
    }
    i += run;
  }
}

QString FormatDateTime(const QString& pattern, TDateTime value) {
  QString out;
  out.reserve(pattern.size() + 8);
  AppendDateTime(out, pattern, value);
  return out;
}

QString DateToStr(TDateTime value) { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), value); }

int WidenTwoDigitYear(int twoDigits, int currentYear) {
  // Into the hundred years that start 50 years before the current one.
  const int pivot = currentYear - 50;
  // With current year 2024 the pivot is 1974, and the base century is 1900. Then 30 gives 1930,
  // which is below the pivot, so it becomes 2030; 80 gives 1980. The results span 1974 to 2073.
  int year = twoDigits + pivot / 100 * 100;
  if (year < pivot) year += 100;
  return year;
}

bool TryStrToDate(const QString& text, TDateTime& out) {
  // This accepts trimmed "d/m/y" with a day and month of one or two digits and a year of two or
  // four. A three-digit year is refused. The calendar check is left to TryEncodeDate, so
  // "31/02/2024" passes here and fails there.
  const QStringList parts = text.trimmed().split(u'/');
  if (parts.size() != 3) return false;
  int numbers[3] = {};
  for (int k = 0; k < 3; ++k) {
    const QString& part = parts[k];
    const qsizetype maxLen = k < 2 ? 2 : 4;
    if (part.isEmpty() || part.size() > maxLen) return false;
    for (QChar c : part) {
      if (c < u'0' || c > u'9') return false;
    }
    numbers[k] = part.toInt();
  }
  int year = numbers[2];
  if (parts[2].size() == 2) {
    // Two-digit years are widened against the year of Now(), so the result follows the clock and
    // any test clock set for it.
    year = WidenTwoDigitYear(year, YearOf(Now()));
  } else if (parts[2].size() != 4) {
    return false;
  }
  return TryEncodeDate(year, numbers[1], numbers[0], out);
}

TDateTime StrToDateDef(const QString& text, TDateTime def) {
  TDateTime result = 0;
  // Any parse failure, including an impossible date, yields def.
  return TryStrToDate(text, result) ? result : def;
}

TDateTime StrToDate(const QString& text) {
  TDateTime result = 0;
  if (!TryStrToDate(text, result)) {
    // The message ends with the text as given, in double quotes.
    throw ECobException(CobErros::kDataInvalida + QLatin1Char('"') + text + QLatin1Char('"'));
  }
  return result;
}

}  // namespace cob

#pragma once
// Date-time values as counted by the engine: a double holding days since
// 30 December 1899 (day 0), the fraction being the time of day. A value of
// 0 means "not set" wherever a date is optional. Dates before day 0 are
// negative; their fraction is still the time of day counted forward.
//
// Formatting and parsing are pinned to the Brazilian forms: "/" between
// date parts, ":" between time parts, short date dd/mm/yyyy.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

namespace cob {

using TDateTime = double;

// Year 1..9999, month 1..12, day valid for the month. The raising forms
// raise ECobException naming the values.
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
TDateTime EncodeDate(int year, int month, int day);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
// Hour 0..23, minute 0..59, second 0..59, millisecond 0..999.
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& out);
TDateTime EncodeTime(int hour, int minute, int second, int msec = 0);
// The time of day rounded to the millisecond.
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int msec = 0);

int YearOf(TDateTime value);
int MonthOf(TDateTime value);
int DayOf(TDateTime value);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime value);
// 1 = Monday ... 7 = Sunday.
int DayOfTheWeek(TDateTime value);

TDateTime DateOf(TDateTime value);  // time of day dropped
TDateTime TimeOf(TDateTime value);  // date dropped
TDateTime IncDay(TDateTime value, int days = 1);
// Whole days between two values: the absolute difference, fractions
// dropped (half a millisecond of tolerance for binary noise). Raises
// ECobException for values outside years 1..9999 or not finite.
int DaysBetween(TDateTime a, TDateTime b);

// Monday to Friday; no holidays.
bool IsWorkingDay(TDateTime value);
// Steps forward |days| times (backward when negative): each step moves one
// day and then on to the next working day in that direction. 0 returns the
// value unchanged. The time of day is kept.
TDateTime IncWorkingDay(TDateTime value, int days);
// Number of working days d with DateOf(from) < d <= DateOf(to); 0 when to
// is not after from.
int WorkingDaysBetween(TDateTime from, TDateTime to);

// Conversions with Qt types (local time, no time zone). An invalid QDate
// or QDateTime gives 0; a value outside years 1..9999 gives an invalid one.
QDate ToQDate(TDateTime value);
QDateTime ToQDateTime(TDateTime value);
TDateTime FromQDate(const QDate& date);
TDateTime FromQDateTime(const QDateTime& dateTime);

// Pattern letters, case-insensitive: d dd (day), ddd dddd (weekday name),
// ddddd (short date dd/mm/yyyy), m mm (month; minutes when right after an
// h/hh, optionally past separators), mmm mmmm (month name), yy yyyy, h hh,
// n nn (minutes), s ss, z zzz (milliseconds), c (short date and hh:nn:ss when
// the time is not 0), "/" and ":" as themselves, text in '...' or "..." as
// is; any other character is copied. Names are Portuguese.
QString FormatDateTime(const QString& pattern, TDateTime value);
// The same text appended to AOut.
void AppendDateTime(QString& out, QStringView pattern, TDateTime value);
// dd/mm/yyyy.
QString DateToStr(TDateTime value);

// Short date d/m/y: day and month of one or two digits, year of four
// digits or of two (widened into the hundred years that start 50 years
// before the current year), blanks around dropped, nothing else accepted.
bool TryStrToDate(const QString& text, TDateTime& out);
// A two-digit year widened that way, against the year given as current.
int WidenTwoDigitYear(int twoDigits, int currentYear);
TDateTime StrToDateDef(const QString& text, TDateTime def);
// Raises ECobException naming the text.
TDateTime StrToDate(const QString& text);

// The replaceable clock. Now() is the local date and time, Date() today
// at 00:00, Time() the time of day.
TDateTime Now();
TDateTime Date();
TDateTime Time();

// Replaces the clock for tests and returns the one it replaces; an empty
// function stands for the system clock.
std::function<TDateTime()> SetClockForTesting(std::function<TDateTime()> clock);

// Fixes "now" for its lifetime and puts the previous clock back afterwards
// (so fixed clocks nest).
class FixedClock {
 public:
  explicit FixedClock(TDateTime now);
  ~FixedClock();
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;
  void Set(TDateTime now) { fNow = now; }

 private:
  TDateTime fNow;
  std::function<TDateTime()> fPrevious;
};

}  // namespace cob

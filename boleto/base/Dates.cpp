#include "boleto/base/Dates.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <mutex>

#include "boleto/CobErros.h"
#include "boleto/base/Error.h"

namespace cob {

namespace {

constexpr qint64 kMsecsPerDay = 86400000;
// Serial of 1970-01-01.
constexpr qint64 kUnixEpochSerial = 25569;
// Serials of 0001-01-01 and 9999-12-31.
constexpr qint64 kMinSerial = -693593;
constexpr qint64 kMaxSerial = 2958465;

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Days since 1970-01-01 of a proleptic Gregorian date (era arithmetic of
// 400-year cycles).
qint64 DaysFromCivil(qint64 y, unsigned m, unsigned d) {
  y -= m <= 2;
  const qint64 era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<qint64>(doe) - 719468;
}

void CivilFromDays(qint64 z, int& year, int& month, int& day) {
  z += 719468;
  const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The calendar day (serial) and the time of day in milliseconds of a
// value; the fraction counts forward from the start of the day whatever
// the sign, as the integral part is taken toward zero.
void Split(TDateTime value, qint64& day, qint64& msec) {
  if (!std::isfinite(value) || value < kMinSerial - 1 || value > kMaxSerial + 1) {
    throw ECobException(CobErros::kDataInvalida + Quoted(QString::number(value, 'g', 17)));
  }
  double whole = 0;
  const double fraction = std::modf(value, &whole);
  day = static_cast<qint64>(whole);
  msec = std::llround(std::fabs(fraction) * kMsecsPerDay);
  if (msec >= kMsecsPerDay) {
    msec -= kMsecsPerDay;
    ++day;
  }
}

qint64 DayNumber(TDateTime value) {
  qint64 day = 0;
  qint64 msec = 0;
  Split(value, day, msec);
  return day;
}

TDateTime Combine(qint64 day, qint64 msec) {
  const double time = static_cast<double>(msec) / kMsecsPerDay;
  return day < 0 ? static_cast<double>(day) - time : static_cast<double>(day) + time;
}

// The local time from the C library: localtime_r reads the time zone once
// per process, where QDateTime::currentDateTime() reads it again on every
// call (a file lookup each time, which counts when every title of a large
// return file asks for its processing date).
// The local day and second of a second of the clock are kept per thread
// until the clock moves past it: titles created by the thousand ask for the
// time within the same second, and localtime_r is most of the cost of asking.
TDateTime SystemNow() {
  struct TSegundoLocal {
    time_t segundo = -1;
    qint64 dia = 0;
    qint64 msecs = 0;  // the second's start within the day
  };
  thread_local TSegundoLocal ultimo;
  timespec agora{};
  clock_gettime(CLOCK_REALTIME, &agora);
  if (agora.tv_sec != ultimo.segundo) {
    tm local{};
    if (!localtime_r(&agora.tv_sec, &local)) return FromQDateTime(QDateTime::currentDateTime());
    TDateTime data = 0;
    if (!TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, data)) return 0;
    const qint64 segundos = (local.tm_hour * 60 + local.tm_min) * 60 + std::min(local.tm_sec, 59);
    ultimo = {agora.tv_sec, static_cast<qint64>(data), segundos * 1000};
  }
  return Combine(ultimo.dia, ultimo.msecs + agora.tv_nsec / 1000000);
}

std::mutex gClockMutex;
std::function<TDateTime()> gClock;

}  // namespace

bool TryEncodeDate(int year, int month, int day, TDateTime& out) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month)) {
    return false;
  }
  out = static_cast<double>(DaysFromCivil(year, month, day) + kUnixEpochSerial);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime result = 0;
  if (!TryEncodeDate(year, month, day, result)) {
    throw ECobException(CobErros::kDataInvalida +
                        Quoted(QStringLiteral("%1/%2/%3").arg(day).arg(month).arg(year)));
  }
  return result;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
  CivilFromDays(DayNumber(value) - kUnixEpochSerial, year, month, day);
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& out) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      msec < 0 || msec > 999) {
    return false;
  }
  out = static_cast<double>(((hour * 60 + minute) * 60 + second) * 1000 + msec) / kMsecsPerDay;
  return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec) {
  TDateTime result = 0;
  if (!TryEncodeTime(hour, minute, second, msec, result)) {
    throw ECobException(CobErros::kHoraInvalida + Quoted(QStringLiteral("%1:%2:%3.%4")
                                                             .arg(hour)
                                                             .arg(minute)
                                                             .arg(second)
                                                             .arg(msec)));
  }
  return result;
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec) {
  qint64 day = 0;
  qint64 ms = 0;
  Split(value, day, ms);
  msec = static_cast<int>(ms % 1000);
  second = static_cast<int>(ms / 1000 % 60);
  minute = static_cast<int>(ms / 60000 % 60);
  hour = static_cast<int>(ms / 3600000);
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int msec) {
  const TDateTime date = EncodeDate(year, month, day);
  const TDateTime time = EncodeTime(hour, minute, second, msec);
  return Combine(static_cast<qint64>(date), std::llround(time * kMsecsPerDay));
}

int YearOf(TDateTime value) {
  int y = 0, m = 0, d = 0;
  DecodeDate(value, y, m, d);
  return y;
}

int MonthOf(TDateTime value) {
  int y = 0, m = 0, d = 0;
  DecodeDate(value, y, m, d);
  return m;
}

int DayOf(TDateTime value) {
  int y = 0, m = 0, d = 0;
  DecodeDate(value, y, m, d);
  return d;
}

int DayOfWeek(TDateTime value) {
  // Day 0 was a Saturday.
  return static_cast<int>(((DayNumber(value) + 6) % 7 + 7) % 7) + 1;
}

int DayOfTheWeek(TDateTime value) {
  const int sundayFirst = DayOfWeek(value);
  return sundayFirst == 1 ? 7 : sundayFirst - 1;
}

TDateTime DateOf(TDateTime value) { return static_cast<double>(DayNumber(value)); }

TDateTime TimeOf(TDateTime value) {
  qint64 day = 0;
  qint64 msec = 0;
  Split(value, day, msec);
  return static_cast<double>(msec) / kMsecsPerDay;
}

TDateTime IncDay(TDateTime value, int days) {
  qint64 day = 0;
  qint64 msec = 0;
  Split(value, day, msec);
  return Combine(day + days, msec);
}

int DaysBetween(TDateTime a, TDateTime b) {
  DayNumber(a);  // refuses values outside the calendar
  DayNumber(b);
  return static_cast<int>(std::trunc(std::fabs(a - b) + 0.5 / kMsecsPerDay));
}

bool IsWorkingDay(TDateTime value) {
  const int weekday = DayOfWeek(value);
  return weekday != 1 && weekday != 7;
}

TDateTime IncWorkingDay(TDateTime value, int days) {
  const int step = days < 0 ? -1 : 1;
  for (int i = 0; i != days; i += step) {
    value = IncDay(value, step);
    while (!IsWorkingDay(value)) value = IncDay(value, step);
  }
  return value;
}

namespace {

// Working days among the serials 1..n (negative for n < 0, so that the
// count over (a, b] is always WorkingDaysUpTo(b) - WorkingDaysUpTo(a)).
// Serial 1 is a Sunday: each block of seven serials starting at 7k+1
// holds five working days.
qint64 WorkingDaysUpTo(qint64 n) {
  const qint64 blocks = (n >= 0 ? n : n - 6) / 7;
  const qint64 rest = n - blocks * 7;  // 0..6 days into the block
  return blocks * 5 + std::clamp<qint64>(rest - 1, 0, 5);
}

}  // namespace

int WorkingDaysBetween(TDateTime from, TDateTime to) {
  const qint64 a = DayNumber(from);
  const qint64 b = DayNumber(to);
  if (b <= a) return 0;
  return static_cast<int>(WorkingDaysUpTo(b) - WorkingDaysUpTo(a));
}

QDate ToQDate(TDateTime value) {
  if (!std::isfinite(value) || value < kMinSerial || value >= kMaxSerial + 1) return {};
  int y = 0, m = 0, d = 0;
  DecodeDate(value, y, m, d);
  return QDate(y, m, d);
}

QDateTime ToQDateTime(TDateTime value) {
  const QDate date = ToQDate(value);
  if (!date.isValid()) return {};
  return QDateTime(date, QTime::fromMSecsSinceStartOfDay(
                             static_cast<int>(std::llround(TimeOf(value) * kMsecsPerDay))));
}

TDateTime FromQDate(const QDate& date) {
  if (!date.isValid() || date.year() < 1 || date.year() > 9999) return 0;
  return EncodeDate(date.year(), date.month(), date.day());
}

TDateTime FromQDateTime(const QDateTime& dateTime) {
  if (!dateTime.isValid()) return 0;
  const TDateTime date = FromQDate(dateTime.date());
  if (date == 0 && dateTime.date() != QDate(1899, 12, 30)) return 0;
  return Combine(static_cast<qint64>(date), dateTime.time().msecsSinceStartOfDay());
}

TDateTime Now() {
  std::function<TDateTime()> clock;
  {
    std::lock_guard lock(gClockMutex);
    clock = gClock;
  }
  return clock ? clock() : SystemNow();
}

TDateTime Date() { return DateOf(Now()); }

TDateTime Time() { return TimeOf(Now()); }

std::function<TDateTime()> SetClockForTesting(std::function<TDateTime()> clock) {
  std::lock_guard lock(gClockMutex);
  std::swap(gClock, clock);
  return clock;
}

FixedClock::FixedClock(TDateTime now)
    : fNow(now), fPrevious(SetClockForTesting([this] { return fNow; })) {}

FixedClock::~FixedClock() { SetClockForTesting(std::move(fPrevious)); }

}  // namespace cob

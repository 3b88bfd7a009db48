/*
 * Tests the date library, where a TDateTime is a count of days from 30/12/1899 (day 0) and its
 * fraction is the time of day. The cases cover encoding and decoding across leap years and
 * negative days, refusals and their messages, rounding to the millisecond, and working-day steps
 * and counts. They also cover format patterns, strict parsing of short dates, Qt conversions, and
 * a FixedClock that replaces the system clock while in scope, nests, and restores the previous
 * clock.
 */
#include "boleto/base/Dates.h"

#include <gtest/gtest.h>

#include <cmath>

#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "support/Mensagem.h"

namespace {

using cob::TDateTime;

TEST(Dates, SerialsAcrossMonthYearAndLeapEdges) {
  struct Case { int y, m, d; double serial; int weekday; };  // weekday: 1 = Sunday
  const Case cases[] = {
      {1899, 12, 30, 0, 7},       // day 0, a Saturday
      {1899, 12, 29, -1, 6},
      {1899, 12, 31, 1, 1},
      {1900, 1, 1, 2, 2},
      {1900, 3, 1, 61, 5},        // 1900 is not a leap year
      {2000, 2, 28, 36584, 2},
      {2000, 2, 29, 36585, 3},    // 2000 is (divisible by 400)
      {2000, 3, 1, 36586, 4},
      {2023, 12, 31, 45291, 1},
      {2024, 1, 1, 45292, 2},
      {2024, 2, 29, 45351, 5},
      {2024, 3, 1, 45352, 6},
      {2100, 3, 1, 73110, 2},     // 2100 is not
      {1, 1, 1, -693593, 2},
      {9999, 12, 31, 2958465, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
    EXPECT_EQ(cob::EncodeDate(c.y, c.m, c.d), c.serial);
    int y = 0, m = 0, d = 0;
    // 18:00 of that day; before day 0 the time of day is subtracted.
    cob::DecodeDate(c.serial < 0 ? c.serial - 0.75 : c.serial + 0.75, y, m, d);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(m, c.m);
    EXPECT_EQ(d, c.d);
    EXPECT_EQ(cob::DayOfWeek(c.serial), c.weekday);
    // DayOfTheWeek counts from Monday, so Sunday (1 in DayOfWeek) becomes 7 and Saturday's 7
    // becomes 6.
    EXPECT_EQ(cob::DayOfTheWeek(c.serial), c.weekday == 1 ? 7 : c.weekday - 1);
  }
}

TEST(Dates, RefusesImpossibleDatesAndTimes) {
  struct Case { int y, m, d; };
  const Case dates[] = {{2023, 2, 29}, {1900, 2, 29}, {2024, 4, 31}, {2024, 13, 1},
                        {2024, 0, 1},  {2024, 1, 0},  {0, 1, 1},     {10000, 1, 1}};
  for (const Case& c : dates) {
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
    TDateTime out = 123;
    EXPECT_FALSE(cob::TryEncodeDate(c.y, c.m, c.d, out));
    // A failed TryEncodeDate leaves its output untouched.
    EXPECT_EQ(out, 123);
    EXPECT_THROW(cob::EncodeDate(c.y, c.m, c.d), ECobException);
  }
  try {
    cob::EncodeDate(2023, 2, 29);
    ADD_FAILURE();
  } catch (const ECobException& e) {
    // The message writes the date as day/month/year, unpadded, in the order the caller gave it.
    EXPECT_EQ(e.Mensagem(), CobErros::kDataInvalida + "\"29/2/2023\"");
  }
  struct Hora { int h, m, s, ms; const char* message; };
  const Hora times[] = {
      {24, 0, 0, 0, "Hora inválida: \"24:0:0.0\""},
      {0, 60, 0, 0, "Hora inválida: \"0:60:0.0\""},
      {0, 0, 60, 0, "Hora inválida: \"0:0:60.0\""},
      {0, 0, 0, 1000, "Hora inválida: \"0:0:0.1000\""},
  };
  for (const Hora& t : times) {
    EXPECT_EQ(teste::MensagemDe([&] { cob::EncodeTime(t.h, t.m, t.s, t.ms); }), QString::fromUtf8(t.message));
  }
  // DateOf throws on NaN and on a value too large to be a date, instead of returning one.
  EXPECT_THROW(cob::DateOf(std::nan("")), ECobException);
  EXPECT_THROW(cob::DateOf(1e12), ECobException);
}

TEST(Dates, TimeOfDayEncodesAndDecodesToTheMillisecond) {
  EXPECT_EQ(cob::EncodeTime(12, 0, 0), 0.5);
  struct Case { TDateTime value; int h, n, s, ms; double date; };
  // The third value is 0.4 ms before midnight. Rounded to the millisecond it becomes a full day,
  // so the time reads 00:00:00.000 and DateOf gives the next day, 45480.
  const Case cases[] = {
      {cob::EncodeDateTime(2024, 7, 6, 9, 5, 3, 7), 9, 5, 3, 7, 45479},
      {45479.75, 18, 0, 0, 0, 45479},
      {45479.0 + 86399.9996 / 86400, 0, 0, 0, 0, 45480},  // rounds into the next day
      {-1.25, 6, 0, 0, 0, -1},                           // before day 0 the time counts forward
      {cob::EncodeDateTime(1899, 12, 29, 6, 0, 0), 6, 0, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    int h = -1, n = -1, s = -1, ms = -1;
    cob::DecodeTime(c.value, h, n, s, ms);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(n, c.n);
    EXPECT_EQ(s, c.s);
    EXPECT_EQ(ms, c.ms);
    EXPECT_EQ(cob::DateOf(c.value), c.date);
  }
  EXPECT_EQ(cob::IncDay(45479.25, 3), 45482.25);
  EXPECT_DOUBLE_EQ(cob::TimeOf(45479.25), 0.25);
}

TEST(Dates, WholeDaysBetweenDropFractionsAndSign) {
  struct Case { TDateTime a, b; int days; };
  // DaysBetween takes the whole days of the absolute difference: 12.1 - 10.9 is 1.2, giving 1. The
  // last case is 0.1 ms short of a day and, rounded to the millisecond, counts as 1.
  const Case cases[] = {
      {10.9, 12.1, 1}, {12.1, 10.9, 1}, {10, 12, 2}, {12, 10, 2},
      {10, 10.999, 0}, {0, 45479, 45479},
      {10, 11 - 0.1 / 86400000, 1},  // within half a millisecond of a whole day
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
    EXPECT_EQ(cob::DaysBetween(c.a, c.b), c.days);
  }
  EXPECT_THROW(cob::DaysBetween(0, std::nan("")), ECobException);
  EXPECT_THROW(cob::DaysBetween(0, 1e12), ECobException);
}

TEST(Dates, WorkingDaysSkipTheWeekend) {
  // 5 July 2024 is a Friday, as the first check below confirms, and the other days are whole-day
  // offsets from it.
  const TDateTime fri = cob::EncodeDate(2024, 7, 5);
  const TDateTime sat = fri + 1, sun = fri + 2, mon = fri + 3, tue = fri + 4;
  EXPECT_TRUE(cob::IsWorkingDay(fri));
  EXPECT_FALSE(cob::IsWorkingDay(sat));
  EXPECT_FALSE(cob::IsWorkingDay(sun + 0.5));
  EXPECT_TRUE(cob::IsWorkingDay(mon));

  struct Step { TDateTime from; int days; TDateTime to; const char* probe; };
  // IncWorkingDay moves one working day per step and skips Saturdays and Sundays. Starting on a
  // weekend, the first step lands on Monday, and zero steps return the start unchanged even when
  // it is not a working day.
  const Step steps[] = {
      {fri, 1, mon, "Friday + 1 jumps the weekend"},
      {sat, 1, mon, "from Saturday"},
      {sun, 1, mon, "from Sunday"},
      {fri, 2, tue, "Friday + 2"},
      {mon, 5, mon + 7, "a whole week"},
      {mon, -1, fri, "backwards over the weekend"},
      {sat, 0, sat, "zero steps keeps a weekend day"},
      {fri + 0.5, 1, mon + 0.5, "time of day kept"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.probe);
    EXPECT_EQ(cob::IncWorkingDay(s.from, s.days), s.to);
  }

  struct Count { TDateTime from, to; int days; const char* probe; };
  // WorkingDaysBetween counts working days in the half-open span (from, to] by date alone, and a
  // reversed span gives 0.
  const Count counts[] = {
      {fri, mon, 1, "only Monday lies in (Fri, Mon]"},
      {fri, sun, 0, "weekend only"},
      {fri, fri + 7, 5, "a week"},
      {mon, mon + 4, 4, "the first day is not counted"},
      {mon, mon, 0, "empty"},
      {tue, mon, 0, "reversed"},
      {fri + 0.9, mon + 0.1, 1, "times of day ignored"},
  };
  for (const Count& c : counts) {
    SCOPED_TRACE(c.probe);
    EXPECT_EQ(cob::WorkingDaysBetween(c.from, c.to), c.days);
  }
  // The closed formula against plain counting, on both sides of day 0.
  for (int a = -30; a <= 30; ++a) {
    // Counts by hand every span of up to 30 days starting between day -30 and day 30. Whenever b
    // is itself a working day, it also checks that stepping forward from a by that count lands on
    // b.
    int expected = 0;
    for (int b = a; b <= a + 30; ++b) {
      if (b > a && cob::IsWorkingDay(b)) ++expected;
      ASSERT_EQ(cob::WorkingDaysBetween(a, b), expected) << a << " " << b;
      if (expected > 0 && cob::IsWorkingDay(b)) {
        ASSERT_EQ(cob::IncWorkingDay(a, expected), b) << a << " " << b;
      }
    }
  }
}

TEST(Dates, FormatsThePatternsOfRecordsAndPages) {
  const TDateTime when = cob::EncodeDateTime(2024, 7, 6, 9, 5, 3, 7);
  struct Case { const char* pattern; TDateTime value; const char* expected; };
  // Here mm means minutes right after hh and month otherwise, even when a day field stands between
  // them. c adds the time only when the value has one, and serial 0 prints as 30/12/1899.
  const Case cases[] = {
      {"dd/mm/yyyy", when, "06/07/2024"},
      {"d/m/yy", when, "6/7/24"},
      {"ddmmyy", when, "060724"},
      {"ddmmyyyy", when, "06072024"},
      {"yyyymmdd", when, "20240706"},
      {"DD/MM/YYYY", when, "06/07/2024"},
      {"yy", when, "24"},
      {"ddmm", when, "0607"},
      {"hhnnss", when, "090503"},
      {"hh:mm", when, "09:05"},                 // mm right after hh: minutes
      {"yyyy/mm/dd hh:mm", when, "2024/07/06 09:05"},
      {"HH:MM:SS", when, "09:05:03"},
      {"hh:nn:ss.zzz", when, "09:05:03.007"},
      {"h:n:s", when, "9:5:3"},
      {"mm", when, "07"},
      {"hh dd mm", when, "09 06 07"},           // a day in between: month again
      {"mmm mmmm", when, "jul julho"},
      {"ddd dddd", when, "sáb sábado"},
      {"'dia' dd \"de\" mmmm", when, "dia 06 de julho"},
      {"c", when, "06/07/2024 09:05:03"},
      {"c", cob::DateOf(when), "06/07/2024"},
      {"ddddd", when, "06/07/2024"},
      {"dd/mm/yyyy", 0, "30/12/1899"},          // an unset date shows day 0
      {"ddmmyyyy", 0, "30121899"},
      {"yy", 0, "99"},
      {"dd/mm/yyyy", cob::EncodeDate(2000, 2, 29), "29/02/2000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(cob::FormatDateTime(QString::fromUtf8(c.pattern), c.value).toStdString(), c.expected);
  }
  EXPECT_EQ(cob::DateToStr(when), "06/07/2024");
}

TEST(Dates, TheSystemClockIsTheLocalDateAndTime) {
  // Readings within one second and across to the next fall between the
  // local times read around them.
  const QDateTime inicio = QDateTime::currentDateTime();
  bool outroSegundo = false;
  // Loops until the wall clock's second changes, with a 1.5 s limit, so some reading is taken
  // across a second boundary. Each Now must lie between local readings taken just before and just
  // after it.
  for (int i = 0; !outroSegundo && inicio.msecsTo(QDateTime::currentDateTime()) < 1500; ++i) {
    const TDateTime antes = cob::FromQDateTime(QDateTime::currentDateTime());
    const TDateTime agora = cob::Now();
    const TDateTime depois = cob::FromQDateTime(QDateTime::currentDateTime());
    ASSERT_LE(antes, agora) << i;
    ASSERT_LE(agora, depois) << i;
    outroSegundo = QDateTime::currentDateTime().time().second() != inicio.time().second();
  }
  EXPECT_TRUE(outroSegundo);
}

TEST(Dates, ParsesShortDatesStrictly) {
  // The clock is pinned to 10/03/2025, so Now and Date give the same day whenever the test runs.
  cob::FixedClock clock(cob::EncodeDate(2025, 3, 10));
  struct Case { const char* text; int y, m, d; };
  const Case accepted[] = {
      {"06/07/2024", 2024, 7, 6},
      {"6/7/2024", 2024, 7, 6},
      {" 29/02/2024 ", 2024, 2, 29},
      {"06/07/24", 2024, 7, 6},
      {"06/07/74", 2074, 7, 6},  // two-digit years fall in 1975..2074
      {"06/07/75", 1975, 7, 6},
      {"31/12/99", 1999, 12, 31},
  };
  for (const Case& c : accepted) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(cob::StrToDate(QString::fromUtf8(c.text)), cob::EncodeDate(c.y, c.m, c.d));
  }
  // Refused: other separators, a trailing time, three- or five-digit years, a missing year, a day
  // padded to three digits, a sign or letter, and impossible days.
  const char* const refused[] = {"",           "00/00/0000", "29/02/2023", "31/04/2024",
                                 "06-07-2024", "06/07/2024 10:00", "6/7/024", "06/07",
                                 "a6/07/2024", "006/07/2024", "06/07/20245", "+6/07/2024"};
  for (const char* text : refused) {
    SCOPED_TRACE(text);
    const QString q = QString::fromUtf8(text);
    // StrToDateDef returns the default instead of throwing.
    EXPECT_EQ(cob::StrToDateDef(q, -5), -5);
    try {
      cob::StrToDate(q);
      ADD_FAILURE() << "accepted";
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(), CobErros::kDataInvalida + "\"" + q + "\"");
    }
  }
}

TEST(Dates, ClockCanBeFixedForTests) {
  const TDateTime fixed = cob::EncodeDateTime(2024, 7, 16, 14, 30, 0);
  {
    cob::FixedClock clock(fixed);
    EXPECT_EQ(cob::Now(), fixed);
    EXPECT_EQ(cob::Date(), cob::EncodeDate(2024, 7, 16));
    EXPECT_DOUBLE_EQ(cob::Time(), cob::EncodeTime(14, 30, 0));
    clock.Set(fixed + 1);
    EXPECT_EQ(cob::Now(), fixed + 1);
    {
      cob::FixedClock inner(fixed + 10);
      EXPECT_EQ(cob::Now(), fixed + 10);
    }
    EXPECT_EQ(cob::Now(), fixed + 1);  // the outer clock is back
  }
  // The system clock gives local time, as Qt does, to the second.
  const TDateTime system = cob::FromQDateTime(QDateTime::currentDateTime());
  EXPECT_LT(std::fabs(cob::Now() - system), 2.0 / 86400);
}

TEST(Dates, ConvertsWithQtTypes) {
  EXPECT_EQ(cob::ToQDate(0), QDate(1899, 12, 30));
  EXPECT_EQ(cob::FromQDate(QDate(2024, 2, 29)), 45351);
  // An invalid QDate converts to serial 0, and a serial far beyond year 9999 gives an invalid
  // QDate.
  EXPECT_EQ(cob::FromQDate(QDate()), 0);
  EXPECT_EQ(cob::ToQDateTime(45351.5), QDateTime(QDate(2024, 2, 29), QTime(12, 0)));
  EXPECT_EQ(cob::FromQDateTime(QDateTime(QDate(2024, 2, 29), QTime(6, 0))), 45351.25);
  // Before day 0 the time of day still counts forward, so 06:00 on 29/12/1899 is -1.25, not -0.75.
  EXPECT_EQ(cob::FromQDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
  EXPECT_FALSE(cob::ToQDate(1e9).isValid());
}

}  // namespace

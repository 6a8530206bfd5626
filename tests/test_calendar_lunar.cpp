#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <ostream>

#include "calendar/lunar.h"

namespace calendar {
// Readable failures.
void PrintTo(const LunarDate& d, std::ostream* os) {
  *os << d.year << "-" << d.month << "-" << d.day << (d.isLeap ? " leap" : "");
}
}  // namespace calendar

namespace {

using calendar::LunarDate;
using calendar::LunarToSolar;
using calendar::SolarToLunar;
using platform::EncodeDate;

TEST(LunarYearTable, LeapMonthsAndTheirLengths) {
  struct Case { int year, leap, leapDays; } cases[] = {
      {1900, 8, 29},  // next year's nibble 0: 29 days
      {1906, 4, 30},  // marked by 1907's nibble 0xF
      {1907, 0, 0},   // 0xF itself means no leap month
      {2020, 4, 29}, {2023, 2, 29}, {2033, 11, 29},
      {2099, 2, 29}, {2100, 0, 0},
      {1899, 0, 0},  {2101, 0, 0},  // outside the table
  };
  for (const auto& c : cases) {
    EXPECT_EQ(calendar::LeapMonth(c.year), c.leap) << c.year;
    EXPECT_EQ(calendar::LeapMonthDays(c.year), c.leapDays) << c.year;
  }
}

TEST(LunarYearTable, MonthAndYearLengths) {
  // 1900: 0x4BD8 -> months 0100 1011 1101, leap 8 of 29 days.
  const int months1900[] = {29, 30, 29, 29, 30, 29, 30, 30, 30, 30, 29, 30};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(calendar::MonthDays(1900, m), months1900[m - 1]) << m;
  EXPECT_EQ(calendar::YearDays(1900), 384);
  // Month 0 and below read month 1's bit; a month above 12 names no month.
  EXPECT_EQ(calendar::MonthDays(1902, 0), calendar::MonthDays(1902, 1));
  EXPECT_EQ(calendar::MonthDays(1902, INT_MIN), calendar::MonthDays(1902, 1));
  EXPECT_EQ(calendar::MonthDays(1902, 13), 0);
  EXPECT_EQ(calendar::MonthDays(1902, INT_MAX), 0);
  EXPECT_EQ(calendar::MonthDays(1899, 1), 0);
  EXPECT_EQ(calendar::YearDays(2101), 0);

  // The table's years laid end to end reach from the first day of lunar 1900
  // to the first day of lunar 2000 (5 February 2000).
  int days = 0;
  for (int y = 1900; y < 2000; ++y) days += calendar::YearDays(y);
  EXPECT_EQ(calendar::kFirstLunarDay + days, EncodeDate(2000, 2, 5));
}

TEST(SolarToLunar, EdgeDates) {
  struct Case { int y, m, d; LunarDate lunar; } cases[] = {
      {1900, 1, 30, {0, 0, 0, false}},      // before the table
      {1900, 1, 31, {1900, 1, 1, false}},   // first day
      {1900, 9, 24, {1900, 8, 1, true}},    // 1900's 29-day leap eighth month
      {1900, 10, 22, {1900, 8, 29, true}},
      {1900, 10, 23, {1900, 9, 1, false}},
      {1901, 2, 18, {1900, 12, 30, false}},  // year boundary
      {1901, 2, 19, {1901, 1, 1, false}},
      {1906, 6, 21, {1906, 4, 30, true}},   // a 30-day leap month ends
      {1906, 6, 22, {1906, 5, 1, false}},
      {1984, 2, 2, {1984, 1, 1, false}},
      {1990, 1, 1, {1989, 12, 5, false}},
      {2000, 2, 4, {1999, 12, 29, false}},
      {2000, 2, 5, {2000, 1, 1, false}},
      {2020, 5, 22, {2020, 4, 30, false}},
      {2020, 5, 23, {2020, 4, 1, true}},
      {2023, 3, 21, {2023, 2, 30, false}},
      {2023, 3, 22, {2023, 2, 1, true}},
      {2023, 4, 19, {2023, 2, 29, true}},
      {2023, 4, 20, {2023, 3, 1, false}},
      {2024, 2, 9, {2023, 12, 30, false}},
      {2024, 2, 10, {2024, 1, 1, false}},
      {2100, 12, 31, {2100, 12, 1, false}},  // last day
      {2101, 1, 1, {0, 0, 0, false}},        // after the table
      {1, 1, 1, {0, 0, 0, false}},
      {9999, 12, 31, {0, 0, 0, false}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SolarToLunar(EncodeDate(c.y, c.m, c.d)), c.lunar) << c.y << "-" << c.m << "-" << c.d;
}

TEST(SolarToLunar, TimeOfDayIsIgnoredAndNonNumbersGiveNothing) {
  EXPECT_EQ(SolarToLunar(EncodeDate(1990, 1, 1) + 0.999), (LunarDate{1989, 12, 5, false}));
  EXPECT_EQ(SolarToLunar(EncodeDate(2100, 12, 31) + 0.999), (LunarDate{2100, 12, 1, false}));
  EXPECT_TRUE(SolarToLunar(31.999).IsNothing());
  EXPECT_TRUE(SolarToLunar(std::numeric_limits<double>::quiet_NaN()).IsNothing());
  EXPECT_TRUE(SolarToLunar(std::numeric_limits<double>::infinity()).IsNothing());
  EXPECT_TRUE(SolarToLunar(-std::numeric_limits<double>::infinity()).IsNothing());
}

// Walks every day of the table: the lunar days must follow one another
// without gaps, each month must end on its stated length, a leap month must
// follow its ordinary namesake, and every lunar date of 1901-2099 must
// convert back to the same solar day.
TEST(SolarToLunar, EveryDayOfTheTableRunsOnAndConvertsBack) {
  LunarDate prev = SolarToLunar(calendar::kFirstLunarDay);
  ASSERT_EQ(prev, (LunarDate{1900, 1, 1, false}));
  int roundTrips = 0;
  for (int day = calendar::kFirstLunarDay + 1; day < calendar::kEndLunarDay; ++day) {
    const LunarDate cur = SolarToLunar(day);
    ASSERT_FALSE(cur.IsNothing()) << day;
    if (cur.day != 1) {
      ASSERT_EQ(cur, (LunarDate{prev.year, prev.month, prev.day + 1, prev.isLeap})) << day;
    } else {
      const int length = prev.isLeap ? calendar::LeapMonthDays(prev.year)
                                     : calendar::MonthDays(prev.year, prev.month);
      ASSERT_EQ(prev.day, length) << day;
      if (!prev.isLeap && prev.month == calendar::LeapMonth(prev.year)) {
        ASSERT_EQ(cur, (LunarDate{prev.year, prev.month, 1, true})) << day;
      } else if (prev.month == 12) {
        ASSERT_EQ(cur, (LunarDate{prev.year + 1, 1, 1, false})) << day;
      } else {
        ASSERT_EQ(cur, (LunarDate{prev.year, prev.month + 1, 1, false})) << day;
      }
    }
    if (cur.year >= 1901 && cur.year <= 2099) {
      ASSERT_EQ(LunarToSolar(cur), day) << day;
      ++roundTrips;
    }
    prev = cur;
  }
  EXPECT_GT(roundTrips, 70000);
}

TEST(LunarToSolar, PlacesValidDates) {
  struct Case { LunarDate lunar; int y, m, d; } cases[] = {
      {{1901, 1, 1, false}, 1901, 2, 19},
      {{1906, 4, 30, true}, 1906, 6, 21},   // day 30 of a 30-day leap month
      {{1989, 12, 5, false}, 1990, 1, 1},
      {{2000, 1, 1, false}, 2000, 2, 5},
      {{2023, 2, 1, false}, 2023, 2, 20},
      {{2023, 2, 1, true}, 2023, 3, 22},
      {{2023, 3, 1, false}, 2023, 4, 20},   // the month after a leap month
      {{2099, 12, 30, false}, 2100, 2, 8},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(calendar::IsValidLunarDate(c.lunar)) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(LunarToSolar(c.lunar), EncodeDate(c.y, c.m, c.d)) << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(LunarToSolar, DatesItCannotPlaceGiveTheFirstOfJanuaryOfYearOne) {
  const LunarDate invalid[] = {
      {1900, 1, 1, false},    // the table's years 1900 and 2100 are refused
      {2100, 1, 1, false},
      {2023, 1, 30, false},   // day 30 of a 29-day month
      {2023, 2, 30, true},    // day 30 of a 29-day leap month
      {2023, 3, 1, true},     // a leap month the year does not have
      {2024, 1, 1, true},     // a year without a leap month
      {2023, 13, 1, false},
      {2023, 1, 31, false},
      {2023, 0, 1, false},    // month and day below 1
      {2023, 1, 0, false},
      {2024, 0, 0, true},     // would match a missing leap month "0" of 0 days
      {2023, INT_MIN, 1, false},
      {2023, 1, INT_MIN, false},
      {INT_MIN, 1, 1, false},
      {INT_MAX, 1, 1, false},
      {0, 0, 0, false},
  };
  EXPECT_EQ(platform::FormatDate(calendar::NoSolarDate()), "0001-01-01");
  for (const auto& l : invalid) {
    EXPECT_FALSE(calendar::IsValidLunarDate(l)) << l.year << "-" << l.month << "-" << l.day;
    EXPECT_EQ(LunarToSolar(l), calendar::NoSolarDate()) << l.year << "-" << l.month << "-" << l.day;
  }
}

TEST(SolarTerms, InstantsOfTheFormula) {
  EXPECT_EQ(calendar::SolarTermInstant(1900, 0), platform::EncodeDateTime(1900, 1, 6, 2, 5, 0));
  EXPECT_EQ(platform::FormatDateTime(calendar::SolarTermInstant(1900, 1)), "1900-01-20 19:33:00");
  // Out-of-range indexes count on into the neighbouring years.
  EXPECT_EQ(calendar::SolarTermInstant(2024, 24), calendar::SolarTermInstant(2025, 0));
  EXPECT_EQ(calendar::SolarTermInstant(2024, -1), calendar::SolarTermInstant(2023, 23));
  EXPECT_EQ(calendar::SolarTermDay(2024, 2), EncodeDate(2024, 2, 4));
  EXPECT_EQ(calendar::SolarTermDay(2024, 23), EncodeDate(2024, 12, 21));
  // Far-off years stay finite and never overflow.
  EXPECT_TRUE(std::isfinite(calendar::SolarTermInstant(INT_MAX, INT_MAX)));
  EXPECT_TRUE(std::isfinite(calendar::SolarTermInstant(INT_MIN, INT_MIN)));
  EXPECT_EQ(calendar::SolarTermDay(INT_MAX, 23), INT_MAX);
}

TEST(SolarTerms, TermOfDay) {
  struct Case { int y, m, d; const char* term; } cases[] = {
      {1900, 1, 6, "小寒"},  {2024, 1, 6, "小寒"},  {2024, 1, 20, "大寒"},
      {2024, 2, 4, "立春"},  {2024, 2, 5, ""},      {2024, 2, 19, "雨水"},
      {2024, 6, 21, "夏至"}, {2024, 12, 6, "大雪"}, {2024, 12, 21, "冬至"},
      {2024, 12, 22, ""},    {1, 1, 1, ""},         {9999, 12, 31, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(calendar::SolarTermOfDay(EncodeDate(c.y, c.m, c.d)), c.term) << c.y << "-" << c.m << "-" << c.d;
  // Any moment of the term's day finds it.
  EXPECT_EQ(calendar::SolarTermOfDay(EncodeDate(2024, 2, 4) + 0.75), "立春");
  EXPECT_EQ(calendar::SolarTermOfDay(std::numeric_limits<double>::quiet_NaN()), "");
  EXPECT_EQ(calendar::SolarTermOfDay(1e12), "");
  EXPECT_EQ(calendar::SolarTermOfDay(-1e12), "");
}

TEST(SolarTerms, EveryYearHasTwoTermsInEachMonthInOrder) {
  for (int y = 1900; y <= 2100; ++y) {
    int found = 0;
    for (int day = EncodeDate(y, 1, 1); day <= EncodeDate(y, 12, 31); ++day) {
      const std::string term = calendar::SolarTermOfDay(day);
      if (term.empty()) continue;
      ASSERT_LT(found, 24) << y;
      ASSERT_EQ(term, calendar::SolarTerms[found].name) << y << " day " << day;
      ASSERT_EQ(platform::DecodeDate(day).month, found / 2 + 1) << y;
      ++found;
    }
    ASSERT_EQ(found, 24) << y;
  }
}

TEST(LunarNames, CyclicYear) {
  struct Case { int n; const char* name; } cases[] = {
      {0, "甲子(鼠年)"},   {1, "乙丑(牛年)"},  {59, "癸亥(猪年)"}, {60, "甲子(鼠年)"},
      {125, "己巳(蛇年)"}, {159, "癸卯(兔年)"}, {160, "甲辰(龙年)"},
      {-1, "癸亥(猪年)"},  {-60, "甲子(鼠年)"}, {-1864, "庚申(猴年)"},
  };
  for (const auto& c : cases) EXPECT_EQ(calendar::CyclicYearName(c.n), c.name) << c.n;
  EXPECT_EQ(calendar::CyclicYearName(INT_MIN).size(), 10u);
  EXPECT_EQ(calendar::CyclicYearName(INT_MAX).size(), 10u);
}

TEST(LunarNames, MonthAndDay) {
  struct MonthCase { int m; bool leap; const char* name; } months[] = {
      {1, false, "一月"},   {4, true, "闰四月"}, {10, false, "十月"},  {11, false, "十一月"},
      {12, false, "十二月"}, {12, true, "闰十二月"}, {0, false, "月"}, {13, false, "月"},
      {-1, true, "闰月"},   {INT_MIN, false, "月"},
  };
  for (const auto& c : months) EXPECT_EQ(calendar::LunarMonthName(c.m, c.leap), c.name) << c.m;

  struct DayCase { int d; const char* name; } days[] = {
      {1, "初一"}, {5, "初五"},  {10, "初十"}, {11, "十一"}, {19, "十九"}, {20, "二十"},
      {21, "廿一"}, {23, "廿三"}, {29, "廿九"}, {30, "三十"}, {0, ""},     {31, ""},
      {-5, ""},    {INT_MIN, ""},
  };
  for (const auto& c : days) EXPECT_EQ(calendar::LunarDayName(c.d), c.name) << c.d;
}

TEST(LunarNames, DateText) {
  EXPECT_EQ(calendar::LunarDateText(SolarToLunar(EncodeDate(1990, 1, 1))), "己巳(蛇年)十二月初五");
  EXPECT_EQ(calendar::LunarDateText(SolarToLunar(EncodeDate(1984, 2, 2))), "甲子(鼠年)一月初一");
  EXPECT_EQ(calendar::LunarDateText(SolarToLunar(EncodeDate(2023, 3, 22))), "癸卯(兔年)闰二月初一");
  EXPECT_EQ(calendar::LunarDateText(SolarToLunar(EncodeDate(1900, 1, 30))), "");
  EXPECT_EQ(calendar::LunarDateText(LunarDate{INT_MIN, 1, 1, false}).substr(10), "一月初一");
}

}  // namespace

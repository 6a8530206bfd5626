#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/day_calendar.h"
#include "calendar/lunar.h"
#include "calendar/month_grid.h"
#include "tools/astro/solar_terms.h"

namespace {

using platform::EncodeDate;


TEST(DayCalendar, NamesOfDays) {
  struct Case {
    int y, m, d;
    int code;
    const char *month, *day, *festival, *term;
  } cases[] = {
      {1901, 1, 1, 1111, "冬月", "十一", "", ""},
      {2023, 3, 22, -201, "闰二", "初一", "", ""},
      {2024, 2, 10, 101, "正月", "初一", "春节", ""},
      {2024, 2, 9, 1230, "腊月", "三十", "除夕", ""},
      {2024, 2, 24, 115, "正月", "十五", "元宵节", ""},
      {2024, 2, 4, 1225, "腊月", "廿五", "", "立春"},
      {2024, 2, 5, 1226, "腊月", "廿六", "", ""},
      {2024, 12, 21, 1121, "冬月", "廿一", "", "冬至"},
      {2024, 1, 6, 1125, "冬月", "廿五", "", "小寒"},
      {2024, 9, 17, 815, "八月", "十五", "中秋节", ""},
      // 1 January 2034 lies in the leap eleventh month of 2033: the year's
      // own row cannot tell, the last day of 2033 does.
      {2034, 1, 1, -1111, "闰冬", "十一", "", ""},
      // 29 January 2025 is 春节 after a 29-day twelfth month: 除夕 on its 29th.
      {2025, 1, 28, 1229, "腊月", "廿九", "除夕", ""},
      // A festival day of a leap month is no festival (闰五 is not 五月).
      {2009, 6, 27, -505, "闰五", "初五", "", ""},
  };
  for (const Case& c : cases) {
    const auto date = EncodeDate(c.y, c.m, c.d);
    SCOPED_TRACE(platform::FormatDate(date));
    EXPECT_EQ(calendar::LunarCode(date), c.code);
    EXPECT_EQ(calendar::LunarMonthTitle(date), c.month);
    EXPECT_EQ(calendar::LunarDayTitle(date), c.day);
    EXPECT_EQ(calendar::LunarFestival(date), c.festival);
    EXPECT_EQ(calendar::SolarTermTitle(date), c.term);
  }
}

TEST(DayCalendar, OutsideTheTables) {
  for (int day : {EncodeDate(1900, 12, 31), EncodeDate(2051, 1, 1)}) {
    EXPECT_EQ(calendar::LunarCode(day), 0);
    EXPECT_EQ(calendar::LunarMonthTitle(day), "");
    EXPECT_EQ(calendar::LunarDayTitle(day), "");
    EXPECT_EQ(calendar::LunarFestival(day), "");
    EXPECT_EQ(calendar::SolarTermTitle(day), "");
  }
  // The last day of the tables has no next day to look at for 除夕.
  EXPECT_EQ(calendar::LunarCode(EncodeDate(2050, 12, 31)), 1118);
  EXPECT_EQ(calendar::LunarFestival(EncodeDate(2050, 12, 31)), "");
}

// The two calendars are separate, but both describe the same lunar months:
// a fault in the walk over the months would show as a disagreement.  They
// differ only in four stretches where the tables themselves do.
TEST(DayCalendar, AgreesWithTheLunarYearTableOutsideKnownStretches) {
  struct Stretch {
    int from, to;
  } known[] = {
      {EncodeDate(1906, 4, 23), EncodeDate(1906, 5, 22)},
      {EncodeDate(1914, 11, 17), EncodeDate(1914, 12, 16)},
      {EncodeDate(1989, 8, 1), EncodeDate(1989, 8, 30)},
      {EncodeDate(2013, 6, 8), EncodeDate(2013, 7, 7)},
  };
  int outside = 0;
  for (int day = EncodeDate(1901, 1, 1); day <= EncodeDate(2050, 12, 31); ++day) {
    const calendar::LunarDate l = calendar::SolarToLunar(day);
    const int expected = (l.isLeap ? -1 : 1) * (l.month * 100 + l.day);
    if (calendar::LunarCode(day) == expected) continue;
    bool inKnown = false;
    for (const Stretch& s : known) inKnown = inKnown || (day >= s.from && day <= s.to);
    if (!inKnown && ++outside <= 5) ADD_FAILURE() << platform::FormatDate(day) << " " << calendar::LunarCode(day);
  }
  EXPECT_EQ(outside, 0);
}

TEST(DayCalendar, HolidaysAnimalsAndSigns) {
  struct Holiday {
    int y, m, d;
    const char* name;
  } holidays[] = {
      {2024, 5, 12, "母亲节"},  {2024, 5, 5, ""},  // the first Sunday is not
      {2024, 5, 1, "劳动节"},   {2024, 5, 4, "青年节"},  {2024, 6, 16, "父亲节"},
      {2024, 11, 28, "感恩节"}, {2024, 11, 21, ""}, {2024, 11, 8, "记者日"},
      {2024, 10, 31, "万圣节"}, {2024, 12, 25, "圣诞节"}, {2024, 1, 2, ""},
  };
  for (const Holiday& h : holidays)
    EXPECT_EQ(calendar::PublicHoliday(h.d, EncodeDate(h.y, h.m, 1)), h.name) << h.m << "-" << h.d;
  // The day given counts, not the day of the date; a day the month does not
  // have is no holiday.
  EXPECT_EQ(calendar::PublicHoliday(12, EncodeDate(2024, 5, 31)), "母亲节");
  EXPECT_EQ(calendar::PublicHoliday(31, EncodeDate(2024, 11, 1)), "");

  struct Animal {
    int y, m, d;
    const char* animal;
  } animals[] = {
      {2024, 2, 1, "卯兔"},   {2024, 2, 10, "辰龙"}, {2024, 12, 31, "辰龙"},  // 冬月, but after September
      {1972, 6, 1, "子鼠"},   {1971, 1, 1, "戌狗"},  {1973, 1, 1, "子鼠"},
      {2034, 1, 1, "丑牛"},  // the leap eleventh month of 2033 still belongs to 2033
  };
  for (const Animal& a : animals)
    EXPECT_EQ(calendar::YearAnimal(EncodeDate(a.y, a.m, a.d)), a.animal) << a.y << "-" << a.m << "-" << a.d;

  struct Sign {
    int m, d;
    const char* sign;
  } signs[] = {
      {8, 22, "狮子座"}, {8, 23, "处女座"}, {1, 19, "摩羯座"}, {1, 20, "水瓶座"},
      {12, 21, "射手座"}, {12, 22, "摩羯座"}, {4, 20, "金牛座"}, {10, 23, "天秤座"},
  };
  for (const Sign& s : signs)
    EXPECT_EQ(calendar::SignOfDay(s.d, EncodeDate(2024, s.m, 1)), s.sign) << s.m << "-" << s.d;
}

TEST(DayCalendar, DayArithmetic) {
  EXPECT_EQ(calendar::DayOfYear(EncodeDate(2024, 1, 1)), 1);
  EXPECT_EQ(calendar::DayOfYear(EncodeDate(2024, 3, 1)), 61);
  EXPECT_EQ(calendar::DayOfYear(EncodeDate(2023, 3, 1)), 60);
  EXPECT_EQ(calendar::DayOfYear(EncodeDate(2024, 12, 31)), 366);
  EXPECT_EQ(calendar::DaysInMonth(EncodeDate(2024, 2, 10)), 29);
  EXPECT_EQ(calendar::DaysInMonth(EncodeDate(1900, 2, 10)), 28);
  EXPECT_EQ(calendar::ClampedDate(2024, 2, 31), EncodeDate(2024, 2, 29));
  EXPECT_EQ(calendar::ClampedDate(2023, 2, 31), EncodeDate(2023, 2, 28));
  EXPECT_EQ(calendar::ClampedDate(2023, 4, 30), EncodeDate(2023, 4, 30));
}

TEST(TermDayTable, PrintedRowsAndTheAstronomy) {
  const std::vector<std::uint8_t> printed1901 = {0x96, 0xB4, 0x96, 0xA6, 0x97, 0x97,
                                                 0x78, 0x79, 0x79, 0x69, 0x78, 0x77};
  const std::vector<std::uint8_t> printed2024 = {0x95, 0xB4, 0xA5, 0xB4, 0xA5, 0xA6,
                                                 0x97, 0x87, 0x87, 0x78, 0x87, 0x96};
  const std::vector<std::uint8_t> printed2050 = {0xA5, 0xC3, 0xA5, 0xB5, 0xA6, 0xA6,
                                                 0x87, 0x88, 0x78, 0x78, 0x87, 0x87};
  auto row = [](int year) {
    const auto& r = calendar::TermDayTable[year - calendar::kFirstTableYear];
    return std::vector<std::uint8_t>(r.begin(), r.end());
  };
  EXPECT_EQ(row(1901), printed1901);
  EXPECT_EQ(row(2024), printed2024);
  EXPECT_EQ(row(2050), printed2050);
  EXPECT_EQ(calendar::SolarTermTitle(EncodeDate(2050, 9, 8)), "白露");

  // Every other byte is the astronomy's: only 白露 of 2050 was overridden.
  int differences = 0;
  for (int y = calendar::kFirstTableYear; y <= calendar::kLastTableYear; ++y)
    for (int m = 1; m <= 12; ++m) {
      const bool overridden = y == 2050 && m == 9;
      const bool same = calendar::TermDayTable[y - calendar::kFirstTableYear][m - 1] == astro::TermDayByte(y, m);
      if (same == overridden) {
        ++differences;
        ADD_FAILURE() << y << "-" << m;
      }
    }
  EXPECT_EQ(differences, 0);
}

// The drawing of a month as text, one cell a line: "K DAY TEXT COLOUR".
std::vector<std::string> Cells(const calendar::MonthGrid& g) {
  std::vector<std::string> out;
  for (int k = 1; k <= calendar::kGridCells; ++k) {
    const calendar::GridCell& c = g.cells[k];
    if (c.shown)
      out.push_back(std::to_string(k) + " " + std::to_string(c.day) + " " + c.text + " " +
                    calendar::ColourName(c.colour));
  }
  return out;
}

TEST(MonthGrid, ThirtyOneDaysFromASaturdayFillCellsSevenToThirtySeven) {
  // October 2022 begins on a Saturday.
  const calendar::MonthGrid g = calendar::DrawMonth(EncodeDate(2022, 10, 31));
  const std::vector<std::string> cells = Cells(g);
  ASSERT_EQ(cells.size(), 31u);
  for (int k = 1; k < 7; ++k) EXPECT_FALSE(g.cells[k].shown) << k;
  EXPECT_EQ(cells.front(), "7 1 国庆节 orange");
  EXPECT_EQ(cells.back(), "37 31 万圣节 orange");
  EXPECT_EQ(g.year, 2022);
  EXPECT_EQ(g.month, 10);
  EXPECT_EQ(g.selected, 37);
  EXPECT_EQ(g.animal, "寅虎");
  EXPECT_EQ(g.sign, "天蝎座");
}

TEST(MonthGrid, TheStrongerRuleColoursTheCell) {
  struct Case {
    int y, m, d;
    const char* text;
    calendar::CellColour colour;
  } cases[] = {
      {2019, 2, 4, "除夕", calendar::CellColour::Orange},    // festival over term
      {2020, 10, 1, "中秋节", calendar::CellColour::Orange},  // festival over holiday
      {2023, 11, 8, "立冬", calendar::CellColour::Blue},      // term over holiday
      {2024, 7, 6, "小暑", calendar::CellColour::Blue},       // term over month name
      {2022, 5, 1, "劳动节", calendar::CellColour::Orange},   // holiday over month name
      {2024, 3, 10, "二月", calendar::CellColour::Red},       // month name over day name
      {2024, 3, 11, "初二", calendar::CellColour::Template},
      {2024, 2, 10, "春节", calendar::CellColour::Orange},
      {2024, 2, 4, "立春", calendar::CellColour::Blue},
      {2024, 5, 12, "母亲节", calendar::CellColour::Orange},
  };
  for (const Case& c : cases) {
    const auto date = EncodeDate(c.y, c.m, c.d);
    const calendar::MonthGrid g = calendar::DrawMonth(date);
    const calendar::GridCell& cell = g.cells[g.selected];
    EXPECT_EQ(cell.day, c.d);
    EXPECT_EQ(cell.text, c.text) << platform::FormatDate(date);
    EXPECT_EQ(cell.colour, c.colour) << platform::FormatDate(date);
  }
}

TEST(CalendarDialog, SpinnersKeepTheChosenDay) {
  struct Case {
    int year;
    int february;  // the day framed after stepping from 31 January
  } cases[] = {{2024, 29}, {2023, 28}, {2000, 29}, {2001, 28}};
  for (const Case& c : cases) {
    calendar::CalendarDialog dlg(EncodeDate(c.year, 1, 31));
    dlg.Show();
    dlg.SpinMonth(2);
    EXPECT_EQ(dlg.Grid().cells[dlg.Grid().selected].day, c.february) << c.year;
    // The chosen day stays 31: March shows the 31st again.
    dlg.SpinMonth(3);
    EXPECT_EQ(dlg.Grid().cells[dlg.Grid().selected].day, 31) << c.year;
  }
  calendar::CalendarDialog dlg(EncodeDate(2024, 2, 29));
  dlg.Show();
  dlg.SpinYear(2023);
  EXPECT_EQ(dlg.Grid().cells[dlg.Grid().selected].day, 28);
  dlg.SpinYear(3000);  // the spinner stops at the tables' last year
  EXPECT_EQ(dlg.Grid().year, 2050);
}

TEST(CalendarDialog, ClickThenToday) {
  const auto today = EncodeDate(2024, 5, 12);
  calendar::CalendarDialog dlg(today);
  dlg.Show();
  dlg.SpinMonth(8);
  dlg.ClickDay(22);
  EXPECT_EQ(dlg.Day(), 22);
  EXPECT_EQ(dlg.Grid().cells[dlg.Grid().selected].day, 22);
  EXPECT_EQ(dlg.Grid().sign, "狮子座");  // the sign follows the clicked day
  dlg.ClickDay(32);                        // no such cell: nothing changes
  EXPECT_EQ(dlg.Day(), 22);
  dlg.GoToday(today);
  EXPECT_EQ(dlg.Month(), 5);
  EXPECT_EQ(dlg.Grid().month, 5);
  EXPECT_EQ(dlg.Grid().cells[dlg.Grid().selected].day, 12);
  EXPECT_EQ(dlg.Grid().sign, "金牛座");
}

TEST(CalendarDialog, TodayOutsideTheTablesShowsTheNearestDay) {
  calendar::CalendarDialog late(EncodeDate(2061, 6, 15));
  late.Show();
  EXPECT_EQ(late.Grid().year, 2050);
  EXPECT_EQ(late.Grid().month, 12);
  EXPECT_EQ(late.Grid().cells[late.Grid().selected].day, 31);
  calendar::CalendarDialog early(EncodeDate(1899, 6, 15));
  early.Show();
  EXPECT_EQ(early.Grid().year, 1901);
  EXPECT_EQ(early.Grid().month, 1);
  EXPECT_EQ(early.Grid().cells[early.Grid().selected].day, 1);
}

}  // namespace

/*
 * Gives the lunar date, festivals, solar terms, holidays, year animal and sign of a solar date
 * from packed per-year tables. MonthsOf unpacks a year's row into sixteen months starting at 1
 * January. LunarCode walks them to a signed month-and-day code, 0 outside the table, which the
 * title and festival functions read. Years outside the table give empty text.
 */
#include "calendar/day_calendar.h"

#include "calendar/lunar.h"

#include <cstdlib>

namespace calendar {

const std::uint32_t CalendarYearTable[kTableYears] = {
    0x0B52BA00, 0x16A95D00, 0x83A93705, 0x0E749B00, 0x1AB65500,  // 1901
    0x87B55504, 0x1155AA00, 0x1CA6B500, 0x8AA57502, 0x1452BA00,
    0x81526E06, 0x0DE93700, 0x18749700, 0x86EA9605, 0x106D5500,  // 1911
    0x1A35AA00, 0x884B6A02, 0x13A56D00, 0x1ED26E07, 0x0BD25E00,
    0x17E92E00, 0x84D92D05, 0x0FDA9500, 0x195B5200, 0x8756D404,  // 1921
    0x114ADA00, 0x1CA55D00, 0x89A4BD02, 0x15D25D00, 0x82B25B06,
    0x0DB52B00, 0x18BA9500, 0x86B6A505, 0x1056B400, 0x1A4ADA00,  // 1931
    0x8749BA03, 0x13A4BB00, 0x1EB25B07, 0x0B725700, 0x16752B00,
    0x846D2A06, 0x0FAD5500, 0x1955AA00, 0x86556C04, 0x12C97600,  // 1941
    0x1C64B700, 0x8AE4AE02, 0x15EA5600, 0x83DA5507, 0x0D5B2A00,
    0x18AD5500, 0x85AAD505, 0x10536A00, 0x1BA96D00, 0x88A95D03,  // 1951
    0x13D4AE00, 0x81D4AB08, 0x0CBA5500, 0x165AAA00, 0x8356AA06,
    0x0FAAD500, 0x1952DA00, 0x8652BA04, 0x11A95D00, 0x1DD49B00,  // 1961
    0x8A749B03, 0x15B65500, 0x82AD5507, 0x0D55AA00, 0x18A5B500,
    0x85A57505, 0x0F52B600, 0x1B693700, 0x89E93704, 0x13749700,  // 1971
    0x81EA9608, 0x0C6D5200, 0x162DAA00, 0x834B6A06, 0x0EA56D00,
    0x1AD26E00, 0x87D25E04, 0x12E92E00, 0x1DEC960A, 0x0BDA9500,  // 1981
    0x155B5200, 0x8256D206, 0x0C2ADA00, 0x18A4DD00, 0x85A4BD05,
    0x10D25D00, 0x1BD92D00, 0x89B52B03, 0x14BA9500, 0x81B59508,  // 1991
    0x0B56B200, 0x162ADA00, 0x8349B605, 0x0E64BB00, 0x19B25B00,
    0x876A5704, 0x12752B00, 0x1DB69500, 0x8AAD5502, 0x1555AA00,  // 2001
    0x82556C07, 0x0DC97600, 0x1764B700, 0x86E4AE05, 0x11EA5600,
    0x1B6D2A00, 0x885AAA04, 0x14AD5500, 0x81AAD509, 0x0B52EA00,  // 2011
    0x16A96D00, 0x84A95D06, 0x0FD4AE00, 0x1AEA4D00, 0x87BA5504,
    0x125AAA00, 0x1DAB5500, 0x8AA6D502, 0x1452DA00, 0x8252BA06,  // 2021
    0x0DA93B00, 0x18B49B00, 0x85749B05, 0x11B54D00, 0x1CD6A900,
    0x8835AA03, 0x13A5B500, 0x81A5750B, 0x0B52B600, 0x16693700,  // 2031
    0x84E92F06, 0x10F49700, 0x1A754B00, 0x876D5205, 0x112D6900,
    0x1D95B500, 0x8AA56D02, 0x15D26E00, 0x82D25E07, 0x0EE92E00,  // 2041
    0x19EA9600, 0x86DA9505, 0x105B4A00, 0x1CAB6900, 0x882AD803,
};

// Index 0 is empty, so a month number indexes directly.
const char* const MonthTitles[13] = {"", "正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "冬", "腊"};

namespace {

bool InTable(int year) { return year >= kFirstTableYear && year <= kLastTableYear; }

// The lunar months that the table row of a year describes: the sixteen
// months from the one holding 1 January on, their numbers (a leap month
// negative) and lengths.
struct YearMonths {
  int number[16];
  int length[16];
  int firstDay;  // lunar day of 1 January
};

// As read here: the top byte gives the lunar day of 1 January, and in its high bit whether that
// month is the twelfth or the eleventh. The next sixteen bits give the month lengths in order, a
// set bit meaning 30 days. The low byte gives the leap month's number.
YearMonths MonthsOf(int year) {
  const std::uint32_t row = CalendarYearTable[year - kFirstTableYear];
  const unsigned b0 = row >> 24;
  const unsigned mask = (row >> 8) & 0xFFFF;
  const int leap = static_cast<int>(row & 0xFF);
  YearMonths ym{};
  ym.firstDay = static_cast<int>(b0 & 0x7F);
  ym.number[0] = (b0 & 0x80) ? 12 : 11;
  for (int k = 0; k < 16; ++k) {
    ym.length[k] = (mask >> (15 - k)) & 1 ? 30 : 29;
    if (k == 15) break;
    const int m = ym.number[k];
    int next;
    // With leap month 4 the numbers run 3, 4, -4, 5; a low byte of 0 matches no month, since no
    // number is 0.
    if (m == leap)
      next = -leap;  // the leap month follows its ordinary namesake
    else if (m < 0)
      next = -m + 1;
    else
      next = m + 1;
    // Past 12 the count wraps to 1, also after a leap twelfth month: -12 gives 13, then 1.
    ym.number[k + 1] = next > 12 ? 1 : next;
  }
  return ym;
}

// Month 5 day 3 gives 503 and leap month 5 day 3 gives -503, leaving 0 for dates outside the
// table.
int Code(int month, int day) { return month > 0 ? month * 100 + day : month * 100 - day; }

// The lunar month number of a code: negative for a leap month, 0 outside
// the table.
int MonthOfCode(int code) { return code / 100; }
int DayOfCode(int code) { return std::abs(code) % 100; }

std::string MonthTitleOf(int code) {
  const int m = MonthOfCode(code);
  if (m > 0 && m <= 12) return std::string(MonthTitles[m]) + "月";
  // A leap month's title is 闰 plus the month's name, without 月.
  if (m < 0 && m >= -12) return std::string("闰") + MonthTitles[-m];
  return std::string();
}

}  // namespace

int DayOfYear(platform::DateValue date) {
  const platform::Ymd ymd = platform::DecodeDate(date);
  int days = ymd.day;
  // 1 March of a leap year gives 31 + 29 + 1 = 61.
  for (int m = 1; m < ymd.month; ++m) days += platform::DaysInMonth(ymd.year, m);
  return days;
}

int DaysInMonth(platform::DateValue date) {
  const platform::Ymd ymd = platform::DecodeDate(date);
  return platform::DaysInMonth(ymd.year, ymd.month);
}

platform::DateValue ClampedDate(int year, int month, int day) {
  const int last = platform::DaysInMonth(year, month);
  // Day 30 of February 2023 becomes 28, and day 0 becomes 1.
  if (day > last) day = last;
  if (day < 1) day = 1;
  return platform::EncodeDate(year, month, day);
}

int LunarCode(platform::DateValue date) {
  const platform::Ymd ymd = platform::DecodeDate(date);
  if (!InTable(ymd.year)) return 0;
  const YearMonths ym = MonthsOf(ymd.year);
  // With 1 January on lunar day 20 of a 29-day month, acc is 9: days 0-9 of the year fall on lunar
  // days 20-29, and day 10 is day 1 of the next month.
  const int doy = DayOfYear(date) - 1;
  int acc = ym.length[0] - ym.firstDay;
  // The check of 31 December recurses one level only: its day of the year is far beyond acc, which
  // is at most 30.
  if (doy <= acc) {
    int month = ym.number[0];
    // A year that opens in a leap month: the row cannot say so, the last
    // day of the year before does.
    if (ymd.year > kFirstTableYear && LunarCode(platform::EncodeDate(ymd.year - 1, 12, 31)) < 0)
      month = -month;
    return Code(month, ym.firstDay + doy);
  }
  // Each step adds a whole month to acc, leaving the lunar day as the remainder; the walk stops at
  // the sixteenth month.
  int i = 1;
  while (i < 15 && doy > acc + ym.length[i]) acc += ym.length[i++];
  return Code(ym.number[i], doy - acc);
}

std::string LunarMonthTitle(platform::DateValue date) { return MonthTitleOf(LunarCode(date)); }

std::string LunarDayTitle(platform::DateValue date) {
  const int code = LunarCode(date);
  if (code == 0) return std::string();
  return LunarDayName(DayOfCode(code));
}

std::string LunarFestival(platform::DateValue date) {
  const int code = LunarCode(date);
  if (code == 0) return std::string();
  // An ordinary month only: a leap month has the title 闰五, not 五月.
  const int m = MonthOfCode(code);
  switch (DayOfCode(code)) {
    case 1:
      return m == 1 ? "春节" : "";
    case 5:
      return m == 5 ? "端午节" : "";
    case 7:
      return m == 7 ? "七夕节" : "";
    case 8:
      return m == 12 ? "腊八节" : "";
    case 9:
      return m == 9 ? "重阳节" : "";
    case 15:
      return m == 8 ? "中秋节" : m == 1 ? "元宵节" : "";
    default:
      break;
  }
  // The eve: the last day before the first month.
  const int next = LunarCode(date + 1);
  return MonthOfCode(next) == 1 && m != 1 ? "除夕" : "";
}

std::string SolarTermTitle(platform::DateValue date) {
  const platform::Ymd ymd = platform::DecodeDate(date);
  if (!InTable(ymd.year)) return std::string();
  const std::uint8_t byte = TermDayTable[ymd.year - kFirstTableYear][ymd.month - 1];
  // Before the 15th, the high nibble counts back from 15; from the 15th, the low nibble counts
  // forward. A high nibble of 9 puts the month's first term on day 6.
  const int termDay = ymd.day < 15 ? 15 - (byte >> 4) : 15 + (byte & 0x0F);
  if (ymd.day != termDay) return std::string();
  // Terms 2M - 1 and 2M of the year (counted from 1) fall in month M.
  return SolarTerms[ymd.day <= 15 ? 2 * ymd.month - 2 : 2 * ymd.month - 1].name;
}

std::string PublicHoliday(int day, platform::DateValue date) {
  const platform::Ymd ymd = platform::DecodeDate(date);
  // Only the year and month of `date` are used, with `day` checked against that month's length.
  if (day < 1 || day > platform::DaysInMonth(ymd.year, ymd.month)) return std::string();
  // week is 0 for days 1-7 and 1 for days 8-14, so week 1 on a Sunday is the second Sunday and
  // week 3 on a Thursday the fourth Thursday; the constants take Sunday as 1.
  const int week = (day - 1) / 7;
  const int weekday = platform::DayOfWeek(platform::EncodeDate(ymd.year, ymd.month, day));
  constexpr int kSunday = 1, kThursday = 5;
  switch (ymd.month) {
    case 1:
      if (day == 1) return "元旦节";
      break;
    case 2:
      if (day == 14) return "情人节";
      break;
    case 3:
      if (day == 8) return "妇女节";
      break;
    case 4:
      if (day == 1) return "愚人节";
      break;
    case 5:
      if (day == 1) return "劳动节";
      if (day == 4) return "青年节";
      if (weekday == kSunday && week == 1) return "母亲节";
      break;
    case 6:
      if (day == 1) return "儿童节";
      if (weekday == kSunday && week == 2) return "父亲节";
      break;
    case 7:
      if (day == 1) return "建党节";
      break;
    case 8:
      if (day == 1) return "建军节";
      break;
    case 9:
      if (day == 10) return "教师节";
      break;
    case 10:
      if (day == 1) return "国庆节";
      if (day == 6) return "老人节";
      if (day == 31) return "万圣节";
      break;
    case 11:
      if (day == 8) return "记者日";
      if (weekday == kThursday && week == 3) return "感恩节";
      break;
    case 12:
      if (day == 25) return "圣诞节";
      break;
    default:
      break;
  }
  return std::string();
}

std::string YearAnimal(platform::DateValue date) {
  const platform::Ymd ymd = platform::DecodeDate(date);
  // The double modulo keeps r in 0-11 for earlier years too: 1971 gives 11.
  int r = ((ymd.year - 1972) % 12 + 12) % 12;
  if (ymd.month <= 9) {
    // Still in the eleventh or twelfth lunar month (冬月, 腊月, a leap one
    // included): the lunar year has not turned yet.
    const int m = std::abs(MonthOfCode(LunarCode(date)));
    // Adding 11 steps back one year: a 1973 date still in the twelfth lunar month goes from r 1 to
    // 0.
    if (m == 11 || m == 12) r = (r + 11) % 12;
  }
  return std::string(Branches[r]) + Animals[r];  // 子鼠 for 1972
}

std::string SignOfDay(int day, platform::DateValue date) {
  // The first day of the sign that begins in each month; the days before it
  // belong to the sign that began the month before.
  struct Start {
    int day;
    const char* sign;
  };
  static const Start kStarts[12] = {{20, "水瓶座"}, {19, "双鱼座"}, {21, "白羊座"}, {20, "金牛座"},
                                    {21, "双子座"}, {22, "巨蟹座"}, {23, "狮子座"}, {23, "处女座"},
                                    {23, "天秤座"}, {24, "天蝎座"}, {22, "射手座"}, {22, "摩羯座"}};
  const int month = platform::DecodeDate(date).month;
  if (month < 1 || month > 12) return std::string();
  if (day >= kStarts[month - 1].day) return kStarts[month - 1].sign;
  // (month + 10) % 12 is the previous month's entry: on 5 January it is December's, 摩羯座.
  return kStarts[(month + 10) % 12].sign;
}

}  // namespace calendar

/*
 * Converts between solar day numbers and lunar dates by walking year and month lengths decoded
 * from the lunar year words. SolarToLunar subtracts whole years from 31 January 1900 and then
 * whole months, taking the leap month straight after its namesake. LunarToSolar adds the same
 * lengths to an anchor at lunar 2000. Term instants come from a fixed tropical year plus minute
 * offsets for each term. The name functions join GBK pieces from the tables.
 */
#include "calendar/lunar.h"

#include <bit>
#include <cmath>
#include <limits>

namespace calendar {

// clang-format off
const std::uint16_t LunarYearTable[kLastLunarYear - kFirstLunarYear + 1] = {
    0x4BD8, 0x4AE0, 0xA570, 0x54D5, 0xD260, 0xD950, 0x5554, 0x56AF, 0x9AD0, 0x55D2,  // 1900
    0x4AE0, 0xA5B6, 0xA4D0, 0xD250, 0xD295, 0xB54F, 0xD6A0, 0xADA2, 0x95B0, 0x4977,  // 1910
    0x497F, 0xA4B0, 0xB4B5, 0x6A50, 0x6D40, 0xAB54, 0x2B6F, 0x9570, 0x52F2, 0x4970,  // 1920
    0x6566, 0xD4A0, 0xEA50, 0x6A95, 0x5ADF, 0x2B60, 0x86E3, 0x92EF, 0xC8D7, 0xC95F,  // 1930
    0xD4A0, 0xD8A6, 0xB55F, 0x56A0, 0xA5B4, 0x25DF, 0x92D0, 0xD2B2, 0xA950, 0xB557,  // 1940
    0x6CA0, 0xB550, 0x5355, 0x4DAF, 0xA5B0, 0x4573, 0x52BF, 0xA9A8, 0xE950, 0x6AA0,  // 1950
    0xAEA6, 0xAB50, 0x4B60, 0xAAE4, 0xA570, 0x5260, 0xF263, 0xD950, 0x5B57, 0x56A0,  // 1960
    0x96D0, 0x4DD5, 0x4AD0, 0xA4D0, 0xD4D4, 0xD250, 0xD558, 0xB540, 0xB6A0, 0x95A6,  // 1970
    0x95BF, 0x49B0, 0xA974, 0xA4B0, 0xB27A, 0x6A50, 0x6D40, 0xAF46, 0xAB60, 0x9570,  // 1980
    0x4AF5, 0x4970, 0x64B0, 0x74A3, 0xEA50, 0x6B58, 0x5AC0, 0xAB60, 0x96D5, 0x92E0,  // 1990
    0xC960, 0xD954, 0xD4A0, 0xDA50, 0x7552, 0x56A0, 0xABB7, 0x25D0, 0x92D0, 0xCAB5,  // 2000
    0xA950, 0xB4A0, 0xBAA4, 0xAD50, 0x55D9, 0x4BA0, 0xA5B0, 0x5176, 0x52BF, 0xA930,  // 2010
    0x7954, 0x6AA0, 0xAD50, 0x5B52, 0x4B60, 0xA6E6, 0xA4E0, 0xD260, 0xEA65, 0xD530,  // 2020
    0x5AA0, 0x76A3, 0x96D0, 0x4AFB, 0x4AD0, 0xA4D0, 0xD0B6, 0xD25F, 0xD520, 0xDD45,  // 2030
    0xB5A0, 0x56D0, 0x55B2, 0x49B0, 0xA577, 0xA4B0, 0xAA50, 0xB255, 0x6D2F, 0xADA0,  // 2040
    0x4B63, 0x937F, 0x49F8, 0x4970, 0x64B0, 0x68A6, 0xEA5F, 0x6B20, 0xA6C4, 0xAAEF,  // 2050
    0x92E0, 0xD2E3, 0xC960, 0xD557, 0xD4A0, 0xDA50, 0x5D55, 0x56A0, 0xA6D0, 0x55D4,  // 2060
    0x52D0, 0xA9B8, 0xA950, 0xB4A0, 0xB6A6, 0xAD50, 0x55A0, 0xABA4, 0xA5B0, 0x52B0,  // 2070
    0xB273, 0x6930, 0x7337, 0x6AA0, 0xAD50, 0x4B55, 0x4B6F, 0xA570, 0x54E4, 0xD260,  // 2080
    0xE968, 0xD520, 0xDAA0, 0x6AA6, 0x56DF, 0x4AE0, 0xA9D4, 0xA4D0, 0xD150, 0xF252,  // 2090
    0xD520,                                                                          // 2100
};

const char* const Animals[12] = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                 "马", "羊", "猴", "鸡", "狗", "猪"};
const char* const Digits[11] = {"日", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
const char* const DayPrefixes[3] = {"初", "十", "廿"};

const SolarTerm SolarTerms[24] = {
    {"小寒", 0},      {"大寒", 21208},  {"立春", 42467},  {"雨水", 63836},
    {"惊蛰", 85337},  {"春分", 107014}, {"清明", 128867}, {"谷雨", 150921},
    {"立夏", 173149}, {"小满", 195551}, {"芒种", 218072}, {"夏至", 240693},
    {"小暑", 263343}, {"大暑", 285989}, {"立秋", 308563}, {"处暑", 331033},
    {"白露", 353350}, {"秋分", 375494}, {"寒露", 397447}, {"霜降", 419210},
    {"立冬", 440795}, {"小雪", 462224}, {"大雪", 483532}, {"冬至", 504758},
};
// clang-format on

namespace {

bool InTable(int y) { return y >= kFirstLunarYear && y <= kLastLunarYear; }

unsigned Word(int y) { return LunarYearTable[y - kFirstLunarYear]; }

// Non-negative remainder and the matching floor quotient.
long long FloorDiv(long long a, long long n) { return a / n - (a % n != 0 && (a < 0) != (n < 0)); }
int Mod(long long a, int n) { return static_cast<int>(((a % n) + n) % n); }

// Lunar year 2000 begins on 5 February 2000, the anchor of LunarToSolar.
constexpr int kLunar2000Day = 36561;
// 1 January 0001: the answer for a lunar date that cannot be placed.
constexpr int kNoSolarDay = -693593;

// Term instants: 6 January 1900 02:05:00 (day 7) plus whole milliseconds.
constexpr long long kMsPerDay = 86400000LL;
constexpr long long kTermOriginMs = 7 * kMsPerDay + (2 * 60 + 5) * 60000LL;
// This is about 365.2422 days; each year after 1900 moves every term by this amount.
constexpr double kTropicalYearMs = 31556925974.7;

// Milliseconds from day 0 to term n of year y, n already in 0-23, rounded to
// the nearest millisecond with ties to even (the default rounding mode).
double TermMs(long long y, int n) {
  // The two offsets are rounded together once. The origin is a whole number of milliseconds, so
  // the result stays a whole millisecond.
  const double ms = std::nearbyint(static_cast<double>(y - 1900) * kTropicalYearMs +
                                   SolarTerms[n].minutes * 60000.0);
  return static_cast<double>(kTermOriginMs) + ms;
}

void NormaliseTerm(int y, int n, long long& year, int& term) {
  // A term outside 0-23 carries into the year: n = 24 gives year y + 1 and term 0; n = -1 gives
  // FloorDiv -1 and Mod 23, which is term 23 of y - 1.
  year = static_cast<long long>(y) + FloorDiv(n, 24);
  term = Mod(n, 24);
}

// Whole-millisecond values up to 2^53 are exact in a double; beyond that the
// year lies millions of years away and only the double result is given.
constexpr double kExactMs = 9007199254740992.0;

}  // namespace

int LeapMonth(int y) {
  if (!InTable(y)) return 0;
  const int nibble = static_cast<int>(Word(y) & 0xF);
  return nibble == 0xF ? 0 : nibble;
}

int LeapMonthDays(int y) {
  if (LeapMonth(y) == 0) return 0;
  // The following year's word is read only for a leap year; 2100 has no leap
  // month, so this never reads past the table.
  if (!InTable(y + 1)) return 29;
  return (Word(y + 1) & 0xF) == 0xF ? 30 : 29;
}

int MonthDays(int y, int m) {
  if (!InTable(y) || m > 12) return 0;
  // Month 1 is bit 15 and each later month is one bit lower, down to bit 4 for month 12; m of 0 or
  // below also reads bit 15.
  const int bit = m < 2 ? 15 : 16 - m;
  return (Word(y) >> bit) & 1 ? 30 : 29;
}

int YearDays(int y) {
  if (!InTable(y)) return 0;
  // 348 is twelve 29-day months, and each set month bit adds one day. For example, seven set bits
  // plus a 29-day leap month give 348 + 7 + 29 = 384.
  return 348 + std::popcount(Word(y) & 0xFFF0u) + LeapMonthDays(y);
}

LunarDate SolarToLunar(platform::DateValue date) {
  // Written so that a NaN also falls out.
  if (!(date >= kFirstLunarDay && date < kEndLunarDay)) return LunarDate{};
  int offset = platform::DatePart(date) - kFirstLunarDay;

  int y = kFirstLunarYear;
  int n = 0;
  // Each pass subtracts a whole year and stops once offset reaches 0 or goes negative. A negative
  // offset means one year too many was taken, so the next step adds it back.
  while (offset > 0 && y <= kLastLunarYear) {
    n = YearDays(y);
    ++y;
    offset -= n;
  }
  if (offset < 0) {
    offset += n;
    --y;
  }
  if (!InTable(y)) return LunarDate{};

  const int leap = LeapMonth(y);
  bool isLeap = false;
  int m = 0;
  // After the ordinary month whose number equals the leap month, the leap month is subtracted too,
  // and landing inside it sets isLeap. n always holds the last length subtracted, so that it can
  // be added back.
  while (offset >= 0 && m < 12) {
    ++m;
    n = MonthDays(y, m);
    offset -= n;
    if (offset >= 0 && m == leap) {
      n = LeapMonthDays(y);
      offset -= n;
      if (offset < 0) isLeap = true;
    }
  }
  // Example: offset 0 in a 30-day month 1 gives -30 and then 0 again, which is day 1 of month 1.
  if (offset < 0) offset += n;
  return LunarDate{y, m, offset + 1, isLeap};
}

bool IsValidLunarDate(const LunarDate& date) {
  if (date.year > 2099 || date.year < 1901) return false;
  if (date.month < 1 || date.month > 12) return false;
  if (date.day < 1 || date.day > 30) return false;
  if (date.isLeap) return date.month == LeapMonth(date.year) && LeapMonthDays(date.year) >= date.day;
  return MonthDays(date.year, date.month) >= date.day;
}

platform::DateValue NoSolarDate() { return kNoSolarDay; }

platform::DateValue LunarToSolar(const LunarDate& date) {
  if (!IsValidLunarDate(date)) return kNoSolarDay;
  const int y = date.year;
  const int m = date.month;
  const int leap = LeapMonth(y);

  // Months before m, the leap month counted after its ordinary namesake.
  int days = 0;
  for (int i = 1; i < m; ++i) {
    days += MonthDays(y, i);
    if (i == leap) days += LeapMonthDays(y);
  }
  days += date.day - 1;
  // A day in the leap month also passes the ordinary month of the same number, which the loop
  // above stopped before.
  if (m == leap && date.isLeap) days += MonthDays(y, m);

  // At most one of these loops runs. Lunar 2000 month 1 day 1 gives days 0, which is the anchor
  // day itself.
  for (int k = 2000; k < y; ++k) days += YearDays(k);
  for (int k = y; k < 2000; ++k) days -= YearDays(k);
  return kLunar2000Day + days;
}

platform::DateValue SolarTermInstant(int y, int n) {
  long long year;
  int term;
  NormaliseTerm(y, n, year, term);
  const double total = TermMs(year, term);
  // Past 2^53 the millisecond count is no longer exact, so the plain quotient is returned.
  if (std::fabs(total) >= kExactMs) return total / static_cast<double>(kMsPerDay);
  const long long ms = static_cast<long long>(total);
  // FloorDiv keeps the fraction non-negative before day 0: ms = -1 gives day -1 with fraction
  // 86399999/86400000.
  const long long day = FloorDiv(ms, kMsPerDay);
  return static_cast<double>(day) + static_cast<double>(ms - day * kMsPerDay) / kMsPerDay;
}

int SolarTermDay(int y, int n) {
  long long year;
  int term;
  NormaliseTerm(y, n, year, term);
  const double total = TermMs(year, term);
  double day;
  if (std::fabs(total) >= kExactMs) {
    day = std::floor(total / static_cast<double>(kMsPerDay));
  } else {
    day = static_cast<double>(FloorDiv(static_cast<long long>(total), kMsPerDay));
  }
  constexpr double kMin = std::numeric_limits<int>::min();
  constexpr double kMax = std::numeric_limits<int>::max();
  // Converting a double outside the int range is undefined, so the day is clamped first.
  return static_cast<int>(day < kMin ? kMin : day > kMax ? kMax : day);
}

std::string SolarTermOfDay(platform::DateValue date) {
  if (!platform::IsDateValue(date)) return std::string();
  const int day = platform::DatePart(date);
  const platform::Ymd ymd = platform::DecodeDate(day);
  // Month m holds terms 2(m - 1) and 2(m - 1) + 1; January gives terms 0 and 1.
  const int k = 2 * (ymd.month - 1);
  if (SolarTermDay(ymd.year, k) == day) return SolarTerms[k].name;
  if (SolarTermDay(ymd.year, k + 1) == day) return SolarTerms[k + 1].name;
  return std::string();
}

std::string CyclicYearName(int n) {
  // The animal shares the branch index. For example, n = 2000 - 1864 = 136 gives stem 6 and branch
  // 4, which is 庚辰(龙年).
  std::string name = Stems[Mod(n, 10)];
  name += Branches[Mod(n, 12)];
  name += "(";
  name += Animals[Mod(n, 12)];
  name += "年)";
  return name;
}

std::string LunarMonthName(int m, bool isLeap) {
  std::string name = isLeap ? "闰" : "";
  if (m >= 1 && m <= 10) {
    name += Digits[m];
  } else if (m == 11 || m == 12) {
    name += Digits[10];
    name += Digits[m - 10];
  }
  return name + "月";
}

std::string LunarDayName(int d) {
  if (d >= 1 && d <= 10) return std::string(DayPrefixes[0]) + Digits[d];
  if (d >= 11 && d <= 19) return std::string(DayPrefixes[1]) + Digits[d - 10];
  // 20 and 30 use a digit before 十 instead of a prefix.
  if (d == 20) return std::string(Digits[2]) + Digits[10];
  if (d >= 21 && d <= 29) return std::string(DayPrefixes[2]) + Digits[d - 20];
  if (d == 30) return std::string(Digits[3]) + Digits[10];
  return std::string();
}

std::string LunarDateText(const LunarDate& date) {
  if (date.IsNothing()) return std::string();
  // The cycle repeats every 60 years; reducing first keeps any year safe.
  const int n = Mod(static_cast<long long>(date.year) - 1864, 60);
  // 60 is a multiple of both 10 and 12, so reducing the year leaves the stem and the branch
  // unchanged.
  return CyclicYearName(n) + LunarMonthName(date.month, date.isLeap) + LunarDayName(date.day);
}

}  // namespace calendar

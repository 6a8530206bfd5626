#include "tools/almanac/almanac_days.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "calendar/lunar.h"
#include "platform/datetime.h"
#include "tools/astro/solar_terms.h"
#include "tools/astro/sun.h"

namespace almanac {
namespace {

constexpr int Mod(int a, int n) { return ((a % n) + n) % n; }

// Julian day (UT) of day 0 of the date value, and Beijing's offset.
constexpr double kDateValueEpoch = 2415018.5;
constexpr double kBeijingOffsetDays = 8.0 / 24.0;

int TermDayNumber(int year, int term) { return platform::DatePart(astro::TermInstant(year, term)); }

// The Beijing calendar day of an instant given as a Julian Ephemeris Day,
// rounded to the second as the term instants are.
int BeijingDay(double jde) {
  const double local = astro::UniversalFromEphemeris(jde) - kDateValueEpoch + kBeijingOffsetDays;
  return platform::DatePart(std::round(local * 86400.0) / 86400.0);
}

// The first day at or after `day` whose stem is `stem`.
int NextStemDay(int day, int stem) { return day + Mod(stem - StemOf(DayPillar(day)), 10); }

bool Contains(const std::vector<int>& sorted, int day) {
  return std::binary_search(sorted.begin(), sorted.end(), day);
}

}  // namespace

DayCalendar::DayCalendar(int firstYear, int lastYear) {
  if (firstYear < kFirstYear || lastYear > kLastYear || firstYear > lastYear)
    throw std::out_of_range("almanac: years outside 1901-2100");
  firstDay_ = platform::EncodeDate(firstYear, 1, 1);
  lastDay_ = platform::EncodeDate(lastYear, 12, 31);

  // A year's first days belong to the month opened by the previous year's
  // 大雪; its last days may need the next year's 小寒 and 立春.
  for (int y = firstYear - 1; y <= lastYear + 1; ++y) {
    for (int term = 1; term <= astro::kTermCount; ++term) {
      const TermDay t{TermDayNumber(y, term), y, term};
      (astro::IsJie(term) ? jie_ : zhong_).push_back(t);
      if (term % 6 == 0) turns_.push_back(t.day);          // 春分 6, 夏至 12, 秋分 18, 冬至 24
      if (term % 6 == 3) seasonStarts_.push_back(t.day);   // 立春 3, 立夏 9, 立秋 15, 立冬 21
    }
    // 土王用事: the earth rules from the moment the sun stands 18 degrees
    // short of each 立 term until that term.
    for (int term : {3, 9, 15, 21}) {
      const double li = astro::TermInstantJde(y, term);
      const double start = astro::SolarLongitudeInstant(astro::TermLongitude(term) - 18.0, li - 18.5);
      earthRule_.push_back({BeijingDay(start), TermDayNumber(y, term)});
    }
    // 伏: the third and fourth 庚 days from 夏至 open 初伏 and 中伏, the first
    // 庚 day from 立秋 opens 末伏.  社: the fifth 戊 day from 立春 and from
    // 立秋.  The term's own day counts when its stem is the one sought.
    const int xiaZhi = TermDayNumber(y, 12);
    const int liQiu = TermDayNumber(y, 15);
    const int liChun = TermDayNumber(y, 3);
    const int firstGeng = NextStemDay(xiaZhi, 6);
    fuShe_.push_back(firstGeng + 20);
    fuShe_.push_back(firstGeng + 30);
    fuShe_.push_back(NextStemDay(liQiu, 6));
    fuShe_.push_back(NextStemDay(liChun, 4) + 40);
    fuShe_.push_back(NextStemDay(liQiu, 4) + 40);
  }
  std::sort(turns_.begin(), turns_.end());
  std::sort(seasonStarts_.begin(), seasonStarts_.end());
  std::sort(fuShe_.begin(), fuShe_.end());
}

DayFacts DayCalendar::FactsOf(int day) const {
  if (day < firstDay_ || day > lastDay_) throw std::out_of_range("almanac: day outside the calendar's span");
  DayFacts f;
  f.pillar = DayPillar(day);

  auto latest = [day](const std::vector<TermDay>& terms) -> const TermDay& {
    auto it = std::upper_bound(terms.begin(), terms.end(), day,
                               [](int d, const TermDay& t) { return d < t.day; });
    return *(it - 1);  // the span starts a year early, so there is always one
  };
  const TermDay& jie = latest(jie_);
  f.month = jie.term == 1 ? 12 : (jie.term - 3) / 2 + 1;
  f.daysIntoMonth = day - jie.day + 1;
  f.jieYear = jie.term == 1 ? jie.year - 1 : jie.year;
  // The sun enters 子 at 大寒 (term 2) and moves back one branch at each
  // zhongqi: 亥 at 雨水, 戌 at 春分 … 丑 at 冬至.
  f.sunBranch = Mod(-(latest(zhong_).term / 2 - 1), 12);

  auto span = std::upper_bound(earthRule_.begin(), earthRule_.end(), day,
                               [](int d, const Span& s) { return d < s.first; });
  f.earthRule = span != earthRule_.begin() && day < (span - 1)->end;
  f.equinoxOrSolstice = Contains(turns_, day);
  f.eveOfEquinoxOrSolstice = Contains(turns_, day + 1);
  f.eveOfSeasonStart = Contains(seasonStarts_, day + 1);
  f.fuShe = Contains(fuShe_, day);

  const calendar::LunarDate lunar = calendar::SolarToLunar(day);
  if (lunar.IsNothing()) throw std::out_of_range("almanac: day outside the lunar table");
  f.lunarYear = lunar.year;
  f.lunarLeap = lunar.isLeap;
  f.lunarMonth = lunar.month;
  f.lunarDay = lunar.day;
  f.lunarMonthDays =
      lunar.isLeap ? calendar::LeapMonthDays(lunar.year) : calendar::MonthDays(lunar.year, lunar.month);
  return f;
}

}  // namespace almanac

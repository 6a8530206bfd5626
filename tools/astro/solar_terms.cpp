#include "tools/astro/solar_terms.h"

#include <cmath>
#include <stdexcept>

#include "platform/gbk.h"
#include "tools/astro/sun.h"

namespace astro {
namespace {

constexpr std::string_view kNames[kTermCount] = {
    "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨",
    "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑",
    "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至",
};

// Julian day (UT) of 1899-12-30 0:00, day 0 of the date value.
constexpr double kDateValueEpoch = 2415018.5;
constexpr double kBeijingOffsetDays = 8.0 / 24.0;

}  // namespace

std::string_view TermName(int term) {
  if (term < 1 || term > kTermCount) return {};
  return kNames[term - 1];
}

int TermOfName(std::string_view name) {
  for (int i = 0; i < kTermCount; ++i)
    if (kNames[i] == name) return i + 1;
  return 0;
}

double TermInstantJde(int year, int term) {
  if (term < 1 || term > kTermCount) throw std::out_of_range("solar term number out of range");
  if (year < 1 || year > 9999) throw std::out_of_range("year of a solar term out of range");
  // Terms are about 15.2 days apart; 小寒 comes near 5 January.  The guess
  // is within a few days of the answer, well inside the search's reach.
  const double guess = JulianDayOfDate(year, 1, 5) + (term - 1) * (365.2422 / 24.0);
  return SolarLongitudeInstant(TermLongitude(term), guess);
}

platform::DateValue TermInstant(int year, int term) {
  const double jd = UniversalFromEphemeris(TermInstantJde(year, term));
  const double local = jd - kDateValueEpoch + kBeijingOffsetDays;
  return std::round(local * 86400.0) / 86400.0;
}

platform::Ymd TermDate(int year, int term) {
  return platform::DecodeDate(TermInstant(year, term));
}

unsigned char TermDayByte(int year, int month) {
  if (month < 1 || month > 12) return 0;
  const int first = TermDate(year, 2 * month - 1).day;
  const int second = TermDate(year, 2 * month).day;
  return static_cast<unsigned char>(((15 - first) << 4) | (second - 15));
}

void WriteTermTable(std::ostream& out, int from, int to, bool all) {
  out << "# Solar-term instants in Beijing time (UTC+8), written by zorvath_jq.\n"
         "# YearA is the calendar year of the instant; January's term belongs to\n"
         "# the year it falls in.\n"
         "YearA:int\tJQ:text\tSJ:datetime\n";
  for (int y = from; y <= to; ++y) {
    for (int term = 1; term <= kTermCount; ++term) {
      if (!all && !IsJie(term)) continue;
      out << y << '\t' << gbk::ToUtf8(TermName(term)) << '\t'
          << platform::FormatDateTime(TermInstant(y, term)) << '\n';
    }
  }
}

}  // namespace astro

/*
 * Finds each solar-term instant by seeding a Newton search of the Sun's apparent longitude with a
 * guess taken from the term's number. The result, in ephemeris time, is then turned into Universal
 * Time and a Beijing date value. TermDate and TermDayByte build on TermInstant, and WriteTermTable
 * prints the instants as the TSV source of table JQ. Term names come from the calendar's own term
 * table, which runs 小寒 first, the same order as the term numbers.
 */
#include "tools/astro/solar_terms.h"

#include <cmath>
#include <stdexcept>

#include "calendar/lunar.h"
#include "platform/gbk.h"
#include "tools/astro/sun.h"

namespace astro {
namespace {

// Julian day (UT) of 1899-12-30 0:00, day 0 of the date value.
constexpr double kDateValueEpoch = 2415018.5;
// Beijing time is UTC+8, so a third of a day is added to the Universal Time.
constexpr double kBeijingOffsetDays = 8.0 / 24.0;

}  // namespace

std::string_view TermName(int term) {
  // Any number outside 1-24 gives an empty view rather than an index out of the table.
  if (term < 1 || term > kTermCount) return {};
  return calendar::SolarTerms[term - 1].name;  // the calendar's table, 小寒 first
}

// A linear search of the 24 names; a name that matches none gives 0.
int TermOfName(std::string_view name) {
  for (int i = 0; i < kTermCount; ++i)
    if (calendar::SolarTerms[i].name == name) return i + 1;
  return 0;
}

double TermInstantJde(int year, int term) {
  if (term < 1 || term > kTermCount) throw std::out_of_range("solar term number out of range");
  if (year < platform::kFirstYear || year > platform::kLastYear) throw std::out_of_range("year of a solar term out of range");
  // Terms are about 15.2 days apart; 小寒 comes near 5 January.  The guess
  // is within a few days of the answer, well inside the search's reach.
  const double guess = JulianDayOfDate(year, 1, 5) + (term - 1) * (365.2422 / 24.0);
  return SolarLongitudeInstant(TermLongitude(term), guess);
}

platform::DateValue TermInstant(int year, int term) {
  const double jd = UniversalFromEphemeris(TermInstantJde(year, term));
  const double local = jd - kDateValueEpoch + kBeijingOffsetDays;
  // Rounds to whole seconds by scaling the day fraction to seconds, rounding, and scaling back.
  return std::round(local * 86400.0) / 86400.0;
}

platform::Ymd TermDate(int year, int term) {
  return platform::DecodeDate(TermInstant(year, term));
}

unsigned char TermDayByte(int year, int month) {
  if (month < 1 || month > 12) return 0;
  // Example: a month whose terms fall on the 5th and 20th gives (15-5)<<4 | (20-15) = 0xA5. Each
  // part fits its nibble only while the first term falls on days 0-15 past... that is, on days
  // 1-15, and the second on days 15-30.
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
      // Without `all`, only the odd (jie) terms are written. Within a year, term-number order is
      // time order.
      if (!all && !IsJie(term)) continue;
      // Names are kept in GBK, so they are converted for the UTF-8 source.
      out << y << '\t' << gbk::ToUtf8(TermName(term)) << '\t'
          << platform::FormatDateTime(TermInstant(y, term)) << '\n';
    }
  }
}

}  // namespace astro

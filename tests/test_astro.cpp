// Solar position and solar-term instants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/datetime.h"
#include "platform/gbk.h"
#include "tools/astro/solar_terms.h"
#include "tools/astro/sun.h"

namespace {

constexpr double kPi = std::numbers::pi;
// One second as a fraction of a day, so 60 * kSecond is a one-minute tolerance on date values.
constexpr double kSecond = 1.0 / 86400.0;

double Wrap2Pi(double x) {
  x = std::fmod(x, 2 * kPi);
  // fmod keeps the sign of x, so a negative remainder is moved up by one turn. For example,
  // -43.63484796 gives -5.93573612, then 0.34744919. Both sides are wrapped, so whole turns do not
  // count.
  return x < 0 ? x + 2 * kPi : x;
}

// Beijing date value of a UTC date and time.
double BeijingFromUtc(int y, int mo, int d, int h, int mi) {
  // Beijing is UTC+8, that is 8/24 of a day added to the date value.
  return platform::EncodeDateTime(y, mo, d, h, mi, 0) + 8.0 / 24.0;
}

TEST(AstroSeries, EarthPositionMatchesWorkedValues) {
  // 1992 October 13.0 TT: L = -43.63484796 rad, B = -0.00000312 rad,
  // R = 0.99760775 AU from the same series.
  const astro::EarthPosition p = astro::HeliocentricEarth(2448908.5);
  EXPECT_NEAR(Wrap2Pi(p.longitude), Wrap2Pi(-43.63484796), 2e-8);
  EXPECT_NEAR(p.latitude, -0.00000312, 2e-8);
  EXPECT_NEAR(p.radius, 0.99760775, 2e-8);
}

TEST(AstroSeries, ApparentLongitudeOfTheSameMoment) {
  // Geometric 199.907347° (FK5); with nutation +15.908" and aberration
  // -20.539" the apparent longitude is 199°54'21.818".
  EXPECT_NEAR(astro::GeometricSun(2448908.5).longitude, 199.907347, 1e-6);
  EXPECT_NEAR(astro::ApparentSolarLongitude(2448908.5), 199 + 54 / 60.0 + 21.818 / 3600,
              0.01 / 3600);
}

TEST(AstroNutation, LongitudeTermOnKnownDate) {
  // 1987 April 10, 0h TT: -3.788".
  EXPECT_NEAR(astro::NutationInLongitude(2446895.5) * 3600, -3.788, 0.001);
}

TEST(AstroDeltaT, ValuesAndJoins) {
  EXPECT_NEAR(astro::DeltaTSeconds(1900.0), -2.79, 0.01);
  EXPECT_NEAR(astro::DeltaTSeconds(1950.0), 29.07, 0.01);
  EXPECT_NEAR(astro::DeltaTSeconds(2000.0), 63.86, 0.01);
  EXPECT_NEAR(astro::DeltaTSeconds(2024.0), 69.2, 1.0);
  // The pieces meet: no jump of more than half a second where one
  // formula hands over to the next.
  for (double y : {1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2025.0, 2050.0,
                   2150.0}) {
    SCOPED_TRACE(y);
    // Comparing one nanoyear before each boundary with the boundary itself measures the step where
    // one formula hands over to the next.
    EXPECT_NEAR(astro::DeltaTSeconds(y - 1e-9), astro::DeltaTSeconds(y), 0.5);
  }
  // Forward and back between the time scales.
  const double jd = 2460000.25;
  // A round trip through both conversions must come back within a millisecond.
  EXPECT_NEAR(astro::UniversalFromEphemeris(astro::EphemerisFromUniversal(jd)), jd, 1e-3 * kSecond);
}

TEST(AstroTerms, InstantsAgreeWithPublishedTimes) {
  // Published instants, to the minute.
  struct Case {
    int year, term;
    double beijing;
  } cases[] = {
      // The twelve jie terms of 2024, Beijing time.
      {2024, 1, platform::EncodeDateTime(2024, 1, 6, 4, 49, 0)},
      {2024, 3, platform::EncodeDateTime(2024, 2, 4, 16, 27, 0)},
      {2024, 5, platform::EncodeDateTime(2024, 3, 5, 10, 23, 0)},
      {2024, 7, platform::EncodeDateTime(2024, 4, 4, 15, 2, 0)},
      {2024, 9, platform::EncodeDateTime(2024, 5, 5, 8, 10, 0)},
      {2024, 11, platform::EncodeDateTime(2024, 6, 5, 12, 10, 0)},
      {2024, 13, platform::EncodeDateTime(2024, 7, 6, 22, 20, 0)},
      {2024, 15, platform::EncodeDateTime(2024, 8, 7, 8, 9, 0)},
      {2024, 17, platform::EncodeDateTime(2024, 9, 7, 11, 11, 0)},
      {2024, 19, platform::EncodeDateTime(2024, 10, 8, 3, 0, 0)},
      {2024, 21, platform::EncodeDateTime(2024, 11, 7, 6, 20, 0)},
      {2024, 23, platform::EncodeDateTime(2024, 12, 6, 23, 17, 0)},
      {1990, 3, platform::EncodeDateTime(1990, 2, 4, 10, 14, 0)},    // 立春
      {2000, 6, BeijingFromUtc(2000, 3, 20, 7, 35)},                 // 春分
      {2000, 12, BeijingFromUtc(2000, 6, 21, 1, 48)},                // 夏至
      {2000, 18, BeijingFromUtc(2000, 9, 22, 17, 27)},               // 秋分
      {2000, 24, BeijingFromUtc(2000, 12, 21, 13, 37)},              // 冬至
      {2020, 6, BeijingFromUtc(2020, 3, 20, 3, 50)},
      {2020, 24, BeijingFromUtc(2020, 12, 21, 10, 2)},
      {2024, 6, BeijingFromUtc(2024, 3, 20, 3, 6)},
      {2024, 12, BeijingFromUtc(2024, 6, 20, 20, 51)},
      {2024, 18, BeijingFromUtc(2024, 9, 22, 12, 44)},
      {2024, 24, BeijingFromUtc(2024, 12, 21, 9, 20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + " term " + std::to_string(c.term));
    // Every instant, whether given in Beijing or UTC, must land within one minute.
    EXPECT_NEAR(astro::TermInstant(c.year, c.term), c.beijing, 60 * kSecond);
  }
  // 1962 June solstice from the full planetary theory: 21 June, 21:24:42 TT.
  EXPECT_NEAR(astro::TermInstantJde(1962, 12), astro::JulianDayOfDate(1962, 6, 21) + (21 * 3600 + 24 * 60 + 42) * kSecond,
              10 * kSecond);
}

TEST(AstroTerms, EveryTermOf1900To2100IsFoundInItsPlace) {
  // previous carries over from one year to the next, so the gap from a year's term 24 to the next
  // year's term 1 is checked too. Zero marks the first term, which has no gap.
  double previous = 0;
  for (int y = 1900; y <= 2100; ++y) {
    for (int term = 1; term <= astro::kTermCount; ++term) {
      const double jde = astro::TermInstantJde(y, term);
      const double lon = astro::ApparentSolarLongitude(jde);
      double miss = std::fabs(lon - astro::TermLongitude(term));
      // Near 0°, for term 6, the longitude may read just under 360. Taking the shorter way round
      // turns 359.9999999 into a miss of 1e-7.
      miss = std::min(miss, 360 - miss);
      ASSERT_LT(miss, 1e-6) << y << " term " << term;
      const platform::Ymd d = astro::TermDate(y, term);
      ASSERT_EQ(d.year, y) << term;
      // Two terms per month: terms 1 and 2 fall in January, and term 5 gives (5+1)/2 = 3, March.
      ASSERT_EQ(d.month, (term + 1) / 2) << y << " term " << term;
      // Jie terms fall on days 3-9, the others on days 18-24.
      if (astro::IsJie(term)) {
        ASSERT_TRUE(d.day >= 3 && d.day <= 9) << y << " term " << term << " day " << d.day;
      } else {
        ASSERT_TRUE(d.day >= 18 && d.day <= 24) << y << " term " << term << " day " << d.day;
      }
      const double t = astro::TermInstant(y, term);
      if (previous != 0) {
        ASSERT_GT(t - previous, 14.0) << y << " term " << term;
        ASSERT_LT(t - previous, 16.0) << y << " term " << term;
      }
      previous = t;
    }
  }
}

TEST(AstroTerms, TermDayTableRows) {
  struct Row {
    int year;
    unsigned char bytes[12];
  } rows[] = {
      {1901, {0x96, 0xB4, 0x96, 0xA6, 0x97, 0x97, 0x78, 0x79, 0x79, 0x69, 0x78, 0x77}},
      {2024, {0x95, 0xB4, 0xA5, 0xB4, 0xA5, 0xA6, 0x97, 0x87, 0x87, 0x78, 0x87, 0x96}},
      // 白露 2050 falls at 18:00 on 7 September (0x88); a byte of 0x78 would
      // put it a day late.
      {2050, {0xA5, 0xC3, 0xA5, 0xB5, 0xA6, 0xA6, 0x87, 0x88, 0x88, 0x78, 0x87, 0x87}},
  };
  for (const Row& r : rows)
    for (int m = 1; m <= 12; ++m)
      EXPECT_EQ(astro::TermDayByte(r.year, m), r.bytes[m - 1]) << r.year << "-" << m;
  // The existing note is checked against the instant itself, within five minutes.
  const platform::DateValue bailu2050 = astro::TermInstant(2050, 17);
  EXPECT_NEAR(bailu2050, platform::EncodeDateTime(2050, 9, 7, 18, 0, 0), 5 * 60 * kSecond);
  // Months 0 and 13 give a byte of 0. Terms 0 and 25, and year 0, throw out_of_range instead.
  EXPECT_EQ(astro::TermDayByte(2024, 0), 0);
  EXPECT_THROW(astro::TermInstant(2024, 0), std::out_of_range);
  EXPECT_THROW(astro::TermDate(2024, 25), std::out_of_range);
  EXPECT_THROW(astro::TermInstant(0, 1), std::out_of_range);
  EXPECT_EQ(astro::TermDayByte(2024, 13), 0);
}

TEST(AstroTerms, Names) {
  EXPECT_EQ(astro::TermName(1), "小寒");
  EXPECT_EQ(astro::TermName(3), "立春");
  EXPECT_EQ(astro::TermName(24), "冬至");
  EXPECT_EQ(astro::TermName(0), "");
  EXPECT_EQ(astro::TermName(25), "");
  for (int t = 1; t <= astro::kTermCount; ++t) EXPECT_EQ(astro::TermOfName(astro::TermName(t)), t);
  // Only whole names map back to a term; a prefix or an empty name gives 0.
  EXPECT_EQ(astro::TermOfName("立"), 0);
  EXPECT_EQ(astro::TermOfName(""), 0);
  // Terms three apart differ by 45°, so term 3 at 315° reaches 0° at term 6.
  EXPECT_EQ(astro::TermLongitude(3), 315.0);
  EXPECT_EQ(astro::TermLongitude(6), 0.0);
  EXPECT_TRUE(astro::IsJie(23));
  EXPECT_FALSE(astro::IsJie(24));
  EXPECT_FALSE(astro::IsJie(25));
}

TEST(AstroTable, SourceOfTableJq) {
  std::ostringstream out;
  astro::WriteTermTable(out, 2024, 2025, false);
  std::istringstream in(out.str());
  std::string line;
  std::vector<std::string> rows;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') rows.push_back(line);
  // With the last argument false, each year gives 12 rows, so two years give 24. rows[1] is 小寒 and
  // rows[2] is 立春, terms 1 and 3, and rows[13] starts 2025.
  ASSERT_EQ(rows.size(), 1u + 24u);
  EXPECT_EQ(rows[0], "YearA:int\tJQ:text\tSJ:datetime");
  // UTF-8 names; the instant to the second.
  EXPECT_EQ(rows[1].substr(0, 5 + 6 + 1), "2024\t" + gbk::ToUtf8("小寒") + "\t");
  // 5 bytes for "2024\t", 6 for a three-byte UTF-8 name of two characters, 1 for the tab, then 15
  // characters of the instant up to the tens of minutes.
  EXPECT_EQ(rows[2].substr(0, 5 + 6 + 1 + 15), "2024\t" + gbk::ToUtf8("立春") + "\t2024-02-04 16:2");
  EXPECT_EQ(rows[13].substr(0, 5), "2025\t");
  // Lines end with a bare newline; no carriage return is written.
  for (const std::string& r : rows) EXPECT_EQ(r.find('\r'), std::string::npos);

  std::ostringstream all;
  astro::WriteTermTable(all, 2024, 2024, true);
  // With true, terms such as 冬至 (term 24) are written as well.
  EXPECT_NE(all.str().find(gbk::ToUtf8("冬至")), std::string::npos);
}

}  // namespace

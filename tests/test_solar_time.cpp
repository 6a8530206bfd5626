// The equation of time against published values and against the precise
// solar position of the solar-term astronomy; the true solar time of a few
// places; China's summer time of 1986-1991 at its edges.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calendar/solar_time.h"
#include "platform/datetime.h"
#include "tools/astro/sun.h"

namespace {

using calendar::SummerTime;
constexpr double kMinute = 1.0 / 1440.0;

platform::DateValue At(int y, int m, int d, int h, int min) { return platform::EncodeDateTime(y, m, d, h, min, 0); }

double Radians(double deg) { return deg * std::numbers::pi / 180.0; }

// The equation of time from the apparent solar position (VSOP87 with
// nutation and aberration): the Sun's mean longitude minus its apparent
// right ascension, corrected for the nutation in longitude.
double PreciseEquationOfTime(platform::DateValue beijing) {
  const double jd = beijing - 8.0 / 24.0 + 2415018.5;
  const double jde = astro::EphemerisFromUniversal(jd);
  const double tau = (jde - astro::kJ2000) / 365250.0;
  const double l0 = 280.4664567 + 360007.6982779 * tau + 0.03032028 * tau * tau + tau * tau * tau / 49931.0;
  const double t = tau * 10.0;
  const double eps0 = 23.0 + 26.0 / 60.0 + 21.448 / 3600.0 - (46.8150 * t + 0.00059 * t * t) / 3600.0;
  const double omega = 125.04452 - 1934.136261 * t;
  const double eps = eps0 + 0.00256 * std::cos(Radians(omega));
  const double lambda = Radians(astro::ApparentSolarLongitude(jde));
  const double alpha = std::atan2(std::cos(Radians(eps)) * std::sin(lambda), std::cos(lambda)) * 180.0 / std::numbers::pi;
  double e = l0 - 0.0057183 - alpha + astro::NutationInLongitude(jde) * std::cos(Radians(eps));
  e = std::remainder(e, 360.0);
  return e * 4.0;
}

TEST(EquationOfTime, PublishedValues) {
  struct Case {
    platform::DateValue beijing;
    double minutes;  // published value
    const char* what;
  } cases[] = {
      // A worked example of the astronomical almanacs: 1992-10-13 0h TD, 13m 42.6s.
      {At(1992, 10, 13, 8, 0), 13.0 + 42.6 / 60, "1992-10-13"},
      // The yearly extremes: about +16m 25s in early November, -14m 13s in mid-February.
      {At(2024, 11, 3, 20, 0), 16.0 + 25.0 / 60, "early November"},
      {At(2024, 2, 11, 20, 0), -(14.0 + 13.0 / 60), "mid-February"},
  };
  for (const Case& c : cases) EXPECT_NEAR(calendar::EquationOfTimeMinutes(c.beijing), c.minutes, 0.5) << c.what;
  EXPECT_NEAR(calendar::EquationOfTimeMinutes(At(1992, 10, 13, 8, 0)), 13.0 + 42.6 / 60, 0.1);
}

TEST(EquationOfTime, StaysWithinSecondsOfThePreciseSolarPosition) {
  double worst = 0;
  for (platform::DateValue d = At(1900, 1, 1, 12, 0); d < At(2101, 1, 1, 0, 0); d += 5.3)
    worst = std::max(worst, std::fabs(calendar::EquationOfTimeMinutes(d) - PreciseEquationOfTime(d)));
  EXPECT_LT(worst * 60.0, 15.0) << "seconds";
}

TEST(TrueSolarTime, PlacesEastAndWestOfBeijingTime) {
  const platform::DateValue noon = At(1990, 5, 12, 12, 0);
  const double eot = calendar::EquationOfTimeMinutes(noon);
  EXPECT_NEAR(eot, 3.7, 0.2);  // mid-May: the Sun about 3.7 minutes ahead of the mean Sun
  struct Case {
    const char* place;
    double longitude;
    double offsetMinutes;  // of the local mean time from Beijing time
  } cases[] = {
      {"乌鲁木齐", 87.6, -129.6},  // about 2 h 10 min earlier
      {"北京", 116.4, -14.4},
      {"上海", 121.47, 5.88},
      {"120°", 120.0, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR((calendar::LocalMeanTime(noon, c.longitude) - noon) / kMinute, c.offsetMinutes, 1e-6) << c.place;
    EXPECT_NEAR((calendar::TrueSolarTime(noon, c.longitude) - noon) / kMinute, c.offsetMinutes + eot, 1e-6)
        << c.place;
  }
}

TEST(SummerTime, SixYearsFromTwoOClockToTwoOClock) {
  struct Case {
    platform::DateValue clock;
    SummerTime expected;
  } cases[] = {
      {At(1988, 7, 1, 10, 0), SummerTime::kSummer},
      {At(1988, 4, 10, 1, 59), SummerTime::kNone},
      {At(1988, 4, 10, 2, 0), SummerTime::kSkipped},  // the clock went from 2:00 to 3:00
      {At(1988, 4, 10, 2, 59), SummerTime::kSkipped},
      {At(1988, 4, 10, 3, 0), SummerTime::kSummer},
      {At(1988, 9, 11, 0, 59), SummerTime::kSummer},
      {At(1988, 9, 11, 1, 0), SummerTime::kTwice},  // 2:00 went back to 1:00
      {At(1988, 9, 11, 1, 59), SummerTime::kTwice},
      {At(1988, 9, 11, 2, 0), SummerTime::kNone},
      {At(1985, 7, 1, 10, 0), SummerTime::kNone},
      {At(1992, 7, 1, 10, 0), SummerTime::kNone},
  };
  for (const Case& c : cases)
    EXPECT_EQ(calendar::SummerTimeOf(c.clock), c.expected) << platform::FormatDateTime(c.clock);
  for (const calendar::SummerTimePeriod& p : calendar::SummerTimePeriods()) {
    EXPECT_EQ(calendar::SummerTimeOf(At(p.start.year, p.start.month, p.start.day, 1, 59)), SummerTime::kNone);
    EXPECT_EQ(calendar::SummerTimeOf(At(p.start.year, p.start.month, p.start.day, 3, 0)), SummerTime::kSummer);
    EXPECT_EQ(calendar::SummerTimeOf(At(p.end.year, p.end.month, p.end.day, 0, 59)), SummerTime::kSummer);
    EXPECT_EQ(calendar::SummerTimeOf(At(p.end.year, p.end.month, p.end.day, 2, 0)), SummerTime::kNone);
  }
  EXPECT_EQ(calendar::SummerTimePeriods().size(), 6u);
  EXPECT_NEAR((calendar::StandardTimeOf(At(1988, 7, 1, 10, 0)) - At(1988, 7, 1, 9, 0)) / kMinute, 0, 1e-6);
  EXPECT_EQ(calendar::StandardTimeOf(At(1992, 7, 1, 10, 0)), At(1992, 7, 1, 10, 0));
}

}  // namespace

/*
 * Shifts Beijing clock time to the local mean and true solar time of a longitude, and places a
 * clock time against China's 1986-1991 summer-time periods. Date values count days with a
 * fractional part, so every minute offset is a multiple of kMinute. TrueSolarTime adds
 * EquationOfTimeMinutes to LocalMeanTime, and StandardTimeOf takes an hour off whenever
 * SummerTimeOf reports any summer case.
 */
#include "calendar/solar_time.h"

#include <cmath>
#include <numbers>

namespace calendar {
namespace {

// One minute as a fraction of a day of 1440 minutes.
constexpr double kMinute = 1.0 / 1440.0;
// Julian day of day 0 of the date value (1899-12-30 00:00 UT).
constexpr double kJulianDayOfDay0 = 2415018.5;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

const SummerTimePeriod kPeriods[] = {
    {{1986, 5, 4}, {1986, 9, 14}},  {{1987, 4, 12}, {1987, 9, 13}}, {{1988, 4, 10}, {1988, 9, 11}},
    {{1989, 4, 16}, {1989, 9, 17}}, {{1990, 4, 15}, {1990, 9, 16}}, {{1991, 4, 14}, {1991, 9, 15}},
};

platform::DateValue At(const platform::Ymd& d, int hour) {
  return platform::EncodeDateTime(d.year, d.month, d.day, hour, 0, 0);
}

}  // namespace

double EquationOfTimeMinutes(platform::DateValue beijingTime) {
  // Julian centuries of Universal Time from J2000; the difference to
  // dynamical time (about a minute) moves the result by far less than a
  // second.
  const double t = (beijingTime - 8.0 / 24.0 + kJulianDayOfDay0 - 2451545.0) / 36525.0;
  // Only the mean longitude is reduced into 0-360 degrees; the sines and cosines below take the
  // unreduced anomaly directly.
  const double l0 = Radians(std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0));
  const double m = Radians(357.52911 + t * (35999.05029 - 0.0001537 * t));
  const double e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
  const double meanObliquity = 23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0;
  const double obliquity = Radians(meanObliquity + 0.00256 * std::cos(Radians(125.04 - 1934.136 * t)));
  const double y = std::pow(std::tan(obliquity / 2.0), 2);
  const double radians = y * std::sin(2 * l0) - 2 * e * std::sin(m) + 4 * e * y * std::sin(m) * std::cos(2 * l0) -
                         0.5 * y * y * std::sin(4 * l0) - 1.25 * e * e * std::sin(2 * m);
  // The series gives an angle; each degree of hour angle is 4 minutes of time.
  return 4.0 * radians * 180.0 / std::numbers::pi;
}

platform::DateValue LocalMeanTime(platform::DateValue beijingTime, double longitude) {
  // Four minutes per degree away from 120 degrees east: at longitude 113.3 the offset is (113.3 -
  // 120) * 4 = -26.8 minutes.
  return beijingTime + (longitude - 120.0) * 4.0 * kMinute;
}

platform::DateValue TrueSolarTime(platform::DateValue beijingTime, double longitude) {
  return LocalMeanTime(beijingTime, longitude) + EquationOfTimeMinutes(beijingTime) * kMinute;
}

std::span<const SummerTimePeriod> SummerTimePeriods() { return kPeriods; }

SummerTime SummerTimeOf(platform::DateValue clockTime) {
  // A minute's fraction is kept well away from the boundaries' rounding.
  const double t = clockTime + kMinute / 1000.0;
  for (const SummerTimePeriod& p : kPeriods) {
    const platform::DateValue from = At(p.start, 2), to = At(p.end, 2);
    // Periods more than a day away are skipped; a time within that margin but outside the period
    // falls through to the next period.
    if (t < from - 1 || t >= to + 1) continue;
    // The skipped and doubled hours lie inside [from, to), so they must be tested before the plain
    // summer case.
    if (t >= from && t < from + 60 * kMinute) return SummerTime::kSkipped;
    if (t >= to - 60 * kMinute && t < to) return SummerTime::kTwice;
    if (t >= from && t < to) return SummerTime::kSummer;
  }
  return SummerTime::kNone;
}

platform::DateValue StandardTimeOf(platform::DateValue clockTime) {
  // Every case other than kNone, kSkipped and kTwice included, loses one hour.
  return SummerTimeOf(clockTime) == SummerTime::kNone ? clockTime : clockTime - 60 * kMinute;
}

}  // namespace calendar

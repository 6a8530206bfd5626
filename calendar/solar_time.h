// Clock time and the Sun: the summer time China kept in 1986-1991, and the
// true (apparent) solar time of a birth place.
//
// Times are date values of the clock (platform/datetime.h).  Beijing time is
// the mean solar time of 120 degrees east.  The local mean time of a place
// differs from it by 4 minutes for each degree of longitude; the true solar
// time adds the equation of time, the difference between the Sun's hour
// angle and that of the mean Sun, which swings between about -14 and +16
// minutes over the year.
#pragma once

#include <span>

#include "platform/datetime.h"

namespace calendar {

// The equation of time (apparent minus mean solar time) in minutes at a
// moment of Beijing time.  The formula is the standard series in the
// Sun's mean longitude and anomaly and the obliquity of the ecliptic (as in
// the astronomical almanacs' low-precision solar coordinates); over
// 1800-2200 it stays within a few seconds of the precise value.
double EquationOfTimeMinutes(platform::DateValue beijingTime);

// The local mean time at `longitude` (degrees, east positive) of a moment of
// Beijing time, and the true solar time there.
platform::DateValue LocalMeanTime(platform::DateValue beijingTime, double longitude);
platform::DateValue TrueSolarTime(platform::DateValue beijingTime, double longitude);

// China's summer time: from 02:00 on the first day to 02:00 (summer time)
// on the last day, clocks one hour ahead.
struct SummerTimePeriod {
  platform::Ymd start, end;
};
// The six periods, 1986-1991.
std::span<const SummerTimePeriod> SummerTimePeriods();

// How a clock time typed for a birth relates to the summer time.
enum class SummerTime {
  kNone,        // standard time
  kSummer,      // summer time: one hour ahead of Beijing time
  kSkipped,     // 02:00-02:59 of the first day: the clock never showed it;
                // taken as summer time
  kTwice,       // 01:00-01:59 of the last day: the clock showed it twice;
                // taken as the first time, summer time
};
SummerTime SummerTimeOf(platform::DateValue clockTime);

// The Beijing (standard) time of a clock time: one hour earlier whenever
// SummerTimeOf is not kNone.
platform::DateValue StandardTimeOf(platform::DateValue clockTime);

}  // namespace calendar

/*
 * Tests ConstellationOf on encoded date values: the day on each side of several sign boundaries, a
 * leap day and the earliest year; then that every day of the leap year 2024 maps to a sign name,
 * and that a value with a time of day on a range's last day maps to no sign.
 */
#include <gtest/gtest.h>

#include "calendar/sign.h"

namespace {

using calendar::ConstellationOf;
using platform::EncodeDate;

TEST(ConstellationOf, RangeEdges) {
  // Capricorn spans the year end, so 2023-12-22 and 2024-01-19 both fall in it.
  struct Case { int y, m, d; const char* sign; } cases[] = {
      {2023, 12, 22, "摩羯座"}, {2024, 1, 19, "摩羯座"}, {2024, 1, 20, "水瓶座"},
      {2024, 2, 29, "双鱼座"},  {2023, 3, 20, "双鱼座"}, {2023, 3, 21, "白羊座"},
      {2023, 4, 20, "白羊座"},  {2023, 4, 21, "金牛座"}, {2023, 6, 21, "双子座"},
      {2023, 6, 22, "巨蟹座"},  {2023, 8, 22, "狮子座"}, {2023, 8, 23, "处女座"},
      {2023, 11, 21, "天蝎座"}, {2023, 11, 22, "射手座"}, {2023, 12, 21, "射手座"},
      {2023, 12, 31, "摩羯座"}, {1900, 1, 1, "摩羯座"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ConstellationOf(EncodeDate(c.y, c.m, c.d)), c.sign) << c.y << "-" << c.m << "-" << c.d;
}

TEST(ConstellationOf, EveryDayHasOneSignAndTimeOfDayFallsOutOnRangeEnds) {
  // Each of the 366 days gets a six-byte name, three two-byte characters, so no day falls between
  // ranges.
  for (int day = EncodeDate(2024, 1, 1); day <= EncodeDate(2024, 12, 31); ++day)
    EXPECT_EQ(ConstellationOf(day).size(), 6u) << day;
  // A date with a time of day on the last day of a range is outside it.
  EXPECT_EQ(ConstellationOf(EncodeDate(2023, 12, 31) + 0.5), "");
}

}  // namespace

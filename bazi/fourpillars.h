// The eight-characters chart of one birth moment: the four pillars, the
// conception pillar, the ten-year luck cycle and the hidden-stem rows.
#pragma once

#include <string>

#include "bazi/ganzhi.h"
#include "platform/datetime.h"

namespace bazi {

struct FourPillars {
  Pillar year, month, day, hour;
  bool beforeJieInstant = false;  // born on a jie day before the term's instant
  bool male = false;              // the sex text is exactly 男
  bool backward = false;          // luck pillars counted backward
  Pillar conception;              // 胎元
  int luckStartAge = 1;           // 起运, 1-10
  Pillar luck[10];                // 大运; luck[0] is the month pillar
  int hiddenRow[4] = {0, 0, 0, 0};  // the pillars' own branches: year, month, day, hour
  std::string birthdayText;       // GBK
};

// The chart of a solar birth date and time; sexText is compared with 男.
FourPillars ComputeFourPillars(int year, int month, int day, int hour, int minute,
                               const std::string& sexText);

// True when a jie term's exact instant (table JQ of the stems-and-branches
// database) falls on the birth's calendar day after the birth moment.  Any
// failure of the lookup, a stored instant that is no date included, gives
// false.
bool BornBeforeJieInstant(int year, platform::DateValue birthMoment);

// The statement BornBeforeJieInstant runs for a year and a date "yyyy-MM-dd".
std::string JieInstantStatement(int year, const std::string& date);

}  // namespace bazi

// How a chart is set up from a birth: the birth place and the clock, and the
// schools that practitioners differ on.  The default of every choice is the
// program's own way (the clock time as typed, the months on their fixed
// days, 子时 keeping its calendar day, the luck start in whole years), so
// that a report without choices reads as it always has.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "birth/birth_input.h"
#include "calendar/solar_time.h"
#include "platform/datetime.h"

namespace birth {

// Where the month and the year change: on the fixed days of the month table,
// corrected by the jie instant on the birth day only; or at the exact jie
// instant of the solar-term table.
enum class JieSchool { kTable, kExact };
// A birth from 23:00: the day keeps its calendar date; or 晚子时 counts as
// the next day (its day pillar and the hour stem of that day).
enum class ZishiSchool { kKeep, kLate };
// The luck start: a whole age in years; or years and months from the exact
// interval to the jie instant (three days to a year).
enum class LuckAgeSchool { kYears, kMonths };

// A birth place: its name as the gazetteer gives it (GBK, may be empty for a
// longitude typed alone) and its longitude, degrees east positive.
struct BirthPlace {
  std::string name;
  double longitude = 120.0;
};

struct ChartSetup {
  std::optional<BirthPlace> place;
  bool trueSolarTime = false;  // needs a place; without one it is left out
  bool summerTime = false;     // take a clock time of 1986-1991's summer time back one hour
  JieSchool jie = JieSchool::kTable;
  ZishiSchool zishi = ZishiSchool::kKeep;
  LuckAgeSchool luckAge = LuckAgeSchool::kYears;

  // True when the chart is the default one (the place alone changes nothing).
  bool IsDefault() const;
};

// The moment the chart counts with, from the clock time typed.
struct ChartMoment {
  platform::DateValue clock = 0;     // the birth as typed
  platform::DateValue standard = 0;  // Beijing time (summer time taken off when chosen)
  platform::DateValue chart = 0;     // the time the pillars count with, a whole minute
  calendar::SummerTime summer = calendar::SummerTime::kNone;  // of the clock time
  bool summerApplied = false;
  bool trueSolarApplied = false;
  double equationOfTime = 0;  // minutes, when the true solar time is applied

  platform::Ymd Date() const;
  int Hour() const;
  int Minute() const;
};

// The clock moment of a birth (its solar date, hour and minute).
platform::DateValue ClockMoment(const Birth& birth);
ChartMoment ResolveMoment(const Birth& birth, const ChartSetup& setup);

// A longitude as the report writes it: 东经116.4° or 西经73.9°.
std::string LongitudeText(double longitude);
// "yyyy-MM-dd HH:mm" of a moment.
std::string MinuteText(platform::DateValue moment);

// The lines that say how the clock time was taken (summer time, true solar
// time) and which schools were chosen; none for the default setup.
std::vector<std::string> SetupLines(const ChartMoment& moment, const ChartSetup& setup);

// The names of the choices, as the report, the window and the tool's
// --compare table write them.
const char* JieSchoolName(JieSchool school);      // 固定日期 / 交节时刻
const char* ZishiSchoolName(ZishiSchool school);  // 子时不换日 / 晚子时换日
const char* LuckAgeSchoolName(LuckAgeSchool school);  // 整岁 / 岁月

}  // namespace birth

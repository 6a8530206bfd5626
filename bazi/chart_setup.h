// The chart as a practitioner sets it up: the birth moment taken through the
// summer time and the true solar time of the birth place, then the schools
// (the month at the exact jie instant, 晚子时 as the next day, the luck start
// in years and months).  With the default setup the chart is exactly
// ComputeFourPillars of the clock time typed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bazi/fourpillars.h"
#include "birth/birth_input.h"
#include "birth/chart_setup.h"
#include "platform/datetime.h"

namespace bazi {

// One jie instant of the solar-term table JQ: the term (0 小寒, 1 立春 ...
// 11 大雪) and its Beijing time.
struct JieInstant {
  int term = 0;
  int year = 0;  // the calendar year of the instant
  platform::DateValue at = 0;
};
// The jie instants of the calendar years from-to, in time order.  Empty when
// the table cannot be read; rows that are no jie term or no date are left out.
std::vector<JieInstant> JieInstants(int fromYear, int toYear);
// The name of jie term 0-11 (小寒 ... 大雪).
std::string JieName(int term);

struct SetUpChart {
  FourPillars chart;
  birth::ChartMoment moment;
  // The luck start from the exact interval to the jie instant, in months
  // (three days to a year, so one day to four months); nothing when the
  // table has no instant for it.
  std::optional<int> luckMonths;
  std::string luckStartText;  // as the 起运 line prints it: 4岁, 3岁4个月
  // A jie term whose instant lies less than two minutes from the birth.
  std::optional<int> nearJie;
  // The exact school was chosen but the table has no instants around the
  // birth: the months followed the fixed days.
  bool exactUnavailable = false;
};

// The chart of a birth under a setup.
SetUpChart ComputeChart(const birth::Birth& birth, const std::string& sexText, const birth::ChartSetup& setup);

// The lines the report adds under the birth lines: how the time was taken,
// the schools, then for each pillar or luck start the chosen setup changes a
// note of what the default gives ("注：按节气交接时刻，月柱为庚寅（默认方法为
// 己丑）"), and the warning for a birth within two minutes of a jie instant.
// None for the default setup and a birth away from the instants.
std::vector<std::string> ChartSetupLines(const birth::Birth& birth, const std::string& sexText,
                                         const birth::ChartSetup& setup, const SetUpChart& chosen);

// The chart under every combination of the choices that can matter for this
// birth (the true solar time only with a place, the summer time only for a
// clock time within it), one line each, the default first; the columns line
// up.  The chosen setup's line is marked.
std::vector<std::string> CompareLines(const birth::Birth& birth, const std::string& sexText,
                                      const birth::ChartSetup& chosen);

}  // namespace bazi

// The birth input of the window's input panel as command-line options,
// shared by every command that runs a birth reading:
//   --surname S --given G --sex 男|女 --blood B --calendar solar|lunar
//   --year Y --month M --day D --hour "巳 10" --minute N [--today Y-M-D]
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "birth/birth_input.h"
#include "birth/chart_setup.h"
#include "birth/report_pane.h"
#include "cli/command.h"
#include "cli/json.h"
#include "platform/datetime.h"

namespace cli {

// The declarations of the options above; --today, and --pdf of the report
// commands, with `report`.
std::vector<Param> BirthParams(bool report = true);

// The options of the commands that set up a chart (bazi, section, chart):
// the place, the clock and the schools.
//   --place NAME --longitude DEG --true-solar --dst --jie table|exact
//   --zishi keep|late --luck-age years|months
std::vector<Param> ChartParams();
// The setup they give; without them the default.  A longitude outside -180
// to 180, a place name that is not one place of the gazetteer (unknown,
// several places, a province or country alone: the message names the
// candidates), --place with --longitude, or --true-solar without a place
// are usage errors.
birth::ChartSetup ChartSetupOf(const Args& args);
// The declarations joined.
std::vector<Param> Joined(std::vector<Param> a, const std::vector<Param>& b);

// The panel as the options fill it; --calendar defaults to solar, --minute
// to 0.
birth::BirthInputPanel BirthPanelOf(const Args& args);
// --sex, 男 when not given.
std::string SexOf(const Args& args);

// The birth as the window's input checks read it (with the blood type and
// the minute for the readings of the birth moment).  A check that fails is
// what the user typed wrong: a UsageError with the check's notice.  The
// record is filled as the check fills it.
birth::Birth CheckedBirth(const Args& args, bool withBloodAndMinute, birth::BirthRecord& record);

// --today, the date the age and the year outlook count to; nothing when not
// given.  A date before the birth is a UsageError.  A command fixes the
// clock with it for its run:
//   const platform::ScopedClock clock(cli::TodayOf(args, birth));
std::optional<platform::DateValue> TodayOf(const Args& args, const birth::Birth& birth);

// The lines of a pane: printed, or with --json as {"lines": [...]} plus
// `fields`, or with --pdf written into a file (report_output.h).  When the
// report on it stopped early, throws Incomplete after the lines.
void PrintPane(const birth::MemoryPane& pane);

}  // namespace cli

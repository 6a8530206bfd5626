// The birth input of the window's input panel as command-line options,
// shared by every command that runs a birth reading:
//   --surname S --given G --sex 男|女 --blood B --calendar solar|lunar
//   --year Y --month M --day D --hour "巳 10" --minute N
// and, for the commands that set up a chart, the place, the clock and the
// schools:
//   --place NAME --longitude DEG --true-solar --dst --jie table|exact
//   --zishi keep|late --luck-age years|months
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "birth/birth_input.h"
#include "birth/chart_setup.h"
#include "birth/report_pane.h"
#include "cli/command.h"
#include "platform/datetime.h"

namespace cli {

// The option names above.
const std::vector<std::string>& BirthOptionNames();

// Refuses options other than the birth options and `extra` (UsageError).
void RejectOtherOptions(const Args& args, const std::vector<std::string>& extra = {});
// Refuses any positional word (UsageError).
void RejectPositional(const Args& args);

// The panel as the options fill it; --calendar defaults to solar, --minute
// to 0.  --sex takes an item of the sex list (birth::SexItems) and a
// non-empty --blood one of the blood-type list (birth::BloodTypeItems);
// other text is a usage error.  The surname and the given name hold at most
// four bytes, as the window's boxes do.  --hour takes exactly one of the 24 items of the hour
// list (birth::HourItems) and --minute a number 0-59: other text is a usage
// error.  An empty --hour is left to the input checks, as an empty box is.
birth::BirthInputPanel BirthPanelOf(const Args& args);
// The chart options above.
const std::vector<std::string>& ChartOptionNames();
// The setup they give; without them the default.  A bad value, a flag given
// a value, a place the gazetteer does not know, a longitude outside -180 to
// 180 or --true-solar without a place are usage errors.
birth::ChartSetup ChartSetupOf(const Args& args);

// --sex, 男 when not given; 男 or 女, else a usage error.
std::string SexOf(const Args& args);
// --today YYYY-MM-DD, the date the age and the year outlook count to; nothing
// when not given.  A date before the birth the options give is a UsageError.  A command fixes the clock with it for its run:
//   const platform::ScopedClock clock(cli::TodayOf(args));
std::optional<platform::DateValue> TodayOf(const Args& args);

// Prints every line of a pane; then, when the report on it stopped early,
// throws Incomplete.
void PrintPane(const birth::MemoryPane& pane);

}  // namespace cli

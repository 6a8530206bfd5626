// The birth input of the window's input panel as command-line options,
// shared by every command that runs a birth reading:
//   --surname S --given G --sex 男|女 --blood B --calendar solar|lunar
//   --year Y --month M --day D --hour "巳 10" --minute N
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "birth/birth_input.h"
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

// The panel as the options fill it; --calendar defaults to solar.  The
// surname and the given name hold at most four bytes, as the window's boxes
// do.
birth::BirthInputPanel BirthPanelOf(const Args& args);
// --sex, 男 when not given; --minute, 0 when not given (0-59).
std::string SexOf(const Args& args);
int MinuteOf(const Args& args);
// --today YYYY-MM-DD, the date the age and the year outlook count to; nothing
// when not given.  A command fixes the clock with it for its run:
//   const platform::ScopedClock clock(cli::TodayOf(args));
std::optional<platform::DateValue> TodayOf(const Args& args);

}  // namespace cli

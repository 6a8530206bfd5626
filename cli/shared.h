// Pieces more than one command uses.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "platform/datetime.h"

namespace cli {

// Runs `form` and returns the first notice it showed, as one line: a form's
// check that failed.  Nothing when it showed none.
std::optional<std::string> NoticeOf(const std::function<void()>& form);

// FROM and TO of a range of days: TO, when given, not before FROM.
void CheckRange(const Args& args);
// The days FROM to TO (TO defaults to FROM).
platform::DateValue RangeFrom(const Args& args);
platform::DateValue RangeTo(const Args& args);

// The days of the tables of the day calendar (1901-2050) and of the lunar
// calendar (1900-01-31 to 2100-12-31).
Param DayCalendarDate(Param date);
Param LunarTableDate(Param date);

// The lines of a text holding line breaks (a carriage return before a break
// is dropped).
std::vector<std::string> SplitLines(const std::string& text);

// The words of a value that must be digits only, as the number boxes' key
// filter lets through; UsageError naming `box` otherwise.
void DigitsOnly(const std::string& text, const std::string& box);

}  // namespace cli

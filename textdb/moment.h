// Date-time texts as the databases hold them and as statements write them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/datetime.h"

namespace textdb {

// Reads a date with an optional time of day:
//   y-m-d, y/m/d (a four-digit year first) or m/d/y, leading zeros optional,
//   then optionally blanks and h:m or h:m:s (a fraction of the second is
//   allowed).  Surrounding blanks are ignored.  A day that does not exist,
//   or a time outside the day, gives nullopt.
std::optional<platform::DateValue> ParseMoment(std::string_view text);

// The stored form "YYYY-MM-DD HH:MM:SS", rounded to the second.
std::string CanonicalMoment(platform::DateValue value);

}  // namespace textdb

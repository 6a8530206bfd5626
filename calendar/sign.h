// The western zodiac sign (星座) of a solar date: pure date arithmetic.
#pragma once

#include <string>

#include "platform/datetime.h"

namespace calendar {

// The sign's three-character name ("摩羯座" …) of a date given without time
// of day; empty text when no range holds it (a date carrying a time of day
// on the last day of a range).
std::string ConstellationOf(platform::DateValue date);

// The twelve sign names in zodiac order from 白羊座.
extern const char* const kSignNames[12];

}  // namespace calendar

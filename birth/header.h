// The birth line that opens the name report and the constellation report.
#pragma once

#include <string>

#include "birth/birth_input.h"

namespace birth {

// Names, age, solar birth date and hour, lunar date, animal and sign.  The
// age counts calendar years from the birth year up to today's year.
std::string BirthHeaderLine(const BirthRecord& record, const Birth& birth);

}  // namespace birth

// The birth line that opens the name report and the constellation report.
#pragma once

#include <string>

#include "birth/birth_input.h"

namespace birth {

// Names, age, solar birth date and hour, lunar date, animal and sign.  The
// age is the current year minus the first four characters of SolarDate; a
// record whose date does not convert raises the platform's conversion error.
std::string BirthHeaderLine(const BirthRecord& record);

}  // namespace birth

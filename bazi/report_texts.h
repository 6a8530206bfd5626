// Fixed texts compiled into the eight-characters report: the four
// blood-type readings and the publisher contact block of the opening notice.
// All GBK.
#pragma once

#include <cstddef>

namespace bazi {

// One reading paragraph per blood type, in the order A, B, O, AB.  Each is
// written as a single report line after four blanks.
extern const char* const kBloodTypeTexts[4];

// The contact lines standing between the greeting and the closing rule of
// the opening notice, each one report line.  The block may be empty.
extern const char* const kContactLines[];
extern const std::size_t kContactLineCount;

}  // namespace bazi

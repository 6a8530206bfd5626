// Hidden stems of the branches and the five-element tally of a chart.
#pragma once

#include <string>
#include <string_view>

namespace bazi {

// The stems hidden in each branch, indexed by branch (子 = 0).  The order
// inside a row decides which stem stands on which hidden-stem line of the
// report (丑 gives 癸 first).
extern const char* const HiddenStems[12];

// The tally line of an element line EL (year stem and branch elements, three
// blanks, month, three blanks, day, three blanks, hour): counts of 金 木 水
// 火 土 among the two-byte pieces at the fixed byte positions 1, 3, 8, 10,
// 15, 17, 22, 24 (1-based), each with its share of eight:
// "金:占2个 0.25, 木:占2个 0.25, … 土:占1个 0.125."
std::string CountElements(std::string_view elementLine);

// Shortest decimal form of a number (15 significant digits, full stop as
// decimal mark): 0.125, 1, 4.5.
std::string ShortestDecimal(double value);

}  // namespace bazi

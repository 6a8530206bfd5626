// The ten heavenly stems and the twelve earthly branches: the one table of
// their names in the program.  Stems 甲 … 癸 are indexed 0-9, branches 子 … 亥
// 0-11, in the calendar names and in every reading built on them.
#pragma once

#include <string>
#include <string_view>

namespace calendar {

// Name tables (GBK, two bytes a character).
extern const char* const Stems[10];
extern const char* const Branches[12];

// Index to character; an index outside the table gives empty text.
std::string StemName(int index);
std::string BranchName(int index);
// Character to index; a text that is not one of the names gives 0.
int StemIndex(std::string_view text);
int BranchIndex(std::string_view text);

}  // namespace calendar

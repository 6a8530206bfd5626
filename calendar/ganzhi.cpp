/*
 * Holds the one table of the ten stem and twelve branch names as two-byte GBK characters. It maps
 * an index to its character with a bounds check, and maps a character back to its index by linear
 * search.
 */
#include "calendar/ganzhi.h"

namespace calendar {

const char* const Stems[10] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
const char* const Branches[12] = {"子", "丑", "寅", "卯", "辰", "巳",
                                  "午", "未", "申", "酉", "戌", "亥"};

std::string StemName(int index) { return index >= 0 && index < 10 ? Stems[index] : ""; }

std::string BranchName(int index) { return index >= 0 && index < 12 ? Branches[index] : ""; }

int StemIndex(std::string_view text) {
  for (int i = 0; i < 10; ++i)
    if (text == Stems[i]) return i;
  // Unknown text falls back to 0, so it cannot be told apart from 甲.
  return 0;
}

int BranchIndex(std::string_view text) {
  for (int i = 0; i < 12; ++i)
    if (text == Branches[i]) return i;
  return 0;
}

}  // namespace calendar

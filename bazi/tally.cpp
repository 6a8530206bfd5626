/*
 * Builds the tally line of an element line: for each element in the order 金 木 水 火 土, CountElements
 * counts matching two-byte pieces at eight fixed offsets and prints the share through
 * ShortestDecimal.
 */
#include "bazi/tally.h"

#include <cstdio>

namespace bazi {

const char* const HiddenStems[12] = {"癸", "癸辛己", "甲丙戊", "乙", "乙戊癸", "庚丙戊",
                                     "己丁", "乙己丁", "戊庚壬", "辛", "辛丁戊", "壬甲"};

std::string ShortestDecimal(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", value);
  return buf;
}

std::string CountElements(std::string_view el) {
  static constexpr int kPositions[8] = {1, 3, 8, 10, 15, 17, 22, 24};
  static constexpr const char* kElements[5] = {"金", "木", "水", "火", "土"};
  std::string line;
  for (int e = 0; e < 5; ++e) {
    int n = 0;
    for (int pos : kPositions) {
      const std::size_t at = static_cast<std::size_t>(pos - 1);
      // A piece cut short by the end of the text equals no element.
      if (at + 2 <= el.size() && el.substr(at, 2) == kElements[e]) ++n;
    }
    line += kElements[e];
    // A count of 3 gives 3 / 8.0 = 0.375, printed "0.375"; a count of 0 prints "0", not "0.0".
    line += ":占" + std::to_string(n) + "个 " + ShortestDecimal(n / 8.0);
    line += e < 4 ? ", " : ".";
  }
  return line;
}

}  // namespace bazi

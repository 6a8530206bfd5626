/*
 * Holds the boy-or-girl chart as one string per mother's age and renders it both as a single
 * lookup and as aligned text lines. BoyGirlEntry range-checks the age and month, then indexes the
 * chart. BoyGirlChartLines reuses BoyGirlEntry for every cell and pads each with RightAligned, so
 * the entries line up under the month headings.
 */
#include "divination/boygirl.h"

namespace divination {

const char* const kBoyGirlCaption = "生男生女";
const char* const kBoyGirlNote =
    "说明：此表年龄为母亲虚岁年龄，月份指怀孕月份，以农历为准。遇闰月，上半月以上个月份计算，下半月以下个月份计算。";

namespace {

// Ages 18 to 45, months 1 to 12: 'B' a boy, 'G' a girl.
const char* const kChart[kBoyGirlLastAge - kBoyGirlFirstAge + 1] = {
    "GBGBBBBBBBBB",  // 18
    "BGBGGBBBBBGG",  // 19
    "GBGBBBBBBGBB",  // 20
    "BGGGGGGGGGGG",  // 21
    "GBBGBGGBGGGG",  // 22
    "BBGBBGBGBBBG",  // 23
    "BGBBGBBGGGGG",  // 24
    "GBBGGBGBBBBB",  // 25
    "BGBGGBGBGGGG",  // 26
    "GBGBGGBBBBGB",  // 27
    "BGBGGGBBBBGG",  // 28
    "GBGGBBBBBBBG",  // 29
    "BGGGGGGGGGBB",  // 30
    "BGBGGGGGGGGB",  // 31
    "BGBGGGGGGGGB",  // 32
    "GBGBGGGBGGGB",  // 33
    "BGBGGGGGGGBB",  // 34
    "BBGBGGGBGGBB",  // 35
    "GBBGBGGGBBBB",  // 36
    "BGBBGBGBGBGB",  // 37
    "GBGBBGBGBGBG",  // 38
    "BGBBBGGBGBGG",  // 39
    "GBGBGBBGBGBG",  // 40
    "BGBGBGBBGBGB",  // 41
    "GBGBGBGBBGBG",  // 42
    "BGBGBGBGBBBB",  // 43
    "BBGBBBGBGBGG",  // 44
    "GBBGGGBGBGBB",  // 45
};

constexpr std::size_t kAgeWidth = 4;    // "年龄", the ages right-aligned
constexpr std::size_t kMonthWidth = 6;  // a blank, then " 1月", "10月" ... right-aligned

// Width is counted in bytes, not characters. Text already at or over the width comes back
// unchanged and is never cut.
std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string BoyGirlEntry(int age, int month) {
  // Out-of-range input gives empty text instead of indexing past the chart. Otherwise the row is
  // age minus 18 and the column is month minus 1; for example, age 20, month 3 reads row 2, column
  // 2.
  if (age < kBoyGirlFirstAge || age > kBoyGirlLastAge || month < 1 || month > 12) return std::string();
  return kChart[age - kBoyGirlFirstAge][month - 1] == 'B' ? "男" : "女";
}

std::vector<std::string> BoyGirlChartLines() {
  std::vector<std::string> lines;
  std::string heading = "年龄";
  // Each month label is padded to kMonthWidth, so "1月" gets more leading blanks than "10月".
  for (int m = 1; m <= 12; ++m) heading += RightAligned(std::to_string(m) + "月", kMonthWidth);
  lines.push_back(heading);
  for (int age = kBoyGirlFirstAge; age <= kBoyGirlLastAge; ++age) {
    std::string line = RightAligned(std::to_string(age), kAgeWidth);
    // Cells use the same width as the month labels, which keeps every entry in the column of its
    // heading.
    for (int m = 1; m <= 12; ++m) line += RightAligned(BoyGirlEntry(age, m), kMonthWidth);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace divination

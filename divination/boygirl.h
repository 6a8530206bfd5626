// The boy-or-girl chart: the sex of a child read from the mother's age
// (counted the traditional way, 虚岁) and the lunar month of conception.
// Nothing is computed; the window shows the chart as text.
#pragma once

#include <string>
#include <vector>

namespace divination {

extern const char* const kBoyGirlCaption;  // 生男生女
extern const char* const kBoyGirlNote;     // the note under the chart

inline constexpr int kBoyGirlFirstAge = 18;
inline constexpr int kBoyGirlLastAge = 45;

// "男" or "女" for an age 18 .. 45 and a month 1 .. 12; empty text outside.
std::string BoyGirlEntry(int age, int month);

// The chart: the heading line "年龄  1月 ... 12月", then one line per age,
// every entry under the character "月" of its month's heading.
std::vector<std::string> BoyGirlChartLines();

}  // namespace divination

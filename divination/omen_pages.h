// The seven pages of the omen window: what an omen means in each of the
// twelve two-hour periods, laid out as lines of text.
//
//   page 0  sneezing: one clock range a line, then its reading;
//   pages 1, 2, 3, 5: two periods a line, 子 beside 午, 丑 beside 未 ...;
//   page 4  eye twitching: as page 1, each period with a left-eye reading
//           ("左") and, on the line under it, a right-eye reading ("右");
//   page 6  ear ringing: left and right as page 4, the periods paired
//           子 丑, 寅 未, 卯 申, 辰 酉, 巳 戌, 午 亥.
// An empty line stands between two lines (or pairs of lines) of readings;
// the second period of a line starts in the same column on every line.
#pragma once

#include <string>
#include <vector>

namespace divination {

inline constexpr int kOmenPages = 7;

// The menu item that opens a page ("打喷嚏占卜" ...) and the window caption
// it sets ("打喷嚏占卜吉凶" ...); empty text for a page outside 0 .. 6.
std::string OmenMenuItem(int page);
std::string OmenCaption(int page);

// The text of a page, line by line; no lines for a page outside 0 .. 6.
std::vector<std::string> OmenPageLines(int page);

// The legend under the pages: "说明：" and three indented lines naming the
// clock hours of the twelve periods.
const std::vector<std::string>& OmenLegendLines();

}  // namespace divination

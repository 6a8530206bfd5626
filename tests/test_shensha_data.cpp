// The spirit-star rule files as shipped: their shape, and the stars they give
// on charts worked out by hand.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bazi/shensha.h"
#include "platform/gbk.h"
#include "platform/system.h"

namespace {

using bazi::FourPillars;
using bazi::Pillar;

std::vector<std::string> Lines(const std::string& name) {
  std::ifstream in(platform::ExecutableDir() + "/shensha/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Entries the program would silently drop or cut are data faults: more than
// 21 entries, a value over ten bytes, a label that is not two characters and
// a blank, an entry without key or colon, lines past the range a kind reads.
TEST(ShenshaData, EveryLineIsReadWhole) {
  struct File {
    const char* name;
    size_t maxLines;
    bool emptyKeyAllowed;
  };
  for (const File& f : {File{"niangan.txt", 0, false}, File{"nianzhi.txt", 14, false},
                        File{"yuezhi.txt", 0, false}, File{"rigan.txt", 0, false},
                        File{"rizhi.txt", 7, false}, File{"rizhu.txt", 0, false},
                        File{"rizhus.txt", 0, true}}) {
    SCOPED_TRACE(f.name);
    const auto lines = Lines(f.name);
    ASSERT_FALSE(lines.empty());
    if (f.maxLines) {
      EXPECT_LE(lines.size(), f.maxLines);
    }
    for (const std::string& line : lines) {
      SCOPED_TRACE(gbk::ToUtf8(line));
      ASSERT_GE(line.size(), 6u);
      EXPECT_TRUE(gbk::IsLeadByte(line[0]) && gbk::IsLeadByte(line[2]));
      EXPECT_EQ(line[4], ' ');
      const std::string label = line.substr(0, 5);
      std::string rest = line.substr(5);
      EXPECT_EQ(gbk::Find(rest, label), std::string::npos);
      std::vector<std::string> entries;
      size_t at = 0;
      while (true) {
        size_t comma = gbk::Find(rest, ",", at);
        entries.push_back(rest.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        if (comma == std::string::npos) break;
        at = comma + 1;
      }
      EXPECT_LE(entries.size(), 21u);
      for (const std::string& e : entries) {
        size_t colon = gbk::Find(e, ":");
        ASSERT_NE(colon, std::string::npos) << gbk::ToUtf8(e);
        if (!f.emptyKeyAllowed) {
          EXPECT_GT(colon, 0u) << gbk::ToUtf8(e);
        }
        EXPECT_LE(e.size() - colon - 1, 10u) << gbk::ToUtf8(e);
      }
    }
  }
}

Pillar P(const char* text) {
  const std::string t(text);
  return Pillar{bazi::StemIndex(t.substr(0, 2)), bazi::BranchIndex(t.substr(2, 2))};
}

// 甲子 year, 丙寅 month, 庚辰 day, 丁丑 hour, luck counted forward.
//   year stem 甲: 太极 and 福星 on 子, 福星 词馆 禄神 on 寅, 金舆 on 辰,
//     天乙 on 丑;
//   year branch 子: 将星 on 子, 驿马 孤辰 and the computed 吊客 on 寅,
//     华盖 on 辰;
//   month branch 寅: 月德 (丙) on the month, 天德 (丁) and 天医 (丑) on the hour;
//   day stem 庚: 太极 and 天厨 on 寅, 国印 and 流霞 on 辰, 天乙 on 丑;
//   day branch 辰: 将星 on 子, 驿马 and the computed 披麻 on 寅, 华盖 on 辰;
//   day pillar 庚辰: 魁罡, 十恶 and 日德 on every line;
//   day 庚辰 with hour 丁丑: nothing.
TEST(ShenshaData, HandWorkedChart) {
  FourPillars chart;
  chart.year = P("甲子");
  chart.month = P("丙寅");
  chart.day = P("庚辰");
  chart.hour = P("丁丑");
  chart.backward = false;
  EXPECT_EQ(bazi::SpiritStarLine(0, chart), "太极 福星 将星   将星 魁罡 十恶 日德");
  EXPECT_EQ(bazi::SpiritStarLine(1, chart),
            "福星 词馆 禄神 驿马 孤辰 吊客 月德 太极 天厨 驿马 披麻 魁罡 十恶 日德");
  EXPECT_EQ(bazi::SpiritStarLine(2, chart), "金舆 华盖  国印 流霞 华盖 魁罡 十恶 日德");
  EXPECT_EQ(bazi::SpiritStarLine(3, chart), "天乙  天德 天医 天乙  魁罡 十恶 日德");
}

// 元辰 sits next to the branch opposite the year branch, on the side the
// luck counts towards: for 丑 (opposite 未) 申 forward, 午 backward.  申 is
// also 丑's 亡神 and 天喜, 午 its 咸池.
TEST(ShenshaData, YuanchenFollowsTheLuckDirection) {
  EXPECT_EQ(bazi::YearBranchStars("丑", "申", false), "元辰 亡神 天喜");
  EXPECT_EQ(bazi::YearBranchStars("丑", "申", true), "亡神 天喜");
  EXPECT_EQ(bazi::YearBranchStars("丑", "午", false), "咸池");
  EXPECT_EQ(bazi::YearBranchStars("丑", "午", true), "元辰 咸池");
}

// 六厄 stands on the branch after the frame's 驿马, and only there:
// 申子辰 卯, 寅午戌 酉, 巳酉丑 子, 亥卯未 午.
TEST(ShenshaData, LiueByYearFrame) {
  const std::string branches = "子丑寅卯辰巳午未申酉戌亥";
  const std::string liue = "卯子酉午卯子酉午卯子酉午";  // for the year branches 子 … 亥
  for (size_t y = 0; y < branches.size(); y += 2) {
    for (size_t b = 0; b < branches.size(); b += 2) {
      const std::string stars =
          " " + bazi::YearBranchStars(branches.substr(y, 2), branches.substr(b, 2), false) + " ";
      EXPECT_EQ(stars.find(" 六厄 ") != std::string::npos, branches.substr(b, 2) == liue.substr(y, 2))
          << gbk::ToUtf8(branches.substr(y, 2)) << " " << gbk::ToUtf8(branches.substr(b, 2)) << ":"
          << gbk::ToUtf8(stars);
    }
  }
}

// A 丙午 day is 阴差 and 孤鸾 on every line; 六秀 stands only where the
// pillar is itself a 六秀 day of the same branch (the hour 戊午 also being
// 十灵 and 九丑).
TEST(ShenshaData, DayPillarStars) {
  EXPECT_EQ(bazi::DayPillarStars("丙午", "丙午"), "阴差 孤鸾 六秀");
  EXPECT_EQ(bazi::DayPillarStars("丙午", "甲子"), "阴差 孤鸾");
  EXPECT_EQ(bazi::DayPillarStars("丙午", "戊午"), "阴差 孤鸾 六秀 十灵 九丑");
  EXPECT_EQ(bazi::DayPillarStars("甲子", "甲子"), "");
}

TEST(ShenshaData, DayAndHourCombinations) {
  struct Case {
    const char* day;
    const char* hour;
    const char* stars;
  };
  for (const Case& c : {
           Case{"甲子", "甲子", "遥巳"},
           Case{"甲寅", "丙寅", "归禄"},
           Case{"甲午", "乙亥", "趋乾"},
           Case{"乙酉", "丙子", "鼠贵"},
           Case{"辛卯", "戊子", "朝阳"},
           Case{"壬戌", "壬寅", "趋艮"},
           Case{"癸巳", "甲寅", "刑合"},
           Case{"癸亥", "癸丑", "拱禄"},
           Case{"己亥", "己巳", "金神"},
           Case{"癸丑", "癸亥", "拱禄"},
           Case{"己未", "己巳", "金神 拱禄"},
           Case{"癸卯", "癸丑", ""},
       }) {
    EXPECT_EQ(bazi::DayHourStars(c.day, c.hour), c.stars) << gbk::ToUtf8(c.day) << gbk::ToUtf8(c.hour);
  }
}

}  // namespace

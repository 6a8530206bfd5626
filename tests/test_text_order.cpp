// The sort order of text: pinyin, then strokes, and a total order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text_order.h"

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

TEST(TextOrder, ByPinyinThenStrokes) {
  // Each row sorts as written, left to right.
  const std::vector<std::vector<std::string>> rows = {
      {"艾", "安", "敖", "巴"},            // ai < an < ao < ba
      {"曲", "屈", "瞿", "权"},            // qu 6, 8, 18 strokes; then quan
      {"岑", "陈", "程", "池"},            // cen < chen < cheng < chi
      {"卢", "鲁", "栾", "罗"},            // lu 5, 12; luan; luo
      {"顾", "毌丘", "关", "郭"},          // 毌 reads guan with 4 strokes, 关 6
      {"欧", "欧阳", "潘"},                // a text before the longer one it begins
      {"司", "司空", "司马", "司徒", "宋"},  // compound surnames by their second syllable
      {"吕", "律", "绿", "略", "女"},      // lv 6, 9, 11 strokes; lve; nv (u with umlaut as v)
  };
  for (const auto& row : rows) {
    std::vector<std::string> sorted(row.rbegin(), row.rend());
    std::sort(sorted.begin(), sorted.end(),
              [](const std::string& a, const std::string& b) { return gbk::CompareInSortOrder(a, b) < 0; });
    EXPECT_EQ(sorted, row);
  }
}

TEST(TextOrder, AsciiThenSymbolsThenChineseAndCaseIgnored) {
  const struct {
    const char *a, *b;
    int sign;
  } cases[] = {
      {"abc", "ABC", 0},  {"Abc", "abd", -1}, {"Z", "a", 1},     {"9", "A", -1},
      {"z", "，", -1},    {"，", "阿", -1},   {"①", "阿", -1},  {"Ａ", "阿", -1},
      {"", "a", -1},      {"", "", 0},        {"李", "里", -1},  // both li 7: then by code, never equal
      {"张三", "张三", 0}, {"张", "张三", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Sign(gbk::CompareInSortOrder(c.a, c.b)), c.sign) << c.a << " / " << c.b;
    EXPECT_EQ(Sign(gbk::CompareInSortOrder(c.b, c.a)), -c.sign) << c.b << " / " << c.a;
  }
}

// A sorting engine relies on the order being total: antisymmetric and
// transitive, equal only for texts that are equal but for letter case.
// Checked over a sample of every kind of character and of stray bytes.
TEST(TextOrder, IsATotalOrder) {
  std::vector<std::string> sample = {"", "a", "A", "b", "ab", "aB", "1", " ", "?", "\x80", "\xFF", "\x81",
                                     "\xB0", "\xB0\x30", "\xB0\xA1\x81", "\xA1\xA1", "\xA3\xC1"};
  for (int lead = 0x81; lead <= 0xFE; lead += 3)
    for (int trail = 0x40; trail <= 0xFE; trail += 29) {
      const std::string c{static_cast<char>(lead), static_cast<char>(trail)};
      sample.push_back(c);
      sample.push_back(c + "a");
    }
  std::sort(sample.begin(), sample.end(),
            [](const std::string& a, const std::string& b) { return gbk::CompareInSortOrder(a, b) < 0; });
  auto folded = [](std::string s) {
    for (char& ch : s)
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return s;
  };
  for (std::size_t i = 0; i < sample.size(); ++i)
    for (std::size_t j = i; j < sample.size(); ++j) {
      const int ij = gbk::CompareInSortOrder(sample[i], sample[j]);
      ASSERT_LE(ij, 0) << i << " " << j;  // sorted: every later text is not smaller
      ASSERT_EQ(Sign(gbk::CompareInSortOrder(sample[j], sample[i])), -Sign(ij)) << i << " " << j;
      ASSERT_EQ(ij == 0, folded(sample[i]) == folded(sample[j])) << i << " " << j;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include "platform/ascii.h"
#include "platform/gbk.h"

namespace {

TEST(Gbk, LiteralsAreGbk) {
  // 甲子 is BC D7 D7 D3 in GBK; the compiler must have produced exactly that.
  EXPECT_EQ(std::string("甲子"), std::string("\xBC\xD7\xD7\xD3"));
  EXPECT_EQ(std::string("巳 10").size(), 5u);
}

TEST(Gbk, RoundTripsThroughUtf8) {
  const std::string text = "八字算命 A型 AB型";
  EXPECT_EQ(gbk::FromUtf8(gbk::ToUtf8(text)), text);
  EXPECT_EQ(gbk::ToUtf8("\xBC\xD7"), "\xE7\x94\xB2");  // 甲
}

TEST(Gbk, StrayLeadByteIsReplacedAloneAndKeepsTheByteAfterIt) {
  struct Case {
    const char* gbk;
    const char* utf8;
  } const cases[] = {
      {"'\xB0'", "'\xEF\xBF\xBD'"},             // the closing quote survives
      {"\xB0\tx", "\xEF\xBF\xBD\tx"},
      {"\xB0\x7F", "\xEF\xBF\xBD\x7F"},         // 7F is no trail byte
      {"a\xB0", "a\xEF\xBF\xBD"},                // at the end
      {"\xA2\xA0z", "\xEF\xBF\xBDz"},           // a pair of the right shape but unassigned
  };
  for (const Case& c : cases) EXPECT_EQ(gbk::ToUtf8(c.gbk), c.utf8) << c.gbk;
}

// 癆 is B0 41 and 癮 B0 61: a trail byte in the letters is part of its
// character and keeps its case; a stray lead byte does not swallow a letter
// that cannot be its trail.
TEST(Gbk, AsciiCaseLeavesDoubleByteCharactersAlone) {
  EXPECT_EQ(platform::AsciiLower("SELECT 癆 FROM Bz"), "select 癆 from bz");
  EXPECT_EQ(platform::AsciiLower("\xB0"), "\xB0");
  EXPECT_EQ(platform::AsciiLower("\xB0\x7FQ"), "\xB0\x7Fq");
  EXPECT_TRUE(platform::EqualsIgnoringAsciiCase("Name癆", "nAME癆"));
  EXPECT_FALSE(platform::EqualsIgnoringAsciiCase("癆", "癮"));
  EXPECT_FALSE(platform::EqualsIgnoringAsciiCase("ab", "abc"));
}

TEST(Gbk, UnrepresentableBecomesQuestionMark) {
  // An emoji and a Hangul syllable have no GBK form.
  EXPECT_EQ(gbk::FromUtf8("a\xF0\x9F\x98\x80" "b"), "a?b");
  EXPECT_FALSE(gbk::Representable("\xEA\xB0\x80"));  // 가
  EXPECT_TRUE(gbk::Representable("\xE7\x94\xB2"));
  EXPECT_EQ(gbk::FromUtf8("x\xFFy"), "x?y");  // invalid UTF-8
}

TEST(Gbk, AlignedSearchDoesNotMatchAcrossCharacters) {
  const std::string jiazi = "甲子";
  const std::string zong = "鬃";  // D7 D7
  ASSERT_EQ(zong, "\xD7\xD7");
  EXPECT_NE(jiazi.find(zong), std::string::npos);  // the byte search is wrong
  EXPECT_FALSE(gbk::Contains(jiazi, zong));
  EXPECT_TRUE(gbk::Contains(jiazi, "子"));
  EXPECT_EQ(gbk::Find("a甲子子", "子"), 3u);
  EXPECT_EQ(gbk::Find("a甲子子", "子", 4), 5u);
  EXPECT_EQ(gbk::Find("abc", ""), 0u);
}

TEST(Gbk, TrimRemovesBlanksAndControlsOnly) {
  EXPECT_EQ(gbk::Trim(" \t\r\n甲子 \x01"), "甲子");
  EXPECT_EQ(gbk::Trim(""), "");
  EXPECT_EQ(gbk::TrimRight("乙 "), "乙");
  EXPECT_EQ(gbk::TrimLeft("  乙 "), "乙 ");
}

TEST(Gbk, CountsAndTruncatesByCharacter) {
  EXPECT_EQ(gbk::CharCount("张a三"), 3u);
  EXPECT_EQ(gbk::Truncate("张三丰", 5), "张三");
  EXPECT_EQ(gbk::Truncate("ab张", 3), "ab");
  EXPECT_EQ(gbk::CharLength("\xB0", 0), 1u);  // lone lead byte at the end
}

}  // namespace

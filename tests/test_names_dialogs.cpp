// The name-change, surname-origin and net-name dialogs, driven through their
// cores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "names/name_change.h"
#include "names/net_name.h"
#include "names/surname_origin.h"
#include "platform/gbk.h"
#include "tests/test_names_fixture.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"
#include "textdb/notice.h"

namespace {

using names::GridPair;
using names::StrokePattern;
using textdb_test::DbFolder;

std::string Show(const std::string& gbkText) { return gbk::ToUtf8(gbkText); }

class NameDialogs : public ::testing::Test {
 protected:
  void SetUp() override { names_test::WriteNameDatabases(dir); }
  DbFolder dir;
};

// Grade-1 keys of the fixture: 金土土, 金水木, 木土土, 木土金 (金木火 is
// grade 4, 金金金 grade 9, 木木木 grade 2).
TEST_F(NameDialogs, PairSearchFollowsTheBestKeys) {
  textdb::Query query(textdb::MainDbConnection());
  // Heaven grid 18 is 金: 金土土 gives earth-earth pairs, 金水木 water-wood.
  const std::vector<GridPair> metal = names::PairSearch(18, query);
  ASSERT_EQ(metal.size(), 25u + 5u);
  EXPECT_EQ(metal.front(), (GridPair{5, 5}));
  EXPECT_EQ(metal[1], (GridPair{5, 6}));
  EXPECT_EQ(metal[24], (GridPair{35, 35}));
  EXPECT_EQ(std::vector<GridPair>(metal.begin() + 25, metal.end()),
            (std::vector<GridPair>{{29, 1}, {29, 11}, {29, 21}, {29, 31}, {29, 32}}));
  EXPECT_TRUE(names::PairSearch(5, query).empty());  // 土 starts no best key
  EXPECT_TRUE(names::PairSearch(3, query).empty());  // 火 neither

  dir.Exec("VelFile.dll", "drop table sancai");
  EXPECT_THROW(names::PairSearch(18, query), textdb::DbError);
}

// Every row of the candidate table (stroke counts of the fixture: 马 10,
// 欧 6, 阳 5, 司 7, 徒 11, 王 4); a pattern needing a count without
// characters good for names (25, 32) is left out.
TEST_F(NameDialogs, CandidateSearchForEachShape) {
  textdb::Query query(textdb::MainDbConnection());
  const struct {
    const char* surname;
    int length;
    std::vector<StrokePattern> expected;
  } cases[] = {
      // single surname, one character: g1 = P - S1 and g1 + 1 = Q.
      {"马", 1, {{5, 0}, {6, 0}}},
      // single surname, two characters: total S1 + Q and outer S1 + Q - P + 1 good.
      // ({25, 10}, {5, 32} and {25, 12} fit the grids but not the characters.)
      {"马", 2, {{5, 30}, {6, 31}}},
      // double surname, two characters: total T + Q and outer T + Q - P + 1 good.
      {"欧阳", 2, {{1, 4}, {11, 26}}},
      // double surname, one character: P + S1 good and S2 + Q = P + 1.
      {"司徒", 1, {{5, 0}}},
      // a heaven grid whose element starts no best key
      {"王", 2, {}},
      // a surname shorter than two bytes
      {"A", 2, {}},
      {"", 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Show(c.surname) + " " + std::to_string(c.length));
    EXPECT_EQ(names::CandidateSearch(c.surname, c.length, query), c.expected);
  }
}

TEST(NameDialogsArithmetic, GoodNumbersIncludeSixAndTwentyNine) {
  for (int n : {1, 6, 29, 37, 41, 81}) EXPECT_TRUE(names::IsGoodNumber(n)) << n;
  for (int n : {0, 2, 8, 17, 18, 25, 39, 82, 16 * 10}) EXPECT_FALSE(names::IsGoodNumber(n)) << n;
}

TEST_F(NameDialogs, StrokePatternListAndCharacters) {
  names::NameChangeForm form("马");
  EXPECT_EQ(form.Length(), 2);
  form.Show();
  EXPECT_EQ(form.PatternItems().front(), "第一字:5画 第二字:30画");
  EXPECT_EQ(form.PatternItems().size(), 2u);
  EXPECT_EQ(form.Selected(), 0);

  form.ChooseLength(1);
  EXPECT_EQ(form.PatternItems(), (std::vector<std::string>{"名1字:5画", "名1字:6画"}));
  EXPECT_EQ(form.Selected(), 0);
  form.TakeCharacters();
  EXPECT_EQ(form.FirstCharacters(), "田阳");  // the first row of 5 strokes, trimmed
  EXPECT_EQ(form.SecondCharacters(), "");
  form.Select(1);
  form.TakeCharacters();
  EXPECT_EQ(form.FirstCharacters(), "欧");

  form.ChooseLength(2);
  EXPECT_EQ(form.PatternItems()[1], "名1字:6画 名2字:31画");
  form.Select(1);
  form.TakeCharacters();
  EXPECT_EQ(form.FirstCharacters(), "欧");
  EXPECT_EQ(form.SecondCharacters(), "麟");

  // Nothing selected: the areas are cleared and nothing else happens.
  form.Select(7);
  EXPECT_EQ(form.Selected(), -1);
  form.TakeCharacters();
  EXPECT_EQ(form.SecondCharacters(), "");

  names::NameChangeForm none("王");
  none.Show();
  EXPECT_TRUE(none.PatternItems().empty());
  EXPECT_EQ(none.Selected(), -1);
  none.TakeCharacters();
  EXPECT_EQ(none.FirstCharacters(), "");
}

TEST_F(NameDialogs, PatternListStaysEmptyWhenTheSearchFails) {
  names::NameChangeForm form("马");
  form.Show();
  ASSERT_FALSE(form.PatternItems().empty());
  dir.Exec("VelFile.dll", "drop table sancai");
  EXPECT_THROW(form.ChooseLength(1), textdb::DbError);
  EXPECT_TRUE(form.PatternItems().empty());
  EXPECT_EQ(form.Selected(), -1);
}

TEST_F(NameDialogs, TestNameWritesTheReadings) {
  names::NameChangeForm form("李");
  form.TestName("  ");
  EXPECT_TRUE(form.Result().empty());

  // 李田亮: 天格 8, 地格 14, 人格 12, 总格 21, 外格 10 (no namefx row).
  form.TestName(" 田亮 ");
  const std::vector<std::string> expected = {
      "李田亮,您的三才为金木火", "", "", "    金木火之评语", "",
      "天格: 8", "地格: 14", "人格: 12", "总格: 21", "外格: 10", "", "",
      "二十一之评", "", "补充:",
      "天格8分析:", "    八之评", "",
      "地格14分析:", "    十四之评", "",
      "人格12分析:", "    十二之评", "",
      "外格10分析:", "    无结果,请听下回分解",
  };
  ASSERT_EQ(form.Result().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Show(form.Result()[i]), Show(expected[i])) << i;

  // A failing grid lookup stops after the three-talent lines.
  dir.Exec("VelFile.dll", "drop table namefx");
  EXPECT_THROW(form.TestName("田"), textdb::SilentAbort);
  EXPECT_EQ(form.Result().size(), 4u);
  EXPECT_EQ(form.Result()[0], "李田,您的三才为金木土");
}

// --- surname origin ---------------------------------------------------------

TEST_F(NameDialogs, SurnameOrigin) {
  names::SurnameOriginForm form;
  form.Open();
  EXPECT_EQ(form.Surnames(), (std::vector<std::string>{"赵", "O'Neil", "李", "张"}));

  form.Search(" 李 ");
  EXPECT_EQ(form.Text(), (std::vector<std::string>{"李姓源流", "第二行"}));
  form.Search("王");  // not in the table: the text stays
  EXPECT_EQ(form.Text(), (std::vector<std::string>{"李姓源流", "第二行"}));
  form.Search("O'Neil");
  EXPECT_EQ(form.Text(), std::vector<std::string>{"带引号的姓"});
  form.Search("   ");
  EXPECT_TRUE(form.Text().empty());
}

TEST(NameDialogsNoDatabase, SurnameOriginRaises) {
  DbFolder empty;
  names::SurnameOriginForm form;
  EXPECT_THROW(form.Open(), textdb::DbError);
  EXPECT_TRUE(form.Surnames().empty());
  EXPECT_THROW(form.Search("李"), textdb::DbError);
}

// --- net names -------------------------------------------------------------

TEST(NetNames, PinyinLetters) {
  const struct {
    std::string text;
    const char* letters;
  } cases[] = {
      {"abc!9", "ABC9"},                 // ASCII: letters and digits in upper case
      {"小明", "XM"},                    // pinyin initials
      {"Ⅻ", "12"},                       // capital roman numeral
      {"ⅰⅹ", "110"},                     // small roman numerals
      {"⒈⑴①㈠", "1111"},               // full stop, parentheses, circled, Chinese numerals
      {"\xA2\xA1\xA2\xAB", "1"},        // a gap of the number row gives nothing
      {"\xA2\x50", "?"},                 // number row below its numbers
      {"ａＢ１！", "aB1"},               // full-width letters and digits; punctuation dropped
      {"Θθψ", "THTHPS"},                 // Greek letters, capital and small alike
      {"\xA6\xB9", "?"},                 // Greek row outside the letters
      {"、x", "?X"},                     // a character without a reading
      {"a\xB0", "A"},                    // a lead byte at the end counts alone
      {"\x81\x30z", "0Z"},               // a byte followed by a byte below 0x40 counts alone
  };
  for (const auto& c : cases) EXPECT_EQ(names::PinyinLetters(c.text), c.letters) << Show(c.text);
  EXPECT_EQ(names::PinyinLetters(std::string(300, 'q')).size(), 255u);
  EXPECT_EQ(names::PinyinLetters(std::string(200, 'q') + "Ⅻ").size(), 202u);
}

TEST(NetNames, TraitOfTheLastLetter) {
  const struct {
    std::string name;
    const char* letter;  // the trait of this letter, or "" for none
  } cases[] = {
      {"abc!", "c"}, {"小明", "m"}, {"ab1", "a"}, {"x0", "j"}, {"x5", "e"}, {"Ⅻ", "b"}, {"ａ", "a"},
      {"θ", "h"},    {"!!!", ""},   {"明、", ""}, {"", ""},     {"。", ""},
  };
  for (const auto& c : cases) {
    const std::string expected = *c.letter ? names::NetNameTrait(c.letter) : std::string();
    EXPECT_EQ(names::NetNameTrait(c.name), expected) << Show(c.name);
  }
  EXPECT_EQ(names::NetNameTrait("m"), "反复无常，喜欢模仿神秘人物举动的小孩子性格，但是常常被宠爱");
  EXPECT_EQ(names::NetNameTrait("Z"), "老实，想问题容易兜圈子");
}

TEST(NetNames, DialogLines) {
  textdb::RecordingNotifier notices;
  textdb::ScopedNotifier scope(&notices);
  const names::NetNameReading empty = names::ReadNetName("   ");
  EXPECT_FALSE(empty.ok);
  EXPECT_EQ(notices.notices, std::vector<std::string>{"请输入你的网名！"});

  const names::NetNameReading r = names::ReadNetName(" 小明 ");
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.nameLine, "你的网名：小明");
  EXPECT_EQ(r.traitLine, "你的性格：反复无常，喜欢模仿神秘人物举动的小孩子性格，但是常常被宠爱");
  EXPECT_EQ(names::ReadNetName("!?").traitLine, "你的性格：");
}

// The input box takes upper case and 18 bytes; a trail byte that looks like
// a small letter is left alone (幌 is BB 61).
TEST(NetNames, InputBoxText) {
  EXPECT_EQ(names::NetNameBoxText("abc"), "ABC");
  EXPECT_EQ(names::NetNameBoxText("幌a"), "幌A");
  EXPECT_EQ(names::NetNameBoxText("abcdefghijklmnopq明"), "ABCDEFGHIJKLMNOPQ");
  EXPECT_EQ(names::NetNameBoxText("abcdefghijklmnop明x"), "ABCDEFGHIJKLMNOP明");
}

}  // namespace

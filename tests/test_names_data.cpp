// The shipped character tables of the name readings: stroke counts in table
// bihua, read with the statements the name readings run, and the pinyin
// table of net names.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "names/name_change.h"
#include "names/numerology.h"
#include "names/pinyin_table.h"
#include "platform/gbk.h"
#include "textdb/connection.h"
#include "textdb/query.h"

namespace {

// Literals here are GBK, like every narrow literal of the program.
std::string Show(const std::string& text) { return gbk::ToUtf8(text); }

// num of the first row whose hanzi contains the character, 0 when none.
int Strokes(const std::string& c) {
  textdb::Query q(textdb::MainDbConnection());
  q.SetSql("Select num from bihua where hanzi like '%" + c + "%'");
  q.Open();
  return q.Eof() ? 0 : std::stoi(q.Fields(0).AsString());
}

struct Row {
  int num;
  std::string hanzi;  // GBK
};

std::vector<Row> AllRows() {
  textdb::Query q(textdb::MainDbConnection());
  q.SetSql("select num, hanzi from bihua");
  q.Open();
  std::vector<Row> rows;
  for (; !q.Eof(); q.Next()) rows.push_back({std::stoi(q.Fields(0).AsString()), q.Fields(1).AsString()});
  return rows;
}

// The characters of a GBK text, two bytes each.
std::vector<std::string> Chars(const std::string& gbkText) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < gbkText.size(); i += gbk::CharLength(gbkText, i))
    out.push_back(gbkText.substr(i, gbk::CharLength(gbkText, i)));
  return out;
}

TEST(StrokeTable, CommonSurnamesAndNameCharacters) {
  const std::map<std::string, int> expected = {
      {"张", 11}, {"王", 4},  {"李", 7},  {"刘", 15}, {"陈", 16}, {"杨", 13}, {"赵", 14},
      {"黄", 12}, {"周", 8},  {"吴", 7},  {"孙", 10}, {"胡", 11}, {"郭", 15}, {"马", 10},
      {"罗", 20}, {"郑", 19}, {"谢", 17}, {"韩", 17}, {"冯", 12}, {"董", 15}, {"苏", 22},
      {"卢", 16}, {"叶", 15}, {"潘", 16}, {"沈", 8},  {"于", 3},  {"余", 7},  {"范", 11},
      {"海", 11}, {"华", 14}, {"明", 8},  {"四", 4},  {"五", 5},  {"九", 9},  {"万", 15},
  };
  for (const auto& [c, n] : expected) EXPECT_EQ(Strokes(c), n) << Show(c);
}

// Each radical counts in its full form, whatever it looks like in the
// character; a plain 月 (moon) and 王 standing alone keep their own strokes.
TEST(StrokeTable, RadicalsCountInFullForm) {
  const struct {
    const char* c;
    int n;
    const char* why;
  } cases[] = {
      {"江", 7, "氵 as 水"},      {"打", 6, "扌 as 手"},      {"情", 12, "忄 as 心"},
      {"狗", 9, "犭 as 犬"},      {"福", 14, "礻 as 示"},     {"珍", 10, "王 as 玉"},
      {"被", 11, "衤 as 衣"},     {"花", 10, "艹 as 艸"},     {"育", 10, "月 as 肉"},
      {"朋", 8, "月 the moon"},   {"远", 17, "辶 as 辵"},     {"阳", 17, "阝 left as 阜"},
      {"邦", 11, "阝 right as 邑"}, {"罚", 15, "罒 as 网"},   {"建", 9, "廴 counts 3"},
      {"魁", 14, "鬼 counts 10"}, {"王", 4, "王 itself"},     {"谷", 7, "kept as written"},
  };
  for (const auto& t : cases) EXPECT_EQ(Strokes(t.c), t.n) << Show(t.c) << " " << Show(t.why);
}

TEST(StrokeTable, NumeralsCountByValue) {
  const char* numerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
  for (int v = 1; v <= 10; ++v) EXPECT_EQ(Strokes(numerals[v - 1]), v) << Show(numerals[v - 1]);
}

TEST(StrokeTable, UnlistedTextCountsZero) {
  EXPECT_EQ(Strokes("A"), 0);
  EXPECT_EQ(Strokes("，"), 0);
}

// Every GB2312 ideograph is in exactly one row; rows come in ascending
// counts, and a count's first row is its list of characters good for names.
TEST(StrokeTable, EveryCharacterOnceAndGoodRowFirst) {
  const auto rows = AllRows();
  ASSERT_FALSE(rows.empty());
  std::map<std::string, int> countOf;
  std::map<int, int> rowsOfCount;
  int last = 0;
  for (const Row& r : rows) {
    EXPECT_GE(r.num, last) << "rows out of order at " << r.num;
    last = r.num;
    EXPECT_LE(++rowsOfCount[r.num], 2) << r.num;
    for (const std::string& c : Chars(r.hanzi)) {
      ASSERT_EQ(c.size(), 2u) << "a single byte in the row of " << r.num;
      EXPECT_TRUE(countOf.emplace(c, r.num).second) << Show(c) << " twice";
    }
  }
  int missing = 0;
  for (int lead = 0xB0; lead <= 0xF7; ++lead)
    for (int trail = 0xA1; trail <= 0xFE; ++trail) {
      if (lead == 0xD7 && trail >= 0xFA) continue;  // unassigned end of level 1
      std::string c{char(lead), char(trail)};
      if (!countOf.count(c)) ++missing;
    }
  EXPECT_EQ(missing, 0);

  // What the name-change dialog offers for 11 strokes: common characters.
  textdb::Query q(textdb::MainDbConnection());
  q.SetSql("select hanzi from bihua where num = '11'");
  q.Open();
  ASSERT_FALSE(q.Eof());
  const std::string good = gbk::Trim(q.Fields(0).AsString());
  EXPECT_TRUE(gbk::Contains(good, "海"));
  EXPECT_TRUE(gbk::Contains(good, "婉"));
  EXPECT_FALSE(gbk::Contains(good, "蛆"));  // unpleasant
  EXPECT_FALSE(gbk::Contains(good, "偰"));  // rare
  q.Next();
  ASSERT_FALSE(q.Eof());
  EXPECT_TRUE(gbk::Contains(q.Fields(0).AsString(), "蛆"));
}

// The name-change dialog on the shipped tables: a common surname of every
// heaven element finds two-character patterns, and each pattern makes a
// name whose three talents are of the best grade.
TEST(NameChangePatterns, EveryHeavenElementFindsBestPatterns) {
  const struct {
    const char* surname;
    const char* element;
  } cases[] = {{"孙", "木"}, {"杨", "火"}, {"王", "土"}, {"李", "金"}, {"周", "水"}};
  textdb::Query query(textdb::MainDbConnection());
  for (const auto& c : cases) {
    const int s1 = names::StrokeCount(c.surname);
    ASSERT_EQ(names::ElementOfNumber(s1 + 1), c.element) << Show(c.surname);
    const auto patterns = names::CandidateSearch(c.surname, 2, query);
    EXPECT_FALSE(patterns.empty()) << Show(c.surname);
    for (const names::StrokePattern& g : patterns) {
      const std::string key = names::ThreeTalentKey(s1 + 1, s1 + g.first, g.first + g.second);
      EXPECT_EQ(names::ThreeTalentScore(key), 20) << Show(c.surname) << " " << g.first << "+" << g.second;
    }
  }
}

// Reading of one double-byte character.
std::string Pinyin(const std::string& g) {
  const char* s = names::PinyinOf(static_cast<unsigned char>(g[0]), static_cast<unsigned char>(g[1]));
  return s ? s : "(none)";
}

TEST(PinyinTable, Readings) {
  const struct {
    const char* c;
    const char* pinyin;
  } cases[] = {
      {"明", "ming"}, {"张", "zhang"}, {"绿", "lv"},  {"女", "nv"},    {"略", "lve"},
      {"啊", "a"},    {"齄", "zha"},   {"丂", "kao"}, {"亍", "chu"},   {"張", "zhang"},
      {"，", "(none)"}, {"①", "(none)"}, {"Ａ", "(none)"}, {"α", "(none)"},
  };
  for (const auto& t : cases) EXPECT_EQ(Pinyin(t.c), t.pinyin) << Show(t.c);
}

TEST(PinyinTable, IndexStaysInsideTheSyllableList) {
  std::set<std::string> seen;
  for (int i = 1; i <= names::kPinyinSyllableCount; ++i) {
    const std::string s = names::PinyinSyllables[i];
    EXPECT_FALSE(s.empty());
    EXPECT_EQ(s.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << s;
    EXPECT_TRUE(seen.insert(s).second) << s;
    if (i > 1) {
      EXPECT_LT(std::string(names::PinyinSyllables[i - 1]), s);
    }
  }
  int withReading = 0;
  for (int lead = 0x81; lead <= 0xFE; ++lead)
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const int i = names::PinyinIndex(lead, trail);
      EXPECT_LE(i, names::kPinyinSyllableCount);
      if (i) ++withReading;
    }
  EXPECT_EQ(withReading, names::kCharactersWithReading);
  EXPECT_EQ(names::PinyinIndex(0x41, 0x41), 0);
  EXPECT_EQ(names::PinyinIndex(0xFF, 0xA1), 0);
  EXPECT_EQ(names::PinyinIndex(0xB0, 0xFF), 0);
}

TEST(PinyinTable, SpecialRows) {
  const struct {
    int lead, trail;
    const char* text;
  } cases[] = {
      {0xA2, 0xA1, "1"},  {0xA2, 0xAA, "10"}, {0xA2, 0xB1, "1"},  {0xA2, 0xC4, "20"},
      {0xA2, 0xC5, "1"},  {0xA2, 0xD8, "20"}, {0xA2, 0xD9, "1"},  {0xA2, 0xE2, "10"},
      {0xA2, 0xE5, "1"},  {0xA2, 0xEE, "10"}, {0xA2, 0xF1, "1"},  {0xA2, 0xFC, "12"},
      {0xA6, 0xA1, "A"},  {0xA6, 0xA8, "TH"}, {0xA6, 0xB5, "PH"}, {0xA6, 0xB8, "O"},
      {0xA6, 0xC1, "A"},  {0xA6, 0xD7, "PS"}, {0xA6, 0xD8, "O"},
  };
  for (const auto& t : cases) {
    const char* s = names::SpecialRowText(t.lead, t.trail);
    ASSERT_NE(s, nullptr) << std::hex << t.lead << " " << t.trail;
    EXPECT_STREQ(s, t.text) << std::hex << t.lead << " " << t.trail;
  }
  // Between the ranges, and outside these rows: nothing of their own.
  for (auto [lead, trail] : {std::pair{0xA2, 0xAB}, {0xA2, 0xE3}, {0xA2, 0xFD}, {0xA2, 0x80},
                             {0xA6, 0xB9}, {0xA6, 0xD9}, {0xA3, 0xC1}, {0xB0, 0xA1}})
    EXPECT_EQ(names::SpecialRowText(lead, trail), nullptr) << std::hex << lead << " " << trail;
}

}  // namespace

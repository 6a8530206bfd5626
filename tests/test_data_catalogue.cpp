// The built databases beside the executables: every table the program's
// statements read, with the columns they name, and the contents of the
// stem and branch tables.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/gbk.h"
#include "tests/built_db.h"

namespace fs = std::filesystem;

namespace {

using built_db::BuiltDb;


// Opens each database through BuiltDb and compares every listed table's columns with the
// catalogue; a type of * only requires the column to exist.
TEST(BuiltDatabases, HoldEveryTableAndColumnTheStatementsRead) {
  // database -> table -> "column:TYPE" the statements read or compare ("*":
  // any type serves).
  const std::map<std::string, std::map<std::string, std::vector<std::string>>> catalogue = {
      {"VelFile.dll",
       {{"bihua", {"hanzi:TEXT", "num:*", "mingzi:INTEGER"}},  // num compared as text, read as a number
        {"sancai", {"title:TEXT", "djc:INTEGER", "content:TEXT"}},
        {"sancai2009", {"title:TEXT", "yy:TEXT"}},
        {"81", {"num:INTEGER", "yy:TEXT", "jx:TEXT", "as:TEXT", "content:TEXT"}},
        {"namefx", {"num:TEXT", "content:TEXT"}},
        {"zhuge", {"id:TEXT", "title:TEXT", "content:TEXT"}},
        {"zhiwen", {"zhiwen:TEXT", "content:TEXT"}},
        {"ndeq", {"title:TEXT", "content:TEXT"}},
        {"aiqing", {"title:TEXT", "content:TEXT"}},
        {"mingren", {"title:TEXT", "content:TEXT"}},
        {"baojian", {"title:TEXT", "content:TEXT"}},
        {"qingxv", {"title:TEXT", "content:TEXT"}},
        {"shiye", {"title:TEXT", "content:TEXT"}}}},
      {"VelBirth.dll",
       {{"Noter", {"Cid:TEXT", "Tite:TEXT", "content:TEXT"}},
        {"QQpd", {"bihua:TEXT", "intro:TEXT"}},
        {"huangdao",
         {"gn:DATETIME", "nn:TEXT", "suici:TEXT", "tszf:TEXT", "wuhang:TEXT", "cong:TEXT", "pzbj:TEXT",
          "jsyq:TEXT", "yi:TEXT", "xsyq:TEXT", "ji:TEXT", "xieji:TEXT"}},
        {"shichen",
         {"day_ganzhi:TEXT", "hour_branch:TEXT", "hour_ganzhi:TEXT", "tianshen:TEXT", "tianshen_type:TEXT",
          "luck:TEXT", "chong:TEXT", "sha:TEXT", "yi:TEXT", "ji:TEXT"}},
        {"xing", {"id:INTEGER", "xingl:TEXT", "intro:TEXT"}}}},
      {"dream.dll",
       {{"chenggu1", {"year:TEXT", "weight:REAL"}},
        {"chenggu2", {"month2:TEXT", "weight:REAL"}},
        {"chenggu3", {"day2:TEXT", "weight:REAL"}},
        {"chenggu4", {"time:TEXT", "weight:REAL"}},
        {"chenggu", {"weight:TEXT", "content:TEXT", "content2:TEXT"}},
        {"shouji", {"num:TEXT", "title:TEXT", "jx:TEXT", "content:TEXT"}}}},
      {"Tgcode.dll",
       {{"hzwh", {"hz:TEXT", "wh:TEXT"}},
        {"Shishen", {"jiazi:TEXT", "ShiShen:TEXT"}},
        {"jiazi", {"jiazi:TEXT", "layin:TEXT", "ws:TEXT"}},
        {"sjrs", {"wh:TEXT", "sj:TEXT", "sjrs:TEXT"}},
        {"qtbj", {"tg:TEXT", "dz:TEXT", "content:TEXT"}},
        {"JQ", {"YearA:INTEGER", "JQ:TEXT", "SJ:DATETIME"}},
        {"64gua", {"ID:INTEGER", "GuaCode:TEXT", "GuaTite:TEXT", "GuaValue:TEXT"}}}},
  };
  for (const auto& [file, tables] : catalogue) {
    BuiltDb db(file);
    ASSERT_TRUE(db.ok()) << file;
    for (const auto& [table, columns] : tables) {
      // Maps column name to declared type; an empty map means no such table, reported without
      // stopping so every other table is still checked.
      auto have = db.Columns(table);
      EXPECT_FALSE(have.empty()) << file << ": no table " << table;
      for (const std::string& c : columns) {
        // The name is the text before the first colon, e.g. num from num:*.
        std::string name = c.substr(0, c.find(':'));
        auto it = have.find(name);
        if (it == have.end()) {
          ADD_FAILURE() << file << ": " << table << " has no column " << name;
        } else if (c.back() != '*') {
          EXPECT_EQ(name + ":" + it->second, c) << file << ": " << table;
        }
      }
    }
  }
}

// Stems and branches in cycle order; the tests below rely on these indexes.
const char* const kStems[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
const char* const kBranches[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};

TEST(BuiltDatabases, ElementOfEveryStemAndBranch) {
  BuiltDb db("Tgcode.dll");
  ASSERT_TRUE(db.ok());
  std::map<std::string, std::string> element;
  // Keys are single characters; a repeated key would keep the last row read.
  for (auto& r : db.Rows("select hz, wh from hzwh")) element[r[0]] = r[1];
  const char* const stemElement[] = {"木", "木", "火", "火", "土", "土", "金", "金", "水", "水"};
  const char* const branchElement[] = {"水", "土", "木", "木", "土", "火", "火", "土", "金", "金", "土", "水"};
  // Stems share elements in pairs in cycle order; branches follow their own table.
  for (int s = 0; s < 10; ++s) EXPECT_EQ(element[kStems[s]], stemElement[s]) << s;
  for (int b = 0; b < 12; ++b) EXPECT_EQ(element[kBranches[b]], branchElement[b]) << b;
}

// Shishen is keyed by the day stem followed by the other stem.
TEST(BuiltDatabases, TenGodOfEveryOrderedStemPair) {
  BuiltDb db("Tgcode.dll");
  ASSERT_TRUE(db.ok());
  std::map<std::string, std::string> god;
  for (auto& r : db.Rows("select jiazi, ShiShen from Shishen")) god[r[0]] = r[1];
  // A size of 100 means all 10×10 ordered pairs are present under distinct keys, since the map
  // merges duplicates.
  ASSERT_EQ(god.size(), 100u);
  // Day stem 甲 (yang wood) against every stem, and a few from other day stems.
  const char* const fromJia[] = {"比肩", "劫财", "食神", "伤官", "偏财", "正财", "七杀", "正官", "偏印", "正印"};
  for (int o = 0; o < 10; ++o) EXPECT_EQ(god[std::string("甲") + kStems[o]], fromJia[o]) << o;
  const std::pair<const char*, const char*> samples[] = {
      {"乙甲", "劫财"}, {"乙丙", "伤官"}, {"乙庚", "正官"}, {"丙壬", "七杀"}, {"丁甲", "正印"},
      {"戊癸", "正财"}, {"己辛", "食神"}, {"庚乙", "正财"}, {"辛己", "偏印"}, {"癸丙", "正财"}};
  for (auto [key, name] : samples) EXPECT_EQ(god[key], name) << key;
  // Every day stem meets each ten god exactly once.
  for (int d = 0; d < 10; ++d) {
    std::set<std::string> names;
    for (int o = 0; o < 10; ++o) names.insert(god[std::string(kStems[d]) + kStems[o]]);
    EXPECT_EQ(names.size(), 10u) << d;
  }
}

TEST(BuiltDatabases, SoundElementAndStateOfEveryPillar) {
  BuiltDb db("Tgcode.dll");
  ASSERT_TRUE(db.ok());
  std::map<std::string, std::pair<std::string, std::string>> pillar;
  // Each pillar maps to its nayin name and its state.
  for (auto& r : db.Rows("select jiazi, layin, ws from jiazi")) pillar[r[0]] = {r[1], r[2]};
  // Sixty distinct keys: the whole cycle with no duplicates.
  ASSERT_EQ(pillar.size(), 60u);
  // The k-th pillar pairs stem k mod 10 with branch k mod 12, e.g. k = 12 gives 丙子; each key must
  // exist and its nayin name be three characters.
  for (int k = 0; k < 60; ++k) {
    std::string key = std::string(kStems[k % 10]) + kBranches[k % 12];
    ASSERT_TRUE(pillar.count(key)) << key;
    // CharCount counts GBK characters, not bytes.
    EXPECT_EQ(gbk::CharCount(pillar[key].first), 3u) << key;
  }
  const struct {
    const char* key;
    const char* nayin;
    const char* state;
  } samples[] = {
      {"甲子", "海中金", "沐浴"}, {"乙丑", "海中金", "衰"},   {"丙寅", "炉中火", "长生"}, {"甲寅", "大溪水", "临官"},
      {"乙卯", "大溪水", "临官"}, {"丙午", "天河水", "帝旺"}, {"丁巳", "沙中土", "帝旺"}, {"庚子", "壁上土", "死"},
      {"辛酉", "石榴木", "临官"}, {"壬子", "桑柘木", "帝旺"}, {"癸卯", "金箔金", "长生"}, {"己巳", "大林木", "帝旺"},
      {"戊戌", "平地木", "墓"},   {"丁丑", "涧下水", "墓"},   {"庚辰", "白蜡金", "养"},   {"壬戌", "大海水", "冠带"},
      {"癸亥", "大海水", "帝旺"}, {"甲午", "沙中金", "死"},   {"乙亥", "山头火", "死"},   {"辛巳", "白蜡金", "死"},
  };
  // Samples pin both the nayin name and the state of chosen pillars.
  for (const auto& s : samples) {
    EXPECT_EQ(pillar[s.key].first, s.nayin) << s.key;
    EXPECT_EQ(pillar[s.key].second, s.state) << s.key;
  }
}

}  // namespace

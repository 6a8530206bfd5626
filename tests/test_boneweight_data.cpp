// The shipped bone-weight tables: every birth finds its four weights, every
// total they can make finds its reading, and a few births worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bazi/boneweight.h"
#include "platform/gbk.h"

namespace {

// Rows of a table source under data/<db>, fields split at TABs (escapes are
// left as written); comments and the header skipped.
std::vector<std::vector<std::string>> Rows(const std::string& table, const std::string& db = "dream") {
  std::ifstream in(std::string(ZORVATH_DATA_DIR) + "/" + db + "/" + table + ".tsv");
  EXPECT_TRUE(in) << table;
  std::vector<std::vector<std::string>> rows;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    std::vector<std::string> fields;
    size_t at = 0;
    for (size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
      fields.push_back(line.substr(at, tab - at));
    fields.push_back(line.substr(at));
    rows.push_back(fields);
  }
  return rows;
}

std::map<std::string, double> Weights(const std::string& table) {
  std::map<std::string, double> w;
  for (const auto& r : Rows(table)) {
    EXPECT_EQ(r.size(), 2u);
    EXPECT_TRUE(w.emplace(r[0], std::strtod(r[1].c_str(), nullptr)).second) << table << " " << r[0];
  }
  return w;
}

// A missing row silently weighs 0, so every key a birth can give is there.
TEST(BoneWeightData, EveryBirthFindsItsWeights) {
  struct Table {
    const char* name;
    int first, last;
  };
  for (const Table& t : {Table{"chenggu1", 1900, 2100}, Table{"chenggu2", 1, 12},
                         Table{"chenggu3", 1, 30}, Table{"chenggu4", 0, 23}}) {
    const auto w = Weights(t.name);
    EXPECT_EQ(w.size(), size_t(t.last - t.first + 1)) << t.name;
    for (int k = t.first; k <= t.last; ++k) {
      auto it = w.find(std::to_string(k));
      ASSERT_NE(it, w.end()) << t.name << " " << k;
      EXPECT_GE(it->second, 0.5) << t.name << " " << k;
      EXPECT_LE(it->second, 1.9) << t.name << " " << k;
    }
  }
}

// Sums are formed the way the reading forms them (year + month + day + hour
// in floating point), so a total like 0.7 + 0.6 + 0.8 + 0.9 keys as "30".
TEST(BoneWeightData, EveryTotalHasAReading) {
  std::set<double> years, months, days, hours;
  for (const auto& [k, w] : Weights("chenggu1")) years.insert(w);
  for (const auto& [k, w] : Weights("chenggu2")) months.insert(w);
  for (const auto& [k, w] : Weights("chenggu3")) days.insert(w);
  for (const auto& [k, w] : Weights("chenggu4")) hours.insert(w);

  std::map<std::string, std::vector<std::string>> readings;
  for (const auto& r : Rows("chenggu")) {
    ASSERT_EQ(r.size(), 3u);
    readings[r[0]] = r;
  }
  std::set<std::string> used;
  for (double y : years)
    for (double m : months)
      for (double d : days)
        for (double h : hours) {
          const std::string key = bazi::BoneWeightKey(y + m + d + h);
          EXPECT_TRUE(readings.count(key)) << y << "+" << m << "+" << d << "+" << h << " -> " << key;
          used.insert(key);
        }
  // No reading is unreachable, and each is a verse of four seven-character
  // lines (the song's own punctuation between them) with an explanation.
  for (const auto& [key, r] : readings) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(used.count(key));
    const std::string verse = gbk::FromUtf8(r[1]);
    std::vector<size_t> lineLengths;
    size_t start = 0;
    for (size_t i = 0; i < verse.size(); i += gbk::CharLength(verse, i)) {
      const std::string ch = verse.substr(i, gbk::CharLength(verse, i));
      if (ch == "，" || ch == "；" || ch == "？" || ch == "。") {
        lineLengths.push_back(gbk::CharCount(verse.substr(start, i - start)));
        start = i + ch.size();
      }
    }
    EXPECT_EQ(lineLengths, (std::vector<size_t>{7, 7, 7, 7})) << r[1];
    EXPECT_EQ(start, verse.size());
    const size_t n = gbk::CharCount(gbk::FromUtf8(r[2]));
    EXPECT_GE(n, 80u);
    EXPECT_LE(n, 200u);
  }
}

// The note on the method names the lightest and the heaviest weight the four
// tables can give.
TEST(BoneWeightData, MethodNoteStatesTheRange) {
  double least = 0, most = 0;
  for (const char* table : {"chenggu1", "chenggu2", "chenggu3", "chenggu4"}) {
    double lo = 99, hi = 0;
    for (const auto& [k, w] : Weights(table)) {
      lo = std::min(lo, w);
      hi = std::max(hi, w);
    }
    least += lo;
    most += hi;
  }
  const std::string lightKey = bazi::BoneWeightKey(least), heavyKey = bazi::BoneWeightKey(most);
  for (const std::string& key : {lightKey, heavyKey})
    ASSERT_TRUE(key.size() == 2 && key[0] >= '1' && key[0] <= '9' && key[1] >= '0' && key[1] <= '9') << key;
  // "21" -> 二两一钱, "50" -> 五两
  const auto inWords = [](const std::string& key) {
    static const char* const kDigits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    std::string s = std::string(kDigits[key[0] - '0']) + "两";
    if (key[1] != '0') s += std::string(kDigits[key[1] - '0']) + "钱";
    return s;
  };
  std::string note;
  for (const auto& r : Rows("Noter", "VelBirth"))
    if (r[0] == "a4") note = gbk::FromUtf8(r[2]);
  const std::string lightest = "最轻为" + inWords(lightKey);
  const std::string heaviest = "最重为" + inWords(heavyKey);
  EXPECT_NE(gbk::Find(note, lightest), std::string::npos) << gbk::ToUtf8(lightest);
  EXPECT_NE(gbk::Find(note, heaviest), std::string::npos) << gbk::ToUtf8(heaviest);
}

// Copying slips of the common transcription, corrected in the shipped verses.
TEST(BoneWeightData, VerseSlipsCorrected) {
  std::map<std::string, std::string> verses;
  for (const auto& r : Rows("chenggu")) verses[r[0]] = gbk::FromUtf8(r[1]);
  const struct {
    const char *key, *right, *slip;
  } cases[] = {
      {"41", "不比前时运未通", "运来通"}, {"44", "须知福禄赖人修", "福碌"}, {"44", "晚景欣然便不忧", "不优"},
      {"54", "此格详来福泽宏", "详采"},   {"61", "名显高科自是荣", "高褂"}, {"64", "紫袍金带坐高堂", "尘高堂"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(gbk::Find(verses[c.key], c.right), std::string::npos) << c.key;
    EXPECT_EQ(gbk::Find(verses[c.key], c.slip), std::string::npos) << c.key;
  }
}

// Hand-worked births against the built database, each with the verse the
// song gives its weight:
//   1984 甲子 1.2 + month 3 1.8 + day 5 1.6 + 子 hour 1.6 = 6.2
//   2004 甲申 0.5 + month 5 0.5 + day 1 0.5 + 戌 hour 0.6 = 2.1 (lightest)
//   1978 戊午 1.9 + month 3 1.8 + day 18 1.8 + 子 hour 1.6 = 7.1 (heaviest)
//   1984 甲子 1.2 + month 1 0.6 + day 5 1.6 + 巳 hour 1.6 = 5
TEST(BoneWeightData, HandWorkedBirths) {
  struct Case {
    int year, month, day, hour;
    const char *weight, *key, *verse;
  };
  std::map<std::string, std::vector<std::string>> readings;
  for (const auto& r : Rows("chenggu")) readings[r[0]] = r;
  for (const Case& c :
       {Case{1984, 3, 5, 0, "你的骨重为：6两2钱", "62",
             "此命生来福不穷，读书必定显亲宗；紫衣玉带为卿相，富贵荣华孰与同。"},
        Case{2004, 5, 1, 19, "你的骨重为：2两1钱", "21",
             "短命非业谓大空，平生灾难事重重；凶祸频临陷逆境，终世困苦事不成。"},
        Case{1978, 3, 18, 23, "你的骨重为：7两1钱", "71",
             "此命生成大不同，公侯卿相在其中；一生自有逍遥福，富贵荣华极品隆。"},
        Case{1984, 1, 5, 10, "你的骨重为：5两", "50",
             "为利为名终日劳，中年福禄也多遭；老来自有财星照，不比前番目下高。"}}) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(readings.count(c.key));
    EXPECT_EQ(bazi::BoneWeightLine(c.year, c.month, c.day, c.hour, 0), c.weight);
    EXPECT_EQ(bazi::BoneWeightLine(c.year, c.month, c.day, c.hour, 1), std::string("骨重诗评：") + c.verse);
    EXPECT_EQ(bazi::BoneWeightLine(c.year, c.month, c.day, c.hour, 2),
              "骨重解评：" + gbk::FromUtf8(readings[c.key][2]));
  }
}

}  // namespace

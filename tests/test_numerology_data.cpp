// The shipped texts of the name numerology, read from the built main database
// with the statements the name report and the name-change dialog run: the
// eighty-one numbers, the three-talent grades and readings, the report's
// three-talent paragraphs and the grid readings of the dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "names/name_change.h"
#include "names/name_report.h"
#include "names/numerology.h"
#include "platform/gbk.h"
#include "textdb/connection.h"
#include "textdb/query.h"
#include "textdb/scramble.h"

namespace {

// Literals here are GBK, like every narrow literal of the program.
std::string Show(const std::string& text) { return gbk::ToUtf8(text); }

const std::string kElements = "木火土金水";
std::string Element(int i) { return kElements.substr(2 * i, 2); }

std::string Descrambled(const std::string& stored) {
  std::string out;
  textdb::DescrambleText(gbk::Trim(stored), textdb::kScrambleKey, textdb::kScrambleCycles, out);
  return out;
}

// Every byte pair of a GBK text is a valid character and nothing is cut.
bool CleanGbk(const std::string& text) {
  return !text.empty() && gbk::Representable(gbk::ToUtf8(text)) &&
         gbk::FromUtf8(gbk::ToUtf8(text)) == text;
}

// The class lists the grid scores use.
bool InList(const std::string& list, int n) {
  return list.find("," + std::to_string(n) + ",") != std::string::npos;
}
const std::string kGood = ",1,3,5,7,8,11,13,15,16,18,21,23,24,25,31,32,33,35,37,39,41,45,47,48,52,57,61,63,65,67,68,81,";
const std::string kHalf = ",6,17,26,27,29,30,38,49,51,55,58,71,73,75,";

TEST(NumberTexts, EveryNumberHasItsTextsAndAVerdictOfItsClass) {
  textdb::Query q(textdb::MainDbConnection());
  for (int n = 1; n <= 81; ++n) {
    q.SetSql(names::NumberTextStatement(n));
    q.Open();
    ASSERT_FALSE(q.Eof()) << n;
    EXPECT_EQ(q.RecordCount(), 1) << n;
    for (const char* field : {"yy", "as", "content"})
      EXPECT_TRUE(CleanGbk(q.FieldByName(field).AsString())) << n << " " << field;
    const std::string jx = q.FieldByName("jx").AsString();
    if (InList(kGood, n))
      EXPECT_TRUE(jx == "吉" || jx == "大吉") << n << " " << Show(jx);
    else if (InList(kHalf, n))
      EXPECT_EQ(jx, "半吉") << n;
    else
      EXPECT_TRUE(jx == "凶" || jx == "大凶") << n << " " << Show(jx);
  }
  // Numbers outside the eighty-one have no row: the report shows a blank.
  for (int n : {0, 82, 100}) {
    q.SetSql(names::NumberTextStatement(n));
    q.Open();
    EXPECT_TRUE(q.Eof()) << n;
  }
}

int Grade(const std::string& key) {
  textdb::Query q(textdb::MainDbConnection());
  q.SetSql(names::ThreeTalentScoreStatement(key));
  q.Open();
  return q.Eof() ? -1 : q.Fields(0).AsInteger();
}

// Rows of the three-talent table as the naming books' published table
// grades them, among them the eight the books print 大凶 where a reading by
// the relations alone finds half good, and the three single-element keys
// of metal, fire and water, which the books grade 吉.
TEST(ThreeTalentTable, KnownConfigurations) {
  const struct {
    const char* key;
    int grade;
  } cases[] = {
      {"木火土", 1}, {"金水木", 1}, {"木水金", 1}, {"火土火", 1}, {"木木木", 1}, {"土土土", 1},
      {"金金土", 1}, {"木火火", 2}, {"木土火", 2}, {"土木木", 2}, {"木木水", 3}, {"火土水", 3},
      {"火金土", 4}, {"土水金", 4}, {"木火金", 5}, {"火水木", 5}, {"木木金", 5}, {"木土木", 7},
      {"水火水", 7},
      // 大凶 in the books.
      {"木金金", 7}, {"木金水", 7}, {"火金金", 7}, {"火金水", 7}, {"火水金", 7}, {"火水水", 7},
      {"土水水", 7}, {"水火火", 7},
      // 吉 in the books.
      {"金金金", 2}, {"火火火", 2}, {"水水水", 2},
      // Not printed: graded like 土金火 and 水金火.
      {"金金火", 5},
  };
  for (const auto& c : cases) EXPECT_EQ(Grade(c.key), c.grade) << Show(c.key);
  EXPECT_EQ(Grade("木火"), -1);
}

// Every reading opens with its verdict, which agrees with the stored grade,
// and names the three elements it is about.
TEST(ThreeTalentTable, EveryKeyHasAGradeAndAReadingOfItsOwn) {
  const std::pair<int, std::string> verdicts[] = {{1, "大吉"},     {2, "吉"},       {3, "吉多凶少"}, {4, "吉凶参半"},
                                                  {5, "凶多吉少"}, {6, "凶"},       {7, "大凶"}};
  textdb::Query q(textdb::MainDbConnection());
  std::set<std::string> readings;
  for (int h = 0; h < 5; ++h)
    for (int p = 0; p < 5; ++p)
      for (int e = 0; e < 5; ++e) {
        const std::string key = Element(h) + Element(p) + Element(e);
        q.SetSql(names::ThreeTalentReadingStatement(key));
        q.Open();
        ASSERT_EQ(q.RecordCount(), 1) << Show(key);
        const int grade = Grade(key);
        const auto verdict = std::find_if(std::begin(verdicts), std::end(verdicts),
                                          [grade](const auto& v) { return v.first == grade; });
        ASSERT_NE(verdict, std::end(verdicts)) << Show(key) << " grade " << grade;
        const std::string text = Descrambled(q.Fields(0).AsString());
        EXPECT_TRUE(CleanGbk(text)) << Show(key);
        EXPECT_GE(gbk::CharCount(text), 80u) << Show(key);
        EXPECT_LE(gbk::CharCount(text), 200u) << Show(key);
        const std::string opening = "【" + verdict->second + "】天格属" + Element(h) + "，人格属" + Element(p) +
                                    "，地格属" + Element(e) + "：";
        EXPECT_EQ(text.rfind(opening, 0), 0u) << Show(text);
        readings.insert(text);
      }
  EXPECT_EQ(readings.size(), 125u);
}

// The name-change dialog proposes patterns only from keys of grade 1 that
// start with the element of the heaven grid: every surname must find some.
TEST(ThreeTalentTable, EveryHeavenElementStartsABestKey) {
  textdb::Query q(textdb::MainDbConnection());
  for (int h = 0; h < 5; ++h) {
    q.SetSql(names::GoodKeysStatement(Element(h)));
    q.Open();
    EXPECT_GE(q.RecordCount(), 1) << Show(Element(h));
    for (; !q.Eof(); q.Next()) EXPECT_EQ(q.Fields(0).AsString().substr(0, 2), Element(h));
  }
}

// Each key has a paragraph written for it: no two keys share one.
TEST(ThreeTalentParagraphs, EveryKeyHasOneOfItsOwn) {
  textdb::Query q(textdb::MainDbConnection());
  std::set<std::string> paragraphs;
  for (int h = 0; h < 5; ++h)
    for (int p = 0; p < 5; ++p)
      for (int e = 0; e < 5; ++e) {
        const std::string key = Element(h) + Element(p) + Element(e);
        q.SetSql(names::ThreeTalentParagraphStatement(key));
        q.Open();
        ASSERT_FALSE(q.Eof()) << Show(key);
        const std::string yy = gbk::Trim(q.FieldByName("yy").AsString());
        EXPECT_TRUE(CleanGbk(yy)) << Show(key);
        EXPECT_GE(gbk::CharCount(yy), 100u) << Show(key);
        EXPECT_LE(gbk::CharCount(yy), 200u) << Show(key);
        paragraphs.insert(yy);
      }
  EXPECT_EQ(paragraphs.size(), 125u);
}

std::string GridReading(int n, bool* found) {
  textdb::Query q(textdb::MainDbConnection());
  q.SetSql(names::GridReadingStatement(n));
  q.Open();
  *found = !q.Eof();
  return *found ? Descrambled(q.Fields(0).AsString()) : std::string();
}

// Every grid number a name can reach has a reading: up to four characters of
// the largest stroke count the stroke table knows.
TEST(GridReadings, EveryNumberANameCanReach) {
  textdb::Query q(textdb::MainDbConnection());
  q.SetSql("select num from bihua");
  q.Open();
  int most = 0;
  for (; !q.Eof(); q.Next()) most = std::max(most, std::stoi(q.Fields(0).AsString()));
  ASSERT_GT(most, 30);
  for (int n = 1; n <= 4 * most; ++n) {
    bool found = false;
    const std::string text = GridReading(n, &found);
    ASSERT_TRUE(found) << n;
    EXPECT_TRUE(CleanGbk(text)) << n;
  }
}

// A number above 81 reads as the number 80 below it, round again.
TEST(GridReadings, LargeNumbersGoRound) {
  const struct {
    int n, as;
  } cases[] = {{82, 2}, {100, 20}, {161, 81}, {162, 2}, {192, 32}};
  for (const auto& c : cases) {
    bool found = false, baseFound = false;
    const std::string text = GridReading(c.n, &found);
    const std::string base = GridReading(c.as, &baseFound);
    ASSERT_TRUE(found && baseFound) << c.n;
    EXPECT_NE(base, text) << c.n;
    EXPECT_TRUE(gbk::Contains(text, base)) << c.n << " " << Show(text);
  }
  // The reading of a number starts with the imagery of table 81.
  textdb::Query q(textdb::MainDbConnection());
  q.SetSql(names::NumberTextStatement(32));
  q.Open();
  bool found = false;
  EXPECT_EQ(GridReading(32, &found).rfind(q.FieldByName("yy").AsString(), 0), 0u);
}

}  // namespace

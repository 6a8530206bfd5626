// Name numerology: stroke counts, grids, classes and scores, number texts,
// the name report line by line and the three-talent reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/birth_panel.h"
#include "birth/birth_input.h"
#include "birth/report_pane.h"
#include "names/name_report.h"
#include "names/numerology.h"
#include "platform/datetime.h"
#include "platform/gbk.h"
#include "platform/system.h"
#include "tests/test_names_fixture.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"
#include "textdb/notice.h"

namespace {

using textdb_test::DbFolder;

std::string Show(const std::string& gbkText) { return gbk::ToUtf8(gbkText); }

class Names : public ::testing::Test {
 protected:
  void SetUp() override { names_test::WriteNameDatabases(dir); }
  // The reports count the age up to 1 June 2024.
  void FixToday() { clock_.emplace(platform::EncodeDate(2024, 6, 1)); }
  DbFolder dir;
  std::optional<platform::ScopedClock> clock_;
};

TEST_F(Names, StrokeCounts) {
  const struct {
    const char* text;
    int strokes;
  } cases[] = {
      {"田", 5},  {"亮", 9},   // plain rows
      {"李", 7},              // listed in two rows: the first counts
      {"阳", 5},              // the hanzi text is matched as a substring
      {"张", 0},              // not listed
      {"", 0},   {"%", 0}, {"_", 0},  // no pattern that matches every row
      {"'", 0},               // a quote is quoted, not a broken statement
  };
  for (const auto& c : cases) EXPECT_EQ(names::StrokeCount(c.text), c.strokes) << Show(c.text);
}

TEST(NamesNoDatabase, StrokeLookupStopsSilently) {
  DbFolder empty;
  EXPECT_THROW(names::StrokeCount("李"), textdb::SilentAbort);
  EXPECT_THROW(names::NumberText(8, 0), textdb::SilentAbort);
  EXPECT_THROW(names::ThreeTalentScore("金木火"), textdb::SilentAbort);
}

// The five grids for each shape of surname and given name (李 7, 田 5,
// 亮 9, 欧 6, 阳 5, 张 not listed).
TEST_F(Names, GridNumbersForEveryShape) {
  const struct {
    const char* surname;
    const char* given;
    int heaven, earth, person, total, outer;
  } cases[] = {
      {"李", "田", 8, 6, 12, 12, 2},             // one and one: outer grid always 2
      {"李", "田亮", 8, 14, 12, 21, 10},         // 21 - 12 + 1
      {"欧阳", "亮", 11, 10, 14, 20, 7},         // 20 - 14 + 1
      {"欧阳", "田亮", 11, 14, 10, 25, 16},      // two and two: + 1 as well
      {"张", "田", 1, 6, 5, 5, 2},               // an unlisted character counts 0
      {"张", "张张", 1, 0, 0, 0, 1},             // grids of 0 are kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Show(std::string(c.surname) + c.given));
    EXPECT_EQ(names::GridNumber(c.surname, c.given, names::kHeaven), c.heaven);
    EXPECT_EQ(names::GridNumber(c.surname, c.given, names::kEarth), c.earth);
    EXPECT_EQ(names::GridNumber(c.surname, c.given, names::kPerson), c.person);
    EXPECT_EQ(names::GridNumber(c.surname, c.given, names::kTotal), c.total);
    EXPECT_EQ(names::GridNumber(c.surname, c.given, names::kOuter), c.outer);
  }
  EXPECT_EQ(names::GridNumber("李", "田", 5), 0);
  EXPECT_EQ(names::GridNumber("李", "田", -1), 0);
}

TEST(NamesArithmetic, ThreeTalentKeyTakesTheLastDigit) {
  EXPECT_EQ(names::ThreeTalentKey(8, 12, 14), "金木火");
  EXPECT_EQ(names::ThreeTalentKey(21, 3, 90), "木火水");
  EXPECT_EQ(names::ThreeTalentKey(45, 16, 27), "土土金");
  EXPECT_EQ(names::ThreeTalentKey(0, 19, 110), "水水水");
}

TEST(NamesArithmetic, ClassesAndScores) {
  const struct {
    int number;
    const char* cls;
    double heaven, person, total;  // scores as heaven (also earth, outer), person, total grid
  } cases[] = {
      {1, "吉", 10, 30, 20},    {8, "吉", 10, 30, 20},     {18, "吉", 10, 30, 20},  {81, "吉", 10, 30, 20},
      {6, "半吉", 8.5, 25.5, 17}, {29, "半吉", 8.5, 25.5, 17}, {75, "半吉", 8.5, 25.5, 17},
      {2, "凶", 7, 21, 14},     {28, "凶", 7, 21, 14},     {80, "凶", 7, 21, 14},
      {0, "", 0, 0, 0},         {82, "", 0, 0, 0},         {-8, "", 0, 0, 0},       {118, "", 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(names::NumberClass(c.number), c.cls);
    EXPECT_DOUBLE_EQ(names::GridScore(c.number, names::kHeaven), c.heaven);
    EXPECT_DOUBLE_EQ(names::GridScore(c.number, names::kEarth), c.heaven);
    EXPECT_DOUBLE_EQ(names::GridScore(c.number, names::kOuter), c.heaven);
    EXPECT_DOUBLE_EQ(names::GridScore(c.number, names::kPerson), c.person);
    EXPECT_DOUBLE_EQ(names::GridScore(c.number, names::kTotal), c.total);
    EXPECT_DOUBLE_EQ(names::GridScore(c.number, 7), 0);
  }
}

TEST(NamesArithmetic, ScoresAreWrittenWithoutNeedlessDecimals) {
  const struct {
    double score;
    const char* text;
  } cases[] = {{10, "10"}, {8.5, "8.5"}, {-1, "-1"}, {0, "0"}, {97.5, "97.5"}, {100, "100"}, {25.5, "25.5"}};
  for (const auto& c : cases) EXPECT_EQ(names::FormatScore(c.score), c.text) << c.score;
}

TEST_F(Names, ThreeTalentScoreByGrade) {
  const struct {
    int grade;
    double score;
  } grades[] = {{1, 20}, {2, 18}, {3, 16}, {4, 15}, {5, 14}, {6, 13}, {7, 12}, {0, -1}, {8, -1}, {-1, -1}};
  for (const auto& g : grades) {
    dir.Exec("VelFile.dll", "update sancai set djc = " + std::to_string(g.grade) + " where title = '金金金'");
    EXPECT_DOUBLE_EQ(names::ThreeTalentScore("金金金"), g.score) << g.grade;
  }
  EXPECT_DOUBLE_EQ(names::ThreeTalentScore("水水水"), -1);  // no row
  EXPECT_DOUBLE_EQ(names::ThreeTalentScore("金'木"), -1);   // quoted safely
}

TEST_F(Names, NumberTextFields) {
  EXPECT_EQ(names::NumberText(8, 0), "八之象");
  EXPECT_EQ(names::NumberText(8, 1), "（吉）");
  EXPECT_EQ(names::NumberText(8, 2), "八之暗示");
  EXPECT_EQ(names::NumberText(14, 3), " 十四之详解 ");  // untrimmed
  EXPECT_EQ(names::NumberText(8, 4), "");
  EXPECT_EQ(names::NumberText(10, 0), " ");  // no row: one blank whatever the field
  EXPECT_EQ(names::NumberText(10, 9), " ");
}

// --- the name report -------------------------------------------------------

birth::BirthRecord Record(const char* surname, const char* given) {
  birth::BirthRecord r;
  r.Surname = surname;
  r.GivenName = given;
  r.BirthYear = "1990";
  r.BirthMonth = "1";
  r.BirthDay = "1";
  r.HourItem = "巳 10";
  r.SolarDate = "1990-1-1";
  r.LunarText = "己巳(蛇年)十二月初五";
  r.ZodiacAnimal = "蛇";
  r.Constellation = "摩羯座";
  return r;
}

// The same birth as values: solar 1990-1-1 (lunar 1989-12-5) at 10 o'clock.
const birth::Birth kBirth{platform::Ymd{1990, 1, 1}, calendar::LunarDate{1989, 12, 5, false}, 10};

const std::string S = "-----------------------------------------------------------------";

// 李田亮: 天格 8, 地格 14, 人格 12, 总格 21, 外格 10 (no row in 81), key 金木火
// of grade 4.
std::vector<std::string> ExpectedOpening() {
  return {
      "李田亮,你今年:34岁,您出生于公历 1990年01月01日10点  农历 己巳(蛇年)十二月初五 生肖:蛇 星座:摩羯座",
      "",
      S, "", "【评分分析】", "",
      "天格: 8 吉 得分(总分10)：10",
      "地格: 14 凶 得分(总分10)：7",
      "人格: 12 凶 得分(总分30)：21",
      "总格: 21 吉 得分(总分20)：20",
      "外格: 10 凶 得分(总分10)：7",
      "三才: 金木火得分(总分20)：15",
      "综合总分: 80",
      "",
      S, "", "【天格8的解析】：天格数是先祖留传下来的，其数理对人影响不大。", "", "八之象（吉）", "",
      S, "", "【人格12的解析】：人格数又称主运，是整个姓名的中心点，影响人的一生命运。", "", "十二之象（凶）", "",
      S, "", "【地格14的解析】：地格数又称前运，影响人生（49岁）以前的命运。", "", "十四之象（凶）", "",
      S, "", "【总格21的解析】：总格又称后运，影响人生（50岁）以后的命运。 ", "", "二十一之象（吉）", "",
      S, "", "【外格10的解析】：外格又称变格，影响人的社交能力、智慧等，其数理不用重点去看。", "", "  ", "",
  };
}

void ExpectLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected,
                 std::size_t from = 0) {
  ASSERT_GE(actual.size(), from + expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(Show(actual[from + i]), Show(expected[i])) << "line " << from + i;
}

TEST_F(Names, NameReportLineByLine) {
  FixToday();
  birth::MemoryPane pane;
  pane.lines = {"an earlier report"};
  names::WriteNameReport(Record("李", "田亮"), kBirth, pane);

  std::vector<std::string> expected = ExpectedOpening();
  for (const char* line : {S.c_str(), "",
                           "【三才数理分析】：您的姓名三才配置为：金木火。它具有如下数理诱导力，据此会对人生产生一定的影响。",
                           "", "金木火之诱导力", ""})
    expected.push_back(line);
  ExpectLines(pane.lines, expected);

  // The further sections, in order, then the closing part.
  std::vector<std::string> headings;
  for (const std::string& line : pane.lines)
    if (line.rfind("【", 0) == 0) headings.push_back(line.substr(0, line.find("】") + 2));
  const std::vector<std::string> further = {
      "【对基础运的影响】", "【对成功运的影响】", "【对人际关系的影响】", "【对性格的影响】",
      "【天格8数理暗示】",  "【人格12数理暗示】", "【地格14数理暗示】",   "【总格21数理暗示】",
      "【外格10数理暗示】", "【总评及建议】",     "【系统综合评分】"};
  ASSERT_GE(headings.size(), further.size());
  EXPECT_EQ(std::vector<std::string>(headings.end() - static_cast<long>(further.size()), headings.end()), further);

  auto has = [&](const std::string& line) {
    for (const std::string& l : pane.lines)
      if (l == line) return true;
    return false;
  };
  EXPECT_TRUE(has("【人格12数理暗示】：十二之暗示"));
  EXPECT_TRUE(has("    十四之详解"));
  EXPECT_TRUE(has("【外格10数理暗示】："));  // no row: nothing after the colon
  EXPECT_TRUE(has("您的姓名综合评分为：80分（满分100分）。"));
  // The advice names the bad grids among person, earth and total grid.
  auto starts = [&](const std::string& prefix) {
    int count = 0;
    for (const std::string& l : pane.lines) count += l.rfind(prefix, 0) == 0;
    return count;
  };
  EXPECT_EQ(starts("其中人格12为凶数。"), 1);
  EXPECT_EQ(starts("其中地格14为凶数。"), 1);
  EXPECT_EQ(starts("其中总格"), 0);
  const std::size_t n = pane.lines.size();
  EXPECT_EQ(pane.lines[n - 3], S);
  EXPECT_EQ(pane.lines[n - 2], "");
  EXPECT_EQ(pane.lines[n - 1], "--以上测算紧着参考------------------------------------------------");
}

TEST_F(Names, NameReportWithoutThreeTalentRows) {
  FixToday();
  dir.Exec("VelFile.dll", "delete from sancai2009; delete from sancai");
  birth::MemoryPane pane;
  names::WriteNameReport(Record("李", "田亮"), kBirth, pane);
  std::vector<std::string> expected = ExpectedOpening();
  expected[11] = "三才: 金木火得分(总分20)：-1";
  expected[12] = "综合总分: 64";
  ExpectLines(pane.lines, expected);
  // The three-talent paragraph is left out: the further sections follow the
  // outer-grid paragraph.
  ExpectLines(pane.lines, {S, "", "【对基础运的影响】"}, expected.size());
}

TEST_F(Names, NameReportStopsOnAFailingDatabase) {
  FixToday();
  {
    // A failing three-talent paragraph raises its error after the grid
    // paragraphs.
    dir.Exec("VelFile.dll", "drop table sancai2009");
    birth::MemoryPane pane;
    EXPECT_THROW(names::WriteNameReport(Record("李", "田亮"), kBirth, pane), textdb::DbError);
    EXPECT_EQ(pane.lines, ExpectedOpening());
  }
  DbFolder empty;  // no database at all
  birth::BirthInputPanel panel = birth_test::BirthPanel("1990", "1", "1");
  panel.nameA = "李";
  panel.nameB = "田亮";
  birth::BirthRecord record;
  birth::MemoryPane pane;
  EXPECT_THROW(names::RunNameCommand(panel, record, pane), textdb::SilentAbort);
  ASSERT_EQ(pane.lines.size(), 2u);
  EXPECT_EQ(pane.lines[0].substr(0, 6), "李田亮");
  EXPECT_EQ(pane.lines[1], "");
  EXPECT_FALSE(pane.IsShown());
  EXPECT_EQ(pane.rewinds, 0);
}

TEST_F(Names, NameCommandChecksShowsAndRewinds) {
  FixToday();
  birth::BirthInputPanel panel = birth_test::BirthPanel("1990", "1", "1");
  panel.nameA = "李";
  panel.nameB = "";
  birth::BirthRecord record;
  birth::MemoryPane pane;
  textdb::RecordingNotifier notices;
  textdb::ScopedNotifier scope(&notices);
  EXPECT_FALSE(names::RunNameCommand(panel, record, pane));
  EXPECT_EQ(notices.notices, std::vector<std::string>{"名不能为空!"});
  EXPECT_TRUE(pane.lines.empty());

  panel.nameB = "田亮";
  EXPECT_TRUE(names::RunNameCommand(panel, record, pane));
  EXPECT_TRUE(pane.IsShown());
  EXPECT_EQ(pane.rewinds, 1);
  EXPECT_EQ(pane.lines[0].substr(0, 30),
            std::string("李田亮,你今年:34岁,您出生于公历 1990年01月01日0点").substr(0, 30));
}

// Grid numbers outside 1-81 have no class, score 0 and a blank paragraph.
TEST_F(Names, NameReportOfUnlistedCharacters) {
  FixToday();
  birth::MemoryPane pane;
  names::WriteNameReport(Record("张", "张"), kBirth, pane);
  EXPECT_EQ(pane.lines[6], "天格: 1 吉 得分(总分10)：10");
  EXPECT_EQ(pane.lines[8], "人格: 0  得分(总分30)：0");
  EXPECT_EQ(pane.lines[9], "总格: 0  得分(总分20)：0");
  EXPECT_EQ(pane.lines[10], "外格: 2 凶 得分(总分10)：7");
}

// The overall verdict follows the composite score, but a bad person, earth or
// total grid, or a weak three-talent grade, holds it down: a high composite
// carried by the heaven and outer grids is no good name.
TEST_F(Names, VerdictWeighsTheMainGridsAndTheThreeTalents) {
  FixToday();
  const struct {
    const char* surname;
    const char* given;
    const char* verdict;
    const char* why;
  } cases[] = {
      {"马", "田", "姓名数理配置优良", "95.5, main grids good, grade 1"},
      {"徒李", "王亮", "姓名数理配置良好", "95, main grids good, grade 4"},
      {"马", "徒", "姓名数理配置尚可", "92, earth grid 12 bad"},
      {"李", "田亮", "姓名数理配置欠佳", "80, person 12 and earth 14 bad"},
      {"马", "李", "姓名数理配置欠佳", "68.5, key without a grade"},
  };
  for (const auto& c : cases) {
    birth::MemoryPane pane;
    names::WriteNameReport(Record(c.surname, c.given), kBirth, pane);
    std::string verdict;
    for (std::size_t i = 0; i + 2 < pane.lines.size(); ++i)
      if (pane.lines[i] == "【总评及建议】") verdict = pane.lines[i + 2];
    EXPECT_EQ(Show(verdict.substr(0, std::string(c.verdict).size())), Show(c.verdict))
        << Show(c.surname) << Show(c.given) << ": " << c.why;
  }
}

// The advice to change the name's characters comes with every bad
// three-talent grade (凶多吉少 onwards), not with a mixed one.
TEST_F(Names, ThreeTalentAdviceFromGradeFive) {
  FixToday();
  for (int grade : {4, 5, 7}) {
    dir.Exec("VelFile.dll", "update sancai set djc = " + std::to_string(grade) + " where title = '金木火'");
    birth::MemoryPane pane;
    names::WriteNameReport(Record("李", "田亮"), kBirth, pane);  // 金木火
    const bool advised = std::any_of(pane.lines.begin(), pane.lines.end(), [](const std::string& l) {
      return gbk::Contains(l, "三才配置不够协调");
    });
    EXPECT_EQ(advised, grade >= 5) << grade;
  }
}

// --- 三才吉凶 ---------------------------------------------------------------

TEST_F(Names, ThreeTalentReading) {
  textdb::Query query(textdb::MainDbConnection());
  birth::MemoryPane pane;
  pane.lines = {"kept"};

  EXPECT_FALSE(names::WriteThreeTalentReading(birth::BirthRecord{}, query, pane));
  EXPECT_FALSE(names::WriteThreeTalentReading(Record("李", ""), query, pane));
  EXPECT_EQ(pane.lines, std::vector<std::string>{"kept"});

  EXPECT_TRUE(names::WriteThreeTalentReading(Record("李", "田亮"), query, pane));
  EXPECT_EQ(pane.lines, (std::vector<std::string>{"李田亮,您的三才为金木火,经系统分析如下:", "", "",
                                                  "    金木火之评语"}));

  EXPECT_TRUE(names::WriteThreeTalentReading(Record("欧阳", "田亮"), query, pane));  // 木水火: no row
  EXPECT_EQ(pane.lines.back(), "    无结果,请听下回分解");
  EXPECT_FALSE(pane.IsShown());
  EXPECT_EQ(pane.rewinds, 0);

  dir.Exec("VelFile.dll", "drop table sancai");
  pane.lines = {"kept"};
  EXPECT_THROW(names::WriteThreeTalentReading(Record("李", "田亮"), query, pane), textdb::SilentAbort);
  EXPECT_EQ(pane.lines, std::vector<std::string>{"kept"});
}

}  // namespace

// The eight-characters report and the single-section birth reports against
// small databases and rule files written by the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/birth_panel.h"
#include "birth/birth_input.h"
#include "birth/report_pane.h"
#include "bazi/birthday.h"
#include "bazi/fourpillars.h"
#include "bazi/report.h"
#include "bazi/report_texts.h"
#include "platform/datetime.h"
#include "platform/system.h"
#include "tests/textdb_fixture.h"
#include "textdb/notice.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The framing rule around the greeting and contact block at the head of the full report; it is
// compared byte for byte, so any change to the report's rule width fails the line-by-line test.
const char* const kRule =
    "<=================================================================================>";
// Separates the parts of the full report: chart, annual-monthly table, bone weight, character and
// blood type. Single sections do not use it and end with their own dashed lines instead.
const char* const kDivider =
    "<-----------------------批八字内容分隔线----------------------------->";
// The season text as the report prints it. The sjrs row stores it with a leading and a trailing
// space, so the expected line also checks that the stored text comes out trimmed.
const char* const kSeason = "火处寒冬，喜木生扶";
// Matches the qtbj row for stem 丙 and branch 子, which are the fixture's day stem and month branch.
// The report prints it after "丙火生于子月，".
const char* const kAdvice = "丙火生于仲冬，先取壬水，后用戊土";

// The sex, and the minute the panel's minute list holds.
struct Inputs {
  // With the fixture's 己巳 year, a yin year, a man counts his luck backward, which gives the start
  // age of 9 used throughout ChartLines.
  const char* sex = "男";
  // Only the full report prints the minute ("0点5分", "子时5分"); the section chart stops at the hour.
  const char* minute = "5";
  // Only the sex goes into the report inputs; the minute travels on the panel through With.
  bazi::ReportInputs Report() const { return {sex}; }
  // Takes the panel by value and returns the altered copy, so one panel can be reused with
  // different Inputs.
  birth::BirthInputPanel With(birth::BirthInputPanel panel) const {
    panel.fengzhong = minute;
    return panel;
  }
};

// One program folder: the stems-and-branches and bone-weight databases and
// the seven spirit-star files.  The tables hold what the fixture birth
// (1990-1-1 at 0:05, day master 丙) needs, with one sound element missing.
class Report : public ::testing::Test {
 protected:
  // Each table holds only what the fixture birth needs. Shishen has rows only for day stem 丙.
  // jiazi lacks 癸酉, so the luck columns' sound line has a gap there. JQ holds one jie instant,
  // 2024 惊蛰 at 10:23, which the bone-weight test straddles.
  void SetUp() override {
    folder_.Exec("Tgcode.dll",
                 "create table hzwh (hz text, wh text);"
                 "insert into hzwh values ('甲乙寅卯','木'), ('丙丁巳午','火'),"
                 " ('戊己辰戌丑未','土'), ('庚辛申酉','金'), ('壬癸亥子','水');"
                 "create table Shishen (jiazi text, ShiShen text);"
                 "insert into Shishen values ('丙甲','偏印'), ('丙乙','正印'), ('丙丙','比肩'),"
                 " ('丙丁','劫财'), ('丙戊','食神'), ('丙己','伤官'), ('丙庚','偏财'),"
                 " ('丙辛','正财'), ('丙壬','七杀'), ('丙癸','正官');"
                 "create table jiazi (jiazi text, layin text);"
                 "insert into jiazi values ('丙子','涧下水'), ('乙亥','山头火'), ('甲戌','山头火'),"
                 " ('壬申','剑锋金'), ('辛未','路旁土'), ('庚午','路旁土'), ('己巳','大林木'),"
                 " ('戊辰','大林木'), ('丁卯','炉中火'), ('丙寅','炉中火'), ('戊子','霹雳火');"
                 "create table JQ (YearA integer, JQ text, SJ datetime);"
                 "insert into JQ values (2024, '惊蛰', '2024-03-05 10:23:00');"
                 "create table sjrs (wh text, sj text, sjrs text);"
                 "insert into sjrs values ('火','冬',' 火处寒冬，喜木生扶 '), ('木','春','木旺于春');"
                 "create table qtbj (tg text, dz text, content text);"
                 "insert into qtbj values ('丙','子','丙火生于仲冬，先取壬水，后用戊土')");
    // The weights add up as 1.2 (year) + 0.9 (lunar month 12) + 1.5 (day 5) + 0.8 (hour 0) = 4.4,
    // which gives the key '44'. With month 1 (0.6) the sum is 4.1 and the key is '41'. Year '1989'
    // is the fixture's lunar year, and '2024', '25' and hours '8' and '11' serve the 2024-3-5
    // birth.
    folder_.Exec("dream.dll",
                 "create table chenggu1 (year text, weight real);"
                 "insert into chenggu1 values ('1989', 1.2), ('2024', 1.2);"
                 "create table chenggu2 (month2 text, weight real);"
                 "insert into chenggu2 values ('12', 0.9), ('1', 0.6);"
                 "create table chenggu3 (day2 text, weight real);"
                 "insert into chenggu3 values ('5', 1.5), ('25', 1.5);"
                 "create table chenggu4 (time text, weight real);"
                 "insert into chenggu4 values ('0', 0.8), ('8', 0.8), ('11', 0.8);"
                 "create table chenggu (weight text, content text, content2 text);"
                 "insert into chenggu values ('44', '四两四钱诗', '四两四钱解'),"
                 " ('41', '四两一钱诗', '四两一钱解'), ('42', '四两二钱诗', '四两二钱解')");
    // Rule lines end in CRLF. Year stem 己 matches 子, so the expected chart shows 天乙 on the month
    // and hour pillars, whose branch is 子.
    WriteRules("niangan.txt", "天乙 甲戊庚:丑未,乙己:子申\r\n");
    WriteRules("nianzhi.txt", "华盖 巳酉丑:丑\r\n");
    // The empty rule files must still exist: the error test removes this one and the report stops
    // at the spirit-star heading.
    WriteRules("yuezhi.txt", "");
    WriteRules("rigan.txt", "");
    WriteRules("rizhi.txt", "红艳 寅:午\r\n");
    // An entry with an empty value. For the 丙寅 day pillar the expected chart lists 魁罡 on all four
    // pillar rows.
    WriteRules("rizhu.txt", "魁罡 丙寅:\r\n");
    WriteRules("rizhus.txt", "");
  }

  // Creates the shensha folder on first use. Binary mode writes the given bytes, CRLF included,
  // unchanged.
  void WriteRules(const std::string& name, const std::string& gbkText) {
    fs::create_directories(folder_.Path() + "shensha");
    std::ofstream(folder_.Path() + "shensha/" + name, std::ios::binary) << gbkText;
  }

  // Defaults to the 子 hour at 0 and blood type A型; the panel itself comes from the shared
  // birth_test helper.
  static birth::BirthInputPanel Panel(const char* y, const char* m, const char* d,
                                    const char* hour = "子 0", const char* blood = "A型") {
    return birth_test::BirthPanel(y, m, d, hour, blood);
  }
  // A successful full command must also show the pane and rewind it exactly once.
  Lines Full(const birth::BirthInputPanel& panel, const Inputs& in = Inputs()) {
    birth::MemoryPane pane;
    EXPECT_TRUE(bazi::RunBaziCommand(in.With(panel), record_, pane, in.Report()));
    EXPECT_TRUE(pane.shown);
    EXPECT_EQ(pane.rewinds, 1);
    return pane.lines;
  }
  // A section never shows the pane. A negative expectedRewinds means the default: 0 rewinds for
  // section 0 and 1 for any other section. The error test passes 0 because a section cut short by
  // an error is not rewound.
  Lines Section(int section, const birth::BirthInputPanel& panel, const Inputs& in = Inputs(),
                int expectedRewinds = -1) {
    birth::MemoryPane pane;
    EXPECT_TRUE(bazi::WriteBirthSectionReport(section, in.With(panel), record_, pane, in.Report()));
    EXPECT_FALSE(pane.shown);
    // -1 is the sentinel for choosing the default.
    if (expectedRewinds < 0) expectedRewinds = section == 0 ? 0 : 1;
    EXPECT_EQ(pane.rewinds, expectedRewinds);
    return pane.lines;
  }

  // Compares the common prefix first, naming the 1-based line, and then the sizes. A missing or
  // extra line therefore reports both the first difference and the count.
  static void ExpectLines(const Lines& actual, const Lines& expected) {
    for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i)
      EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
    EXPECT_EQ(actual.size(), expected.size());
  }

  // The index of the first line equal to `text`, or -1.
  static int IndexOf(const Lines& lines, const std::string& text) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == text) return static_cast<int>(i);
    return -1;
  }
  // compare(0, n, prefix) clips n to the line's length, so a line shorter than the prefix compares
  // unequal rather than throwing.
  static int IndexStartingWith(const Lines& lines, const std::string& prefix) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].compare(0, prefix.size(), prefix) == 0) return static_cast<int>(i);
    return -1;
  }

  textdb_test::DbFolder folder_;
  // Declared before scope_, so the notifier is installed after the recorder exists and removed
  // before the recorder is destroyed.
  textdb::RecordingNotifier notices_;
  textdb::ScopedNotifier scope_{&notices_};
  // The fixed date makes the fixture birth 34 years old (2024 - 1990) in every name line.
  platform::ScopedClock clock_{platform::EncodeDate(2024, 6, 1)};
  // The reports write the birth's numbers into this record, as
  // SectionFillsTheLunarNumbersOfTheCurrentBirth checks.
  birth::BirthRecord record_;
};

// The chart part of the fixture birth 1990-1-1 子 0 (己巳 丙子 丙寅 戊子, a
// man of a yin year: backward, start age 9), from the name line on.
Lines ChartLines(bool full) {
  // The full report and a section differ in three places here: the minute on the two birthday
  // lines, an extra blank line after the hidden stems in a section, and the season line.
  Lines l = {
      "姓名：张三  性别：男  生肖：蛇  星座：摩羯座  血型：A型  年龄：34岁",
      "",
      full ? "生日（公历）：1990年01月01日0点5分" : "生日（公历）：1990年01月01日0点",
      "",
      full ? "生日（农历）：己巳(蛇年)十二月初五子时5分" : "生日（农历）：己巳(蛇年)十二月初五子时",
      "",
      "胎元：丁卯(炉中火)",
      "",
      "起运：9岁",
      "",
      "十神：伤官   比肩   日元   食神",
      "八字：己巳   丙子   丙寅   戊子",
      // Each pillar's own branch: 巳 子 寅 子.
      "遁藏：庚偏财 癸正官 甲偏印 癸正官",
      "      丙比肩        丙比肩        ",
      "      戊食神        戊食神        ",
  };
  // Only a section has a blank line between the hidden stems and the element line.
  if (!full) l.push_back("");
  // The nine luck columns from 9岁 show the start age. The annual lines give each column ten years,
  // except the first, which holds only the nine years before the luck starts. The minor-luck pairs
  // run from 00岁 to 98岁.
  const Lines rest = {
      "五行：土火   火水   火木   土水",
      "纳音：大林木 涧下水 炉中火 霹雳火",
      "",
      "纳音：涧下水 山头火 山头火  剑锋金 路旁土 路旁土 大林木 大林木 炉中火 ",  // no 癸酉 row
      "十神：比肩   正印   偏印   正官   七杀   正财   偏财   伤官   食神   劫财   ",
      "大运：丙子   乙亥   甲戌   癸酉   壬申   辛未   庚午   己巳   戊辰   丁卯",
      "      1-8岁   9岁   19岁   29岁   39岁   49岁   59岁   69岁   79岁   89岁",
      "始于：1990   1999   2009   2019   2029   2039   2049   2059   2069   2079",
      "",
      "流年：己巳   戊寅   戊子   戊戌   戊申   戊午   戊辰   戊寅   戊子   戊戌",
      "      庚午   己卯   己丑   己亥   己酉   己未   己巳   己卯   己丑   己亥",
      "      辛未   庚辰   庚寅   庚子   庚戌   庚申   庚午   庚辰   庚寅   庚子",
      "      壬申   辛巳   辛卯   辛丑   辛亥   辛酉   辛未   辛巳   辛卯   辛丑",
      "      癸酉   壬午   壬辰   壬寅   壬子   壬戌   壬申   壬午   壬辰   壬寅",
      "      甲戌   癸未   癸巳   癸卯   癸丑   癸亥   癸酉   癸未   癸巳   癸卯",
      "      乙亥   甲申   甲午   甲辰   甲寅   甲子   甲戌   甲申   甲午   甲辰",
      "      丙子   乙酉   乙未   乙巳   乙卯   乙丑   乙亥   乙酉   乙未   乙巳",
      "      丁丑   丙戌   丙申   丙午   丙辰   丙寅   丙子   丙戌   丙申   丙午",
      "             丁亥   丁酉   丁未   丁巳   丁卯   丁丑   丁亥   丁酉   丁未",
      "",
      "四柱神煞：",
      "",
      "年柱：丧门 魁罡",
      "月柱：天乙    披麻 魁罡",
      "日柱：魁罡",
      "时柱：天乙    披麻 魁罡",
      "",
      "小运：戊子   己卯   己巳   己未   己酉   己亥   己丑   己卯   己巳   己未",
      "      00岁   09岁   19岁   29岁   39岁   49岁   59岁   69岁   79岁   89岁",
      "      丁亥   戊寅   戊辰   戊午   戊申   戊戌   戊子   戊寅   戊辰   戊午",
      "      01岁   10岁   20岁   30岁   40岁   50岁   60岁   70岁   80岁   90岁",
      "      丙戌   丁丑   丁卯   丁巳   丁未   丁酉   丁亥   丁丑   丁卯   丁巳",
      "      02岁   11岁   21岁   31岁   41岁   51岁   61岁   71岁   81岁   91岁",
      "      乙酉   丙子   丙寅   丙辰   丙午   丙申   丙戌   丙子   丙寅   丙辰",
      "      03岁   12岁   22岁   32岁   42岁   52岁   62岁   72岁   82岁   92岁",
      "      甲申   乙亥   乙丑   乙卯   乙巳   乙未   乙酉   乙亥   乙丑   乙卯",
      "      04岁   13岁   23岁   33岁   43岁   53岁   63岁   73岁   83岁   93岁",
      "      癸未   甲戌   甲子   甲寅   甲辰   甲午   甲申   甲戌   甲子   甲寅",
      "      05岁   14岁   24岁   34岁   44岁   54岁   64岁   74岁   84岁   94岁",
      "      壬午   癸酉   癸亥   癸丑   癸卯   癸巳   癸未   癸酉   癸亥   癸丑",
      "      06岁   15岁   25岁   35岁   45岁   55岁   65岁   75岁   85岁   95岁",
      "      辛巳   壬申   壬戌   壬子   壬寅   壬辰   壬午   壬申   壬戌   壬子",
      "      07岁   16岁   26岁   36岁   46岁   56岁   66岁   76岁   86岁   96岁",
      "      庚辰   辛未   辛酉   辛亥   辛丑   辛卯   辛巳   辛未   辛酉   辛亥",
      "      08岁   17岁   27岁   37岁   47岁   57岁   67岁   77岁   87岁   97岁",
      "             庚午   庚申   庚戌   庚子   庚寅   庚辰   庚午   庚申   庚戌",
      "             18岁   28岁   38岁   48岁   58岁   68岁   78岁   88岁   98岁",
      "",
      // The full report takes the season of the lunar month (the twelfth),
      // a section that of the solar month (January, spring: no text stored).
      full ? std::string("用神喜忌：日主天干火生于冬季，") + kSeason + "。" : "四季用神：日主天干火生于春季，。",
      "",
      std::string("穷通宝鉴调候用神：丙火生于子月，") + kAdvice,
      "",
      "八字五行个数：金:占0个 0, 木:占1个 0.125, 水:占2个 0.25, 火:占3个 0.375, 土:占2个 0.25.",
      "",
  };
  // The chart ends with a blank line after the element count, and callers append their own tail
  // after it.
  l.insert(l.end(), rest.begin(), rest.end());
  return l;
}

TEST_F(Report, FullReportLineByLine) {
  const Lines got = Full(Panel("1990", "1", "1"));

  // The greeting block: rule, two greeting lines, the contact lines from report_texts, then the
  // rule again and a blank line.
  Lines want = {kRule, "友情提示：", "首先非常感谢你的支持和使用，祝您万事如意，天天快乐！"};
  for (std::size_t i = 0; i < bazi::kContactLineCount; ++i) want.push_back(bazi::kContactLines[i]);
  want.push_back(kRule);
  want.push_back("");
  const Lines chart = ChartLines(true);
  want.insert(want.end(), chart.begin(), chart.end());
  want.insert(want.end(),
              {kDivider, "", "流年流月  ：正月 二月 三月 四月 五月 六月 七月 八月 九月 十月 冬月 腊月", ""});
  // The annual-monthly table: 9 + 90 years from 1989; checked at its ends.
  const int table = static_cast<int>(want.size());
  // The annual-monthly table has start age 9 plus 90 rows, 1989 to 2087. These placeholders are
  // replaced with the actual rows once the sizes agree, and only the ends are checked by value.
  want.insert(want.end(), 99, "");
  // 4两4钱 comes from the key '44', and its poem and explanation are read from the chenggu row with
  // that key.
  want.insert(want.end(), {"", kDivider, "", "袁天罡称骨算命：",
                           // 1.2 + 0.9 + 1.5 + 0.8
                           "你的骨重为：4两4钱", "骨重诗评：四两四钱诗", "骨重解评：四两四钱解", "",
                           kDivider, "", "性格简评：", "    " + bazi::BirthdayText(1990, 1, 1, 0), "",
                           "", kDivider, "", "血型论命:", "",
                           std::string("    ") + bazi::kBloodTypeTexts[0], ""});
  // ASSERT rather than EXPECT because the next line indexes got at the positions of want.
  ASSERT_EQ(got.size(), want.size());
  for (int i = 0; i < 99; ++i) want[static_cast<std::size_t>(table + i)] = got[static_cast<std::size_t>(table + i)];
  ExpectLines(got, want);

  const auto row = [&](int i) { return got[static_cast<std::size_t>(table + i)]; };
  // The first row is 1989, the lunar year of the birth, and not the solar year 1990.
  EXPECT_EQ(row(0), "1989(己巳)：丙寅 丁卯 戊辰 己巳 庚午 辛未 壬申 癸酉 甲戌 乙亥 丙子 丁丑");
  EXPECT_EQ(row(1), "1990(庚午)：戊寅 己卯 庚辰 辛巳 壬午 癸未 甲申 乙酉 丙戌 丁亥 戊子 己丑");
  EXPECT_EQ(row(2), "1991(辛未)：庚寅 辛卯 壬辰 癸巳 甲午 乙未 丙申 丁酉 戊戌 己亥 庚子 辛丑");
  EXPECT_EQ(row(97), "2086(丙午)：庚寅 辛卯 壬辰 癸巳 甲午 乙未 丙申 丁酉 戊戌 己亥 庚子 辛丑");
  EXPECT_EQ(row(98), "2087(丁未)：壬寅 癸卯 甲辰 乙巳 丙午 丁未 戊申 己酉 庚戌 辛亥 壬子 癸丑");
  // Month stems repeat every five years.
  for (int i = 0; i + 5 < 99; ++i) EXPECT_EQ(row(i).substr(12), row(i + 5).substr(12)) << i;
  // A successful report raises no notice.
  EXPECT_TRUE(notices_.notices.empty());
}

TEST_F(Report, SectionsLineByLine) {
  const Lines chart = ChartLines(false);
  Lines info = chart;
  // Section 0 ends with this short note line, unlike the other sections, which end with kEnding.
  info.insert(info.end(), {"", "--以上内容紧着参考---------------------------------------------"});
  ExpectLines(Section(0, Panel("1990", "1", "1")), info);

  const char* const kEnding =
      "--以上内容紧着参考----------------------------------------------------------";
  Lines bone = chart;
  bone.insert(bone.end(),
              {"", "--【袁天罡称骨算命】--------------------------------------------------------",
               "你的骨重为：4两4钱", "骨重诗评：四两四钱诗", "骨重解评：四两四钱解", "", kEnding});
  // Section 1 is the bone weight. Its heading is a dashed line, not the full report's "袁天罡称骨算命：".
  ExpectLines(Section(1, Panel("1990", "1", "1")), bone);

  Lines blood = chart;
  blood.insert(blood.end(),
               {"", "--【血型论命】--------------------------------------------------------------",
                std::string("    ") + bazi::kBloodTypeTexts[0], "", kEnding});
  // Section 9 is the blood-type reading.
  ExpectLines(Section(9, Panel("1990", "1", "1")), blood);

  birth::MemoryPane pane;
  pane.Append("kept");
  // An unsupported section number fails and leaves the pane's earlier lines in place.
  EXPECT_FALSE(bazi::WriteBirthSectionReport(2, Panel("1990", "1", "1"), record_, pane, Inputs().Report()));
  EXPECT_EQ(pane.lines, Lines{"kept"});
}

// Births of 2024 (甲, a yang year) with start ages 1, 5 and 10.
TEST_F(Report, ColumnsFollowTheStartAge) {
  struct Case {
    const char* month;
    const char* day;
    const char* sex;
    int q;
    int lunarYear;
    const char* ages;
    const char* years;
  } cases[] = {
      {"2", "3", "女", 1, 2023,  // 癸卯 year, woman forward: 立春 the next day
       "      0-1岁   1岁   11岁   21岁   31岁   41岁   51岁   61岁   71岁   81岁",
       "始于：2024   2025   2035   2045   2055   2065   2075   2085   2095   2105"},
      {"2", "20", "男", 5, 2024,  // forward, 惊蛰 on 5 March: 14 days
       "      1-4岁   5岁   15岁   25岁   35岁   45岁   55岁   65岁   75岁   85岁",
       "始于：2024   2029   2039   2049   2059   2069   2079   2089   2099   2109"},
      {"2", "6", "男", 10, 2023,  // forward, 28 days
       "      1-9岁   10岁   20岁   30岁   40岁   50岁   60岁   70岁   80岁   90岁",
       "始于：2024   2034   2044   2054   2064   2074   2084   2094   2104   2114"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.q);
    // All three births are at the 午 hour at minute 0.
    const Lines got = Full(Panel("2024", c.month, c.day, "午 12"), Inputs{c.sex, "0"});
    const int start = IndexStartingWith(got, "起运：");
    ASSERT_GE(start, 0);
    EXPECT_EQ(got[static_cast<std::size_t>(start)], "起运：" + std::to_string(c.q) + "岁");
    const int header = IndexStartingWith(got, "大运：") + 1;
    EXPECT_EQ(got[static_cast<std::size_t>(header)], c.ages);
    EXPECT_EQ(got[static_cast<std::size_t>(header + 1)], c.years);

    // Annual lines: the first q have ten columns, the others nine behind 13 blanks.
    const int annual = IndexStartingWith(got, "流年：");
    for (int i = 0; i < 10; ++i) {
      const std::string& line = got[static_cast<std::size_t>(annual + i)];
      const bool first = i < c.q;
      // Every annual line is padded to 73 bytes. A blank run at bytes 6 to 12 means the first
      // column is empty, which holds for lines q to 9.
      EXPECT_EQ(line.size(), 73u) << "annual " << i;
      EXPECT_EQ(line.substr(6, 7) == std::string(7, ' '), !first) << "annual " << i;
    }
    const int minor = IndexStartingWith(got, "小运：");
    for (int i = 0; i < 10; ++i) {
      // Minor luck alternates pillar and age lines, so pair i sits at minor + 2i and minor + 2i +
      // 1.
      const std::string& pillars = got[static_cast<std::size_t>(minor + 2 * i)];
      const std::string& ages = got[static_cast<std::size_t>(minor + 2 * i + 1)];
      EXPECT_EQ(pillars.size(), 73u) << "minor " << i;
      EXPECT_EQ(ages.size(), 73u) << "ages " << i;
      EXPECT_EQ(pillars.substr(6, 7) == std::string(7, ' '), i >= c.q) << "minor " << i;
      EXPECT_EQ(ages.substr(6, 7) == std::string(7, ' '), i >= c.q) << "ages " << i;
    }
    // The last age line is the 20th line of the block. Its last column ends at age q + 89; for q =
    // 10 that is "99岁".
    const std::string lastAge = got[static_cast<std::size_t>(minor + 19)];
    EXPECT_EQ(lastAge.substr(lastAge.size() - 4), std::to_string(c.q + 89) + "岁");

    // The annual-monthly table has q + 90 lines, from lunar year 2024 (2023
    // for the birth before the lunar new year).
    const int table = IndexStartingWith(got, "流年流月") + 2;
    // The table ends at the first empty line after its start; the header line and a blank line
    // precede it.
    const int end = static_cast<int>(std::find(got.begin() + table, got.end(), "") - got.begin());
    EXPECT_EQ(end - table, c.q + 90);
    EXPECT_EQ(got[static_cast<std::size_t>(table)].substr(0, 4), std::to_string(c.lunarYear));
    // The table covers q + 90 lunar years, so for q = 1 it runs from 2023 to 2113.
    EXPECT_EQ(got[static_cast<std::size_t>(end - 1)].substr(0, 4), std::to_string(c.lunarYear + c.q + 89));
  }
}

// At the 子 hour of a 甲 day the hour pillar is 甲子. The minor luck starts from it and steps one
// pillar per line, backward for this man.
TEST_F(Report, BackwardMinorLuckCountsTheHourPillarDown) {
  // 1949-10-01 is a 甲子 day; a man of the 己丑 year counts backward.
  const Lines got = Full(Panel("1949", "10", "1"), Inputs{"男", "0"});
  const int minor = IndexStartingWith(got, "小运：");
  ASSERT_GE(minor, 0);
  EXPECT_EQ(got[static_cast<std::size_t>(minor)].substr(0, 10), "小运：甲子");
  EXPECT_EQ(got[static_cast<std::size_t>(minor + 2)].substr(0, 10), "      癸亥");
  EXPECT_EQ(got[static_cast<std::size_t>(minor + 4)].substr(0, 10), "      壬戌");
  // The woman of the same birth counts forward.
  const Lines woman = Full(Panel("1949", "10", "1"), Inputs{"女", "0"});
  const int wminor = IndexStartingWith(woman, "小运：");
  EXPECT_EQ(woman[static_cast<std::size_t>(wminor + 2)].substr(0, 10), "      乙丑");
}

// The lunar month is a leap month. The full report then writes neither its season text nor the
// line, but a section still writes "四季用神" from the solar month (March, spring).
TEST_F(Report, LeapMonthLeavesOutTheSeasonLineOfTheFullReportOnly) {
  // 2023-3-22 is the first day of the leap second month.
  const Lines full = Full(Panel("2023", "3", "22", "巳 10"), Inputs{"男", "0"});
  const int advice = IndexStartingWith(full, "穷通宝鉴调候用神：");
  // At least 3, so advice - 2 stays in range.
  ASSERT_GE(advice, 3);
  // Two blank lines remain where the season line would stand.
  EXPECT_EQ(full[static_cast<std::size_t>(advice - 1)], "");
  EXPECT_EQ(full[static_cast<std::size_t>(advice - 2)], "");
  EXPECT_EQ(IndexStartingWith(full, "用神喜忌"), -1);

  const Lines section = Section(0, Panel("2023", "3", "22", "巳 10"), Inputs{"男", "0"});
  const int season = IndexStartingWith(section, "四季用神：日主天干");
  ASSERT_GE(season, 0);
  EXPECT_NE(section[static_cast<std::size_t>(season)].find("生于春季，"), std::string::npos);
  // In a section a single blank line separates the season line from the advice line.
  EXPECT_EQ(section[static_cast<std::size_t>(season + 2)].substr(0, 18), "穷通宝鉴调候用神：");
}

TEST_F(Report, BloodTypeReadings) {
  struct Case {
    const char* text;
    // Only all-upper or all-lower case letters followed by 型 are recognised. "Ab型", "AB" without 型
    // and unknown letters all get the fallback text.
    int reading;  // index into the readings, -1 for the fallback
  } cases[] = {{"A型", 0}, {"a型", 0}, {"B型", 1}, {"b型", 1}, {"O型", 2}, {"o型", 2},
               {"AB型", 3}, {"ab型", 3}, {"Ab型", -1}, {"AB", -1}, {"C型", -1}};
  for (const Case& c : cases)
    EXPECT_EQ(bazi::BloodTypeReading(c.text),
              c.reading < 0 ? std::string("请听下回分解!") : bazi::kBloodTypeTexts[c.reading])
        << c.text;
  // " RH阴性 " passes the blank check but has no reading. The fallback sits third from the end of
  // the section, before the blank line and kEnding.
  const Lines got = Section(9, Panel("1990", "1", "1", "子 0", " RH阴性 "));
  EXPECT_EQ(got[got.size() - 3], "    请听下回分解!");
  const Lines ab = Full(Panel("1990", "1", "1", "子 0", "AB型"));
  // In the full report the reading is the second-to-last line, followed only by a blank line.
  EXPECT_EQ(ab[ab.size() - 2], std::string("    ") + bazi::kBloodTypeTexts[3]);
}

TEST_F(Report, BoneWeightOfABirthBeforeTheJieInstant) {
  // 2024-03-05 at 8:00, before 惊蛰 at 10:23, lunar 2024-1-25: the full
  // report weighs month 12 (1.2 + 0.9 + 1.5 + 0.8), the section month 1.
  const Lines full = Full(Panel("2024", "3", "5", "辰 8"), Inputs{"男", "0"});
  const int bone = IndexOf(full, "袁天罡称骨算命：");
  ASSERT_GE(bone, 0);
  EXPECT_EQ(full[static_cast<std::size_t>(bone + 1)], "你的骨重为：4两4钱");
  EXPECT_EQ(full[static_cast<std::size_t>(bone + 2)], "骨重诗评：四两四钱诗");
  const Lines section = Section(1, Panel("2024", "3", "5", "辰 8"), Inputs{"男", "0"});
  // A section ends with weight, poem, explanation, a blank line and kEnding, so the weight is at
  // -5 and the explanation at -3.
  EXPECT_EQ(section[section.size() - 5], "你的骨重为：4两1钱");
  EXPECT_EQ(section[section.size() - 3], "骨重解评：四两一钱解");
  // After the instant the month is not moved.
  const Lines later = Full(Panel("2024", "3", "5", "午 11"), Inputs{"男", "0"});
  // At 11:00, after 10:23, month 1 is weighed: 1.2 + 0.6 + 1.5 + 0.8 = 4.1.
  EXPECT_EQ(later[static_cast<std::size_t>(IndexOf(later, "袁天罡称骨算命：") + 1)], "你的骨重为：4两1钱");
}

// The full report and the chart of the command-line tool weigh the same
// month: the one before when the birth precedes its day's jie instant.
TEST(BoneWeightMonth, TheMonthBeforeForABirthBeforeTheJieInstant) {
  // The month before month 1 wraps to 12.
  struct Case { int month; bool before; int weighed; } cases[] = {{5, false, 5}, {5, true, 4}, {1, true, 12}, {12, true, 11}};
  for (const auto& c : cases) {
    bazi::FourPillars chart;
    chart.beforeJieInstant = c.before;
    EXPECT_EQ(bazi::BoneWeightMonth(calendar::LunarDate{2024, c.month, 1, false}, chart), c.weighed) << c.month;
  }
}

// The name line's zodiac is 马 because 1990-12-31 falls in the lunar 庚午 year.
TEST_F(Report, AgeCountsCalendarYears) {
  for (int todayYear : {2024, 2025}) {
    birth::MemoryPane pane;
    // This clock overrides the fixture's clock for the loop body only. On 1 January the age is
    // already the difference of the years, with no birthday passed.
    const platform::ScopedClock newYear(platform::EncodeDate(todayYear, 1, 1));
    ASSERT_TRUE(bazi::WriteBirthSectionReport(0, Panel("1990", "12", "31"), record_, pane, {"女"}));
    EXPECT_EQ(pane.lines[0], "姓名：张三  性别：女  生肖：马  星座：摩羯座  血型：A型  年龄：" +
                                 std::to_string(todayYear - 1990) + "岁");
  }
  // A year typed with a leading zero is still the year 1990.
  const Lines typed = Full(Panel("01990", "1", "1"));
  const int name = IndexStartingWith(typed, "姓名：");
  ASSERT_GE(name, 0);
  EXPECT_EQ(typed[static_cast<std::size_t>(name)], "姓名：张三  性别：男  生肖：蛇  星座：摩羯座  血型：A型  年龄：34岁");
}

TEST_F(Report, AnErrorEndsTheReportSilentlyWithTheLinesSoFar) {
  // A missing rule file: the report stops before the first spirit-star line;
  // the full report is still shown and rewound, a section is not rewound.
  fs::remove(folder_.Path() + "shensha/yuezhi.txt");
  const Lines full = Full(Panel("1990", "1", "1"));
  ASSERT_GE(full.size(), 2u);
  EXPECT_EQ(full[full.size() - 2], "四柱神煞：");
  EXPECT_EQ(full.back(), "");
  // A section cut short is not rewound, hence 0.
  const Lines section = Section(1, Panel("1990", "1", "1"), Inputs(), 0);
  EXPECT_EQ(section[section.size() - 2], "四柱神煞：");
  // The rule file is restored so that the next part fails only on the missing database.
  WriteRules("yuezhi.txt", "");

  // A bone-weight database that is missing: the report ends after its heading.
  fs::remove(folder_.Path() + "dream.dll");
  const Lines noBones = Full(Panel("1990", "1", "1"));
  // The heading is written before the database is opened, and the report ends there.
  EXPECT_EQ(noBones.back(), "袁天罡称骨算命：");
  const Lines noBoneSection = Section(1, Panel("1990", "1", "1"), Inputs(), 0);
  EXPECT_EQ(noBoneSection.back(), "--【袁天罡称骨算命】--------------------------------------------------------");
  // Neither failure raises a notice: the reports stop without telling the user.
  EXPECT_TRUE(notices_.notices.empty());
}

// A blood type, an hour or a minute the reports cannot use is refused
// before the first line, by the full report and by the sections alike.
TEST_F(Report, AFailedCheckWritesNothing) {
  struct Case {
    const char *blood, *hour, *minute, *notice;
  } cases[] = {
      {" ", "子 0", "5", "血型不能为空!"},
      {"A型", "午 99", "5", "请选择出生时辰!"},
      {"A型", "abc", "5", "请选择出生时辰!"},
      {"A型", "子 0", "", "请选择出生分钟!"},
      {"A型", "子 0", "x", "请选择出生分钟!"},
      {"A型", "子 0", "60", "请选择出生分钟!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hour) + "/" + c.minute);
    notices_.notices.clear();
    birth::MemoryPane pane;
    pane.Append("earlier report");
    auto panel = Panel("1990", "1", "1", c.hour, c.blood);
    // The minute is set directly on the panel, bypassing Inputs, so that the empty and non-numeric
    // minutes can be tried.
    panel.fengzhong = c.minute;
    EXPECT_FALSE(bazi::RunBaziCommand(panel, record_, pane, Inputs().Report()));
    EXPECT_FALSE(bazi::WriteBirthSectionReport(9, panel, record_, pane, Inputs().Report()));
    EXPECT_EQ(pane.lines, Lines{"earlier report"});
    EXPECT_FALSE(pane.shown);
    // Each of the two commands raises its notice once. Neither writes a line nor shows the pane.
    EXPECT_EQ(notices_.notices, (Lines{c.notice, c.notice}));
  }
}

TEST_F(Report, SectionFillsTheLunarNumbersOfTheCurrentBirth) {
  // Stale values from an earlier birth, which the section must overwrite.
  record_.LunarYear = "1900";
  record_.LunarMonth = "7";
  (void)Section(9, Panel("1990", "1", "1"));
  // The fields hold the fixture's lunar year, month, day and hour number as decimal text.
  EXPECT_EQ(record_.LunarYear + "/" + record_.LunarMonth + "/" + record_.LunarDay + "/" + record_.HourNumber,
            "1989/12/5/0");
}

}  // namespace

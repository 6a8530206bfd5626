// The chart under the choices of place, clock and school, against the
// solar-term table of the built databases: the pillars each choice moves,
// the notes of what the default gives, the luck start in months and the
// warning near a jie instant.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "bazi/chart_setup.h"
#include "bazi/report.h"
#include "birth/report_pane.h"
#include "calendar/lunar.h"
#include "platform/gbk.h"
#include "platform/system.h"

namespace {

using birth::ChartSetup;

birth::Birth BirthAt(int y, int m, int d, int h, int min) {
  birth::Birth b;
  b.solar = platform::Ymd{y, m, d};
  b.lunar = calendar::SolarToLunar(platform::EncodeDate(y, m, d));
  b.hour = h;
  b.minute = min;
  return b;
}

std::string Pillars(const bazi::FourPillars& c) {
  return bazi::PillarText(c.year) + " " + bazi::PillarText(c.month) + " " + bazi::PillarText(c.day) + " " +
         bazi::PillarText(c.hour);
}

ChartSetup Exact() {
  ChartSetup s;
  s.jie = birth::JieSchool::kExact;
  return s;
}
ChartSetup LateZishi() {
  ChartSetup s;
  s.zishi = birth::ZishiSchool::kLate;
  return s;
}
ChartSetup At(const char* name, double longitude) {
  ChartSetup s;
  s.place = birth::BirthPlace{name, longitude};
  s.trueSolarTime = true;
  return s;
}
ChartSetup Summer() {
  ChartSetup s;
  s.summerTime = true;
  return s;
}
ChartSetup Months() {
  ChartSetup s;
  s.luckAge = birth::LuckAgeSchool::kMonths;
  return s;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class ChartSetupTest : public ::testing::Test {
 protected:
  void SetUp() override { programDir_.emplace(ZORVATH_TEST_BIN_DIR); }
  std::optional<platform::ScopedProgramDir> programDir_;
};

TEST_F(ChartSetupTest, EachChoiceMovesThePillarsItShould) {
  struct Case {
    birth::Birth birth;
    ChartSetup setup;
    const char* pillars;   // under the setup
    const char* defaults;  // the default way
  } cases[] = {
      // After 立春 (22:58:50): the exact instant opens the new year and month.
      {BirthAt(2021, 2, 3, 23, 30), Exact(), "辛丑 庚寅 壬午 庚子", "庚子 己丑 壬午 庚子"},
      // After 小寒 (11:23): the 丑 month, five days before the table's day.
      {BirthAt(2021, 1, 5, 12, 0), Exact(), "庚子 己丑 癸丑 戊午", "庚子 戊子 癸丑 戊午"},
      // 晚子时 takes the next day's day pillar and its 子 hour.
      {BirthAt(2000, 1, 1, 23, 30), LateZishi(), "己卯 丙子 己未 甲子", "己卯 丙子 戊午 壬子"},
      {BirthAt(2000, 1, 1, 0, 30), LateZishi(), "己卯 丙子 戊午 壬子", "己卯 丙子 戊午 壬子"},
      // Noon in Beijing time is about 09:54 true solar time at Urumqi (巳),
      // 11:49 in Beijing (午) and 12:10 in Shanghai (午).
      {BirthAt(1990, 5, 12, 12, 0), At("乌鲁木齐", 87.6), "庚午 辛巳 丁丑 乙巳", "庚午 辛巳 丁丑 丙午"},
      {BirthAt(1990, 5, 12, 12, 0), At("北京", 116.4), "庚午 辛巳 丁丑 丙午", "庚午 辛巳 丁丑 丙午"},
      {BirthAt(1990, 5, 12, 12, 0), At("上海", 121.47), "庚午 辛巳 丁丑 丙午", "庚午 辛巳 丁丑 丙午"},
      // Summer time: 11:30 on the clock was 10:30 Beijing time.
      {BirthAt(1988, 7, 1, 11, 30), Summer(), "戊辰 戊午 丁巳 乙巳", "戊辰 戊午 丁巳 丙午"},
      // Outside the summer time the choice changes nothing.
      {BirthAt(1992, 7, 1, 11, 30), Summer(), "壬申 丙午 戊寅 戊午", "壬申 丙午 戊寅 戊午"},
  };
  for (const Case& c : cases) {
    const std::string when = platform::FormatDate(c.birth.SolarDay()) + " " + std::to_string(c.birth.hour);
    const bazi::FourPillars chart = bazi::ComputeChart(c.birth, "男", c.setup).chart;
    EXPECT_EQ(Pillars(chart), c.pillars) << when;
    EXPECT_EQ(Pillars(bazi::ComputeChart(c.birth, "男", ChartSetup{}).chart), c.defaults) << when;
    // The hidden stems stay under each pillar's own branch.
    const bazi::Pillar* own[4] = {&chart.year, &chart.month, &chart.day, &chart.hour};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(chart.hiddenRow[i], own[i]->branch) << when << " row " << i;
  }
}

TEST_F(ChartSetupTest, TrueSolarTimeAndSummerTimeShowTheTimeTheyCountWith) {
  const bazi::SetUpChart urumqi = bazi::ComputeChart(BirthAt(1990, 5, 12, 12, 0), "男", At("乌鲁木齐", 87.6));
  EXPECT_EQ(birth::MinuteText(urumqi.moment.chart), "1990-05-12 09:54");
  const auto lines = bazi::ChartSetupLines(BirthAt(1990, 5, 12, 12, 0), "男", At("乌鲁木齐", 87.6), urumqi);
  EXPECT_TRUE(Has(lines, "真太阳时：1990-05-12 09:54（乌鲁木齐，东经87.6°）")) << gbk::ToUtf8(lines.front());
  EXPECT_TRUE(Has(lines, "注：按真太阳时，时柱为乙巳（默认方法为丙午）"));

  ChartSetup west = At("", -73.9);
  EXPECT_EQ(birth::SetupLines(birth::ResolveMoment(BirthAt(1990, 5, 12, 12, 0), west), west).front(),
            "真太阳时：1990-05-11 23:08（西经73.9°）");

  const birth::Birth changeover = BirthAt(1988, 4, 10, 2, 30);
  const auto summer = bazi::ComputeChart(changeover, "男", Summer());
  EXPECT_EQ(birth::MinuteText(summer.moment.chart), "1988-04-10 01:30");
  EXPECT_EQ(bazi::ChartSetupLines(changeover, "男", Summer(), summer).front(),
            "夏令时：1988-04-10 02:30为夏令时，按北京时间01:30排盘（当日02:00拨快一小时，钟表上没有这一时刻，"
            "请核对出生时间）");
  const auto july = bazi::ComputeChart(BirthAt(1988, 7, 1, 11, 30), "男", Summer());
  const auto julyLines = bazi::ChartSetupLines(BirthAt(1988, 7, 1, 11, 30), "男", Summer(), july);
  EXPECT_EQ(julyLines.front(), "夏令时：1988-07-01 11:30为夏令时，按北京时间10:30排盘");
  EXPECT_TRUE(Has(julyLines, "注：按夏令时，时柱为乙巳（默认方法为丙午）"));
}

TEST_F(ChartSetupTest, NotesNameWhatTheDefaultGives) {
  const birth::Birth b = BirthAt(2021, 2, 3, 23, 30);
  ChartSetup all = Exact();
  all.zishi = birth::ZishiSchool::kLate;
  const auto chosen = bazi::ComputeChart(b, "男", all);
  const auto lines = bazi::ChartSetupLines(b, "男", all, chosen);
  EXPECT_EQ(lines.front(), "排盘方法：月令以交节时刻为准，晚子时换日");
  EXPECT_TRUE(Has(lines, "注：按节气交接时刻，年柱为辛丑（默认方法为庚子）"));
  EXPECT_TRUE(Has(lines, "注：按节气交接时刻，月柱为庚寅（默认方法为己丑）"));
  EXPECT_TRUE(Has(lines, "注：按晚子时换日，日柱为癸未（默认方法为壬午）"));
  EXPECT_TRUE(Has(lines, "注：按晚子时换日，时柱为壬子（默认方法为庚子）"));
  // Born 31 minutes after 立春, a man of the 辛 year counts back to it.
  EXPECT_TRUE(Has(lines, "注：按节气交接时刻，起运为1岁（默认方法为10岁）"));

  // The default setup adds nothing, and its chart is the plain one.
  const birth::Birth plain = BirthAt(1990, 5, 12, 12, 0);
  const auto d = bazi::ComputeChart(plain, "女", ChartSetup{});
  EXPECT_TRUE(bazi::ChartSetupLines(plain, "女", ChartSetup{}, d).empty());
  EXPECT_EQ(Pillars(d.chart), Pillars(bazi::ComputeFourPillars(1990, 5, 12, 12, 0, "女")));
  EXPECT_EQ(d.luckStartText, std::to_string(d.chart.luckStartAge) + "岁");
}

TEST_F(ChartSetupTest, LuckStartInYearsAndMonthsFromTheExactInterval) {
  // A woman of a 辛 year counts forward, to 惊蛰 2021-03-05 16:53:43: 10 days
  // 6 hours, so 41 months.  The day count gives 10 days, 4 years.
  const birth::Birth b = BirthAt(2021, 2, 23, 10, 53);
  const auto months = bazi::ComputeChart(b, "女", Months());
  ASSERT_TRUE(months.luckMonths);
  EXPECT_EQ(*months.luckMonths, 41);
  EXPECT_EQ(months.luckStartText, "3岁5个月");
  EXPECT_EQ(months.chart.luckStartAge, 4);  // the tables keep the whole age
  EXPECT_TRUE(Has(bazi::ChartSetupLines(b, "女", Months(), months), "注：按起运精确到月，起运为3岁5个月（默认方法为4岁）"));
  // A man of the same year counts backward, to 立春 2021-02-03 22:58:50.
  EXPECT_EQ(bazi::ComputeChart(b, "男", Months()).luckStartText, "6岁5个月");
}

TEST_F(ChartSetupTest, BirthWithinTwoMinutesOfAJieInstantIsFlagged) {
  for (int minute : {57, 58, 59, 0}) {
    const birth::Birth b = minute ? BirthAt(2021, 2, 3, 22, minute) : BirthAt(2021, 2, 3, 23, 0);
    const auto c = bazi::ComputeChart(b, "男", Exact());
    ASSERT_TRUE(c.nearJie) << minute;
    EXPECT_TRUE(Has(bazi::ChartSetupLines(b, "男", Exact(), c),
                    "出生时刻距立春交节不足两分钟，月柱以交节时刻为准，请核对出生时间"));
  }
  EXPECT_FALSE(bazi::ComputeChart(BirthAt(2021, 2, 3, 23, 1), "男", Exact()).nearJie);
  EXPECT_FALSE(bazi::ComputeChart(BirthAt(2021, 2, 3, 22, 56), "男", Exact()).nearJie);
}

TEST_F(ChartSetupTest, CompareListsEveryCombinationDefaultFirst) {
  ChartSetup chosen = At("乌鲁木齐", 87.6);
  chosen.summerTime = true;
  chosen.jie = birth::JieSchool::kExact;
  const auto lines = bazi::CompareLines(BirthAt(1988, 7, 1, 23, 30), "男", chosen);
  ASSERT_EQ(lines.size(), 1u + 32u);  // place and summer time both matter here
  EXPECT_NE(lines[1].find("（默认）"), std::string::npos);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("←所选") != std::string::npos; }),
            1);
  // The pillars stand in one column under their heading.
  const std::size_t column = lines[0].find("年柱");
  for (const std::string& l : lines) {
    ASSERT_GT(l.size(), column + 4);
    EXPECT_EQ(l[column - 1], ' ');
    EXPECT_NE(l[column], ' ');
  }
  // Without a place and outside the summer time only the schools vary.
  EXPECT_EQ(bazi::CompareLines(BirthAt(2021, 2, 3, 23, 30), "男", ChartSetup{}).size(), 1u + 8u);
}

TEST_F(ChartSetupTest, ReportWithEveryOptionSet) {
  bazi::ReportInputs inputs;
  inputs.sexText = "男";
  inputs.setup = At("乌鲁木齐", 87.6);
  inputs.setup.summerTime = true;
  inputs.setup.jie = birth::JieSchool::kExact;
  inputs.setup.zishi = birth::ZishiSchool::kLate;
  inputs.setup.luckAge = birth::LuckAgeSchool::kMonths;
  birth::BirthRecord record;
  birth::BirthInputPanel panel;
  panel.nameA = "张";
  panel.nameB = "三";
  panel.xuxing = "A型";
  panel.sYear = "1988";
  panel.sMonth = "7";
  panel.sDay = "1";
  panel.sHour = "午 12";
  panel.fengzhong = "0";
  birth::MemoryPane pane;
  ASSERT_TRUE(bazi::RunBaziCommand(panel, record, pane, inputs));
  EXPECT_FALSE(pane.stoppedBy) << gbk::ToUtf8(*pane.stoppedBy);
  const auto& l = pane.lines;
  const auto lunar = std::find_if(l.begin(), l.end(), [](const std::string& s) { return s.rfind("生日（农历）", 0) == 0; });
  ASSERT_NE(lunar, l.end());
  EXPECT_EQ(lunar[1], "夏令时：1988-07-01 12:00为夏令时，按北京时间11:00排盘");
  EXPECT_EQ(lunar[2].rfind("真太阳时：1988-07-01 08:", 0), 0u) << gbk::ToUtf8(lunar[2]);
  EXPECT_EQ(lunar[3], "排盘方法：月令以交节时刻为准，晚子时换日，起运算至月");
  // 12:00 summer time is 11:00, still 午: the hour moves by the true solar time alone.
  EXPECT_EQ(lunar[4], "注：按真太阳时，时柱为甲辰（默认方法为丙午）");
  const auto start = std::find_if(l.begin(), l.end(), [](const std::string& s) { return s.rfind("起运：", 0) == 0; });
  ASSERT_NE(start, l.end());
  // From 11:00 Beijing time forward to 小暑 on 1988-07-07 at 05:32:54:
  // 5 days 18.5 hours, 23 months.
  EXPECT_EQ(*start, "起运：1岁11个月");
}

}  // namespace

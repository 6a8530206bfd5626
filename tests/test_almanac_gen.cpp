// The almanac generator: the classical rules on days checked by hand, the
// fixed texts of an entry, the clash, the printed lists by the jie month,
// the whole table (one row a day, favourable and unfavourable activities
// never shared), the table the build ships, and the generator's exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/datetime.h"
#include "platform/gbk.h"
#include "tests/built_db.h"
#include "tools/almanac/almanac_table.h"

namespace {

using almanac::ActivityOfName;
using almanac::Spirit;

const std::string kJiazi = std::string(ZORVATH_TEST_SOURCE_DIR) + "/data/Tgcode/jiazi.tsv";

const almanac::DayCalendar& Calendar() {
  static const almanac::DayCalendar calendar(almanac::kFirstYear, almanac::kLastYear);
  return calendar;
}

const std::string kTongshu = std::string(ZORVATH_TEST_SOURCE_DIR) + "/tools/almanac/tongshu/days.tsv";

const almanac::PrintedTable& Printed() {
  static const almanac::PrintedTable table = [] {
    std::ifstream in(kTongshu, std::ios::binary);
    return almanac::ReadPrintedTable(in);
  }();
  return table;
}

const almanac::NayinTable& Nayin() {
  static const almanac::NayinTable table = [] {
    std::ifstream in(kJiazi, std::ios::binary);
    return almanac::ReadNayinTable(in);
  }();
  return table;
}

int Day(const std::string& date) { return platform::DatePart(platform::ParseDate(date).value()); }

almanac::Entry EntryOn(const std::string& date) {
  return almanac::EntryOf(Calendar(), Day(date), Nayin(), Printed());
}

almanac::DayFacts Facts(const std::string& date) { return Calendar().FactsOf(Day(date)); }

bool HasSpirit(const std::string& date, std::string_view name) {
  return almanac::SpiritsOf(Facts(date))[static_cast<std::size_t>(almanac::SpiritOfName(name))];
}

almanac::Verdict VerdictOf(const std::string& date) {
  const almanac::DayFacts f = Facts(date);
  return almanac::Judge(f, almanac::SpiritsOf(f));
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

TEST(AlmanacDays, PillarsOfficersAndDaySpiritsOfKnownDays) {
  // Worked by hand from the cycles: the day of a jie term belongs to the
  // month it opens, so the officer of the last day before it repeats.
  struct Case {
    const char* date;
    const char* day;
    const char* month;
    const char* officer;
    const char* spirit;
  } const cases[] = {
      {"1901-01-01", "己卯", "戊子", "平", "玉堂"},
      {"2000-01-01", "戊午", "丙子", "破", "司命"},
      {"2024-02-03", "丁酉", "乙丑", "成", "勾陈"},  // last day of the 丑 month
      {"2024-02-04", "戊戌", "丙寅", "成", "司命"},  // 立春, 16:27 Beijing time
      {"2024-02-10", "甲辰", "丙寅", "满", "金匮"},
      {"2024-03-03", "丙寅", "丙寅", "建", "天刑"},  // the month's own branch
      {"2024-03-04", "丁卯", "丙寅", "除", "朱雀"},
      {"2024-03-05", "戊辰", "丁卯", "除", "天刑"},  // 惊蛰
      {"2100-12-31", "丁未", "戊子", "危", "勾陈"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    const almanac::DayFacts f = Facts(c.date);
    const int branch = almanac::BranchOf(f.pillar);
    EXPECT_EQ(almanac::PillarName(f.pillar), c.day);
    EXPECT_EQ(almanac::PillarName(almanac::MonthPillar(f.jieYear, f.month)), c.month);
    EXPECT_EQ(almanac::JianChuName(almanac::JianChu(almanac::MonthBranch(f.month), branch)), c.officer);
    EXPECT_EQ(almanac::DaySpiritName(almanac::DaySpirit(f.month, branch)), c.spirit);
  }
}

TEST(AlmanacSpirits, ClassicalRulesOnKnownDays) {
  struct Case {
    const char* date;
    const char* spirit;
    bool present;
  } const cases[] = {
      // 月破 on the day that clashes with the month branch (申 in the 寅 month).
      {"2024-02-14", "月破", true}, {"2024-02-14", "大耗", true}, {"2024-02-13", "月破", false},
      {"2024-03-03", "月建", true},
      // 天赦: 戊寅 in spring, 甲午 in summer, 戊申 in autumn, 甲子 in winter only.
      {"2024-03-15", "天赦", true}, {"2024-05-14", "天赦", false},  // 戊寅 in spring, then in summer
      {"2024-07-29", "天赦", true}, {"2024-08-12", "天赦", true},
      {"2024-12-26", "天赦", true}, {"2024-03-01", "天赦", false},  // 甲子 in winter, then in spring
      // 天德 of the second month stands on 坤, the day of 申.
      {"2024-03-09", "天德", true},
      // 母仓 of winter is 申 酉, but 巳 午 while the earth rules before 立春.
      {"2024-01-18", "母仓", true}, {"2024-01-21", "母仓", false},
      // 气往亡: the seventh day from 立春, the term's own day counted first.
      {"2024-02-10", "气往亡", true}, {"2024-02-11", "气往亡", false},
      // 四绝 on the eve of 立春, 四离 on the eve of 夏至.
      {"2024-02-03", "四绝", true}, {"2024-06-20", "四离", true}, {"2024-06-21", "四离", false},
      // 上朔 of a 甲 year is 癸亥 (the year turning at 立春).
      {"2024-02-29", "上朔", true},
      // 无禄 on 丙申, but not where 月德 fills the empty office.
      {"2024-02-29", "无禄", true}, {"2020-02-23", "无禄", false},
      // The meeting of the yang and yin 建: 二月己卯.
      {"2023-03-22", "阴阳小会", true},
      // 重日 on 巳 and 亥 days.
      {"2024-02-05", "重日", true}, {"2024-02-04", "重日", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " " + c.spirit);
    EXPECT_EQ(HasSpirit(c.date, c.spirit), c.present);
  }
}

TEST(AlmanacVerdict, GradesOfKnownDays) {
  // Each case reasoned from the manual's chapter of favours and taboos.
  struct Case {
    const char* date;
    const char* activity;
    enum { kYi, kJi, kNeither } where;
    const char* why;
  } const cases[] = {
      {"2024-02-08", "订盟", Case::kYi, "月建 with 天德合: only the works of earth stay forbidden"},
      {"2024-02-08", "动土", Case::kJi, "月建 with 天德合 still forbids earth"},
      {"2024-02-20", "订盟", Case::kJi, "月建 on 阳错: the virtues count as the 建"},
      {"2024-08-12", "动土", Case::kYi, "天德合 meets 天赦: the great spirits' taboos lapse"},
      {"2024-08-12", "安床", Case::kJi, "申日 forbids the bed whatever the virtues"},
      {"2024-02-12", "解除", Case::kYi, "死气 with 月德 forbids healing only"},
      {"2024-02-12", "求医", Case::kJi, "死气 with 月德 forbids healing only"},
      {"2024-02-14", "求医", Case::kYi, "破日 favours healing, which 月破 does not forbid"},
      {"2024-02-14", "嫁娶", Case::kJi, "月破 forbids marriage"},
      {"2024-02-05", "开市", Case::kYi, "劫煞 on a 收 day with 六合 in the 寅 month: the favours hold"},
      {"2024-02-05", "求医", Case::kJi, "劫煞 so lifted still forbids healing"},
      {"2024-06-21", "出行", Case::kNeither, "夏至: journeys are not noted"},
      {"2024-06-21", "祭祀", Case::kYi, "开日 with 月德"},
      {"2024-03-15", "沐浴", Case::kJi, "春社: the fifth 戊 day from 立春"},
      {"2024-02-10", "祭祀", Case::kYi, "天巫 on the 满 day"},
      {"2024-02-10", "嫁娶", Case::kJi, "厌对 and 气往亡"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " " + c.activity + ": " + c.why);
    const int a = ActivityOfName(c.activity);
    ASSERT_GE(a, 0);
    const almanac::Verdict v = VerdictOf(c.date);
    EXPECT_EQ(v.yi[a], c.where == Case::kYi);
    EXPECT_EQ(v.ji[a], c.where == Case::kJi);
  }
}

TEST(AlmanacVerdict, EveryNotedActivityHasItsSpiritsAndRule) {
  // Each activity a day notes has a reason: the spirits that favour it or
  // forbid it, and the rule that weighed them; the reason agrees with the
  // verdict.
  const int first = Day("2024-01-01"), last = Day("2024-12-31");
  for (int day = first; day <= last; ++day) {
    const almanac::DayFacts f = Calendar().FactsOf(day);
    const almanac::SpiritSet spirits = almanac::SpiritsOf(f);
    const almanac::Verdict v = almanac::Judge(f, spirits);
    for (int a = 0; a < almanac::kActivityCount; ++a) {
      const almanac::Reason r = almanac::Explain(f, spirits, a);
      SCOPED_TRACE(platform::FormatDate(day) + " " + std::string(almanac::ActivityName(a)) + " " + r.rule);
      ASSERT_FALSE(r.rule.empty());
      ASSERT_EQ(r.officer, almanac::JianChu(almanac::MonthBranch(f.month), almanac::BranchOf(f.pillar)));
      if (v.yi[a]) {
        ASSERT_EQ(r.note, almanac::Reason::Note::kYi);
        ASSERT_FALSE(r.favouring.empty());
      } else if (v.ji[a]) {
        ASSERT_EQ(r.note, almanac::Reason::Note::kJi);
        ASSERT_FALSE(r.forbidding.empty());
      } else {
        ASSERT_EQ(r.note, almanac::Reason::Note::kNone);
      }
    }
  }
  // 2024-02-14, 月破: marriage forbidden by it, healing favoured by the 破 day.
  const almanac::DayFacts f = Facts("2024-02-14");
  const almanac::Reason marriage = almanac::Explain(f, almanac::SpiritsOf(f), ActivityOfName("嫁娶"));
  EXPECT_NE(marriage.forbidding.find("月破"), std::string::npos) << marriage.forbidding;
  const almanac::Reason healing = almanac::Explain(f, almanac::SpiritsOf(f), ActivityOfName("求医"));
  EXPECT_NE(healing.favouring.find("破日"), std::string::npos) << healing.favouring;
  EXPECT_EQ(almanac::Explain(f, almanac::SpiritsOf(f), -1).rule, "");
}

TEST(AlmanacSpirits, StoredTextGivesBackTheSet) {
  for (const char* date : {"2024-02-14", "2023-03-22", "1901-01-01"}) {
    const almanac::SpiritSet spirits = almanac::SpiritsOf(Facts(date));
    const std::string text = almanac::SpiritsText(spirits);
    EXPECT_EQ(text.size(), static_cast<std::size_t>((almanac::kSpiritCount + 3) / 4));
    EXPECT_EQ(almanac::SpiritsOfText(text), spirits) << date;
  }
  const std::string zeros(static_cast<std::size_t>((almanac::kSpiritCount + 3) / 4), '0');
  EXPECT_EQ(almanac::SpiritsOfText(zeros), almanac::SpiritSet());
  for (const std::string& bad : {std::string(), zeros + "0", zeros.substr(1) + "g", zeros.substr(1) + "F"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(almanac::SpiritsOfText(bad));
  }
}

TEST(AlmanacVerdict, DaysOnWhichEveryAffairIsForbidden) {
  for (const char* date : {"2023-03-22",    // 阴阳小会
                           "2024-02-26",    // 月破 with 四废
                           "2025-01-01",    // 月破 on 灾煞 in the 子 month, no virtue
                           "1901-01-01"}) { // 平 with 月刑 and 天吏 in the 子 month
    SCOPED_TRACE(date);
    const almanac::Verdict v = VerdictOf(date);
    EXPECT_TRUE(v.allForbidden);
    EXPECT_TRUE(v.yi.none());
  }
  EXPECT_FALSE(VerdictOf("2024-02-08").allForbidden);
}

TEST(AlmanacEntry, FixedTextsOfKnownDays) {
  struct Case {
    const char* date;
    almanac::Entry expected;
  } const cases[] = {
      {"2024-02-10",
       {"2024-02-10", "农历正月初一 星期六 金匮(黄道)", "甲辰年 丙寅月 甲辰日", "门鸡栖 房内东", "覆灯火 满执位",
        "冲狗(戊戌)煞南", "甲不开仓财物耗散 辰不哭泣必主重丧", "", "", "", "", ""}},
      // After 立春 but before the new year: the old year, the new month.
      {"2024-02-05",
       {"2024-02-05", "农历腊月廿六 星期一 勾陈(黑道)", "癸卯年 丙寅月 己亥日", "占门床 房内中", "平地木 收执位",
        "冲蛇(癸巳)煞西", "己不破券二比并亡 亥不嫁娶不利新郎", "", "", "", "", ""}},
      {"2023-03-22",
       {"2023-03-22", "农历闰二月初一 星期三 明堂(黄道)", "癸卯年 乙卯月 己卯日", "占大门 外正西", "城头土 建执位",
        "冲鸡(癸酉)煞西", "己不破券二比并亡 卯不穿井水泉不香", "", "", "", "", ""}},
      {"2000-01-01",
       {"2000-01-01", "农历冬月廿五 星期六 司命(黄道)", "己卯年 丙子月 戊午日", "房床碓 外正东", "天上火 破执位",
        "冲鼠(壬子)煞北", "戊不受田田主不祥 午不苫盖屋主更张", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    const almanac::Entry e = EntryOn(c.date);
    EXPECT_EQ(e.gn, c.expected.gn);
    EXPECT_EQ(e.nn, c.expected.nn);
    EXPECT_EQ(e.suici, c.expected.suici);
    EXPECT_EQ(e.tszf, c.expected.tszf);
    EXPECT_EQ(e.wuhang, c.expected.wuhang);
    EXPECT_EQ(e.cong, c.expected.cong);
    EXPECT_EQ(e.pzbj, c.expected.pzbj);
  }
}

TEST(AlmanacEntry, ClashNamesThePillarWhoseStemTheDayOvercomes) {
  // The clashed branch is opposite the day's; the clashed stem is the one
  // the day's stem overcomes (甲 wood overcomes 戊 earth …); 煞 stands in
  // the direction of the day branch's triple.
  struct Case {
    const char* day;
    const char* clash;
  } const cases[] = {
      {"甲子", "冲马(戊午)煞南"}, {"乙丑", "冲羊(己未)煞东"}, {"丙寅", "冲猴(庚申)煞北"},
      {"丁卯", "冲鸡(辛酉)煞西"}, {"戊辰", "冲狗(壬戌)煞南"}, {"己巳", "冲猪(癸亥)煞东"},
      {"庚午", "冲鼠(甲子)煞北"}, {"辛未", "冲牛(乙丑)煞西"}, {"壬申", "冲虎(丙寅)煞南"},
      {"癸酉", "冲兔(丁卯)煞东"}, {"癸亥", "冲蛇(丁巳)煞西"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    int pillar = -1;
    for (int p = 0; p < 60; ++p)
      if (almanac::PillarName(p) == c.day) pillar = p;
    ASSERT_GE(pillar, 0);
    EXPECT_EQ(almanac::ClashText(pillar), c.clash);
  }
}

TEST(AlmanacEntry, ListsAreThePrintedOnesOfTheJieMonth) {
  // The day table's row of the month branch (counted from the jie day, as
  // the cyclic names count it) and the day pillar, copied whole.
  struct Case {
    const char* date;
    const char* suici;
    const char* jsyq;
    const char* yi;
    const char* xsyq;
    const char* ji;
  } const cases[] = {
      {"2014-02-22", "甲午年 丙寅月 甲子日", "天恩 母仓 时阳 生气 益后 青龙",
       "嫁娶 祭祀 开光 祈福 求嗣 出行 开市 交易 立券 动土 纳财 掘井 会亲友", "灾煞 天火 四忌 八龙 复日",
       "入宅 安葬 伐木 作梁 纳畜 造畜稠 作灶"},
      // The eve of 立春 is still the 丑 month; 立春's own day opens 寅.
      {"2024-02-03", "癸卯年 乙丑月 丁酉日", "母仓 三合 临日 天喜 天医 除神 鸣吠",
       "祭祀 斋醮 入殓 破土 启钻 安葬 修坟 立碑 除服 成服", "大煞 五离 勾陈", "嫁娶 入宅 作灶 纳采 订盟"},
      {"2024-02-04", "癸卯年 丙寅月 戊戌日", "阳德 三合 天喜 天医 司命", "取渔 入殓 除服 成服 移柩 破土 安葬 立碑",
       "月厌 地火 四击 大煞", "嫁娶 上梁 入宅 作灶"},
      // 惊蛰: the 卯 month's row of 戊辰, not the 寅 month's.
      {"2024-03-05", "甲辰年 丁卯月 戊辰日", "天恩 守日 吉期", "祭祀 扫舍 塞穴", "月害 天刑", "栽种 作灶 安葬 嫁娶"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    const almanac::Entry e = EntryOn(c.date);
    EXPECT_EQ(e.suici, c.suici);
    EXPECT_EQ(e.jsyq, c.jsyq);
    EXPECT_EQ(e.yi, c.yi);
    EXPECT_EQ(e.xsyq, c.xsyq);
    EXPECT_EQ(e.ji, c.ji);
  }
}

TEST(AlmanacEntry, DayTableFaultsStopTheGenerator) {
  const std::string header = "month_branch\tday_ganzhi\tyi\tji\tjishen\txiongsha\n";
  for (const std::string& text : {header,                                          // no rows at all
                                  header + "寅\t甲子\t祭祀\t无\t天恩\n",          // five fields
                                  header + "寅\t甲丑\t祭祀\t无\t天恩\t灾煞\n",    // no such day
                                  header + "寅\t甲子\t\t无\t天恩\t灾煞\n"}) {     // an empty list
    SCOPED_TRACE(text);
    std::istringstream in(text);
    EXPECT_THROW(almanac::ReadPrintedTable(in), std::runtime_error);
  }
}

TEST(AlmanacTable, OneRowADayWithActivitiesNeverBothFavouredAndForbidden) {
  std::ostringstream text;
  almanac::WriteTable(text, Calendar(), Nayin(), Printed());
  std::istringstream in(text.str());

  // The columns repeat the schema file's header exactly.
  std::ifstream schema(std::string(ZORVATH_TEST_SOURCE_DIR) + "/data/VelBirth/huangdao.tsv");
  std::string schemaHeader;
  while (std::getline(schema, schemaHeader) && schemaHeader.rfind('#', 0) == 0) {
  }
  std::string line;
  while (std::getline(in, line) && line.rfind('#', 0) == 0) {
  }
  EXPECT_EQ(line, schemaHeader);

  int rows = 0, day = Day("1901-01-01");
  while (std::getline(in, line)) {
    const std::string row = gbk::FromUtf8(line);
    std::vector<std::string> f;
    for (std::size_t pos = 0;;) {
      const std::size_t tab = row.find('\t', pos);
      f.push_back(row.substr(pos, tab == std::string::npos ? tab : tab - pos));
      if (tab == std::string::npos) break;
      pos = tab + 1;
    }
    ASSERT_EQ(f.size(), 12u) << line;
    ASSERT_EQ(f[0], platform::FormatDate(day)) << "dates run day by day";
    std::set<std::string> yi;
    for (const std::string& w : Words(f[8])) yi.insert(w);
    for (const std::string& w : Words(f[10])) ASSERT_EQ(yi.count(w), 0u) << "shared by 宜 and 忌: " << line;
    for (int column : {7, 8, 9, 10}) ASSERT_FALSE(f[column].empty()) << line;
    ++rows;
    ++day;
  }
  EXPECT_EQ(rows, 73049);
  EXPECT_EQ(day - 1, Day("2100-12-31"));
}

TEST(AlmanacTable, TheBuiltDatabaseHoldsTheGeneratedRows) {
  built_db::BuiltDb db("VelBirth.dll");
  ASSERT_TRUE(db.ok());
  EXPECT_EQ(db.Rows("select count(*) from huangdao")[0][0], "73049");
  const auto rows = db.Rows("select nn, yi, ji from huangdao where gn = '2024-02-10 00:00:00'");
  ASSERT_EQ(rows.size(), 1u);
  const almanac::Entry e = EntryOn("2024-02-10");
  EXPECT_EQ(rows[0], (std::vector<std::string>{e.nn, e.yi, e.ji}));
}

int RunGenerator(const std::string& args) {
  const std::string command = std::string(HUANGDAO_EXE) + " " + args + " >/dev/null 2>&1";
  const int st = std::system(command.c_str());
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

TEST(AlmanacGenerator, ExitCodes) {
  const std::string out = ::testing::TempDir() + "huangdao_" + std::to_string(getpid()) + ".tsv";
  const std::string sources = "--jiazi '" + kJiazi + "' --tongshu '" + kTongshu + "'";
  EXPECT_EQ(RunGenerator(""), 2);                                            // no --jiazi
  EXPECT_EQ(RunGenerator("--jiazi '" + kJiazi + "'"), 2);                    // no --tongshu
  EXPECT_EQ(RunGenerator(sources + " --from 1900"), 2);                      // before the lunar table
  EXPECT_EQ(RunGenerator("--jiazi /nonexistent/jiazi.tsv --tongshu '" + kTongshu + "' --out '" + out + "'"), 1);
  EXPECT_EQ(RunGenerator("--jiazi '" + kJiazi + "' --tongshu /nonexistent/days.tsv --out '" + out + "'"), 1);
  {
    const std::string shortJiazi = out + ".jiazi";
    std::ofstream(shortJiazi) << "jiazi:text\tlayin:text\n";
    EXPECT_EQ(RunGenerator("--jiazi '" + shortJiazi + "' --tongshu '" + kTongshu + "' --out '" + out + "'"),
              1);  // no pillar has its element
    std::remove(shortJiazi.c_str());
  }
  std::remove(out.c_str());
  ASSERT_EQ(RunGenerator(sources + " --from 2024 --to 2024 --out '" + out + "'"), 0);
  std::ifstream in(out);
  int rows = 0;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') ++rows;
  EXPECT_EQ(rows, 1 + 366);
  std::remove(out.c_str());
}

}  // namespace

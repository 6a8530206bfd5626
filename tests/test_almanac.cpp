// The almanac core on a small table huangdao: the seventeen memo lines, the
// notices, typed dates, a day without a row, database failures, the glossary
// and the search by activity; and its statements on the shipped table.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "platform/gbk.h"
#include "tests/textdb_fixture.h"
#include "textdb/connection.h"
#include "textdb/notice.h"
#include "textdb/query.h"

namespace {

using platform::EncodeDate;

// Rows in the table's formats.
const char* const kTable =
    "create table huangdao (gn DATETIME, nn TEXT, suici TEXT, tszf TEXT, wuhang TEXT, cong TEXT, pzbj TEXT, "
    "jsyq TEXT, yi TEXT, xsyq TEXT, ji TEXT);"
    "insert into huangdao values ('2024-03-05 00:00:00', ' 农历正月廿五 星期二 司命(黄道) ', '甲辰年 丁卯月 甲子日 ',"
    " '占门碓 外东南', '海中金 满执位', '冲马(戊午)煞南', '甲不开仓财物耗散 子不问卜自惹祸殃',"
    " '天恩 民日 天巫', '祭祀 祈福 嫁娶 出行', '灾煞 天火', '动土 破土');"
    "insert into huangdao values ('2024-03-06 00:00:00', '农历正月廿六 星期三 勾陈(黑道)', '甲辰年 丁卯月 乙丑日',"
    " '碓磨厕 外东南', '海中金 平执位', '冲羊(己未)煞东', '乙不栽植千株不长 丑不冠带主不还乡',"
    " '天恩 不将', '诸事不宜', '死神 月煞', '嫁娶 出行');"
    "insert into huangdao values ('2024-03-07 00:00:00', '农历正月廿七 星期四 青龙(黄道)', '甲辰年 丁卯月 丙寅日',"
    " '厨灶炉 外正南', '炉中火 定执位', '冲猴(庚申)煞北', '丙不修灶必见灾殃 寅不祭祀神鬼不尝',"
    " '天德 月德 三合', '嫁娶 纳采 订盟 开市 立券', '五虚 八风', '安葬');"
    "insert into huangdao values ('2035-01-01 00:00:00', '农历冬月廿三 星期一 明堂(黄道)', '甲寅年 丙子月 己卯日',"
    " '占门床 外正南', '城头土 成执位', '冲鸡(辛酉)煞西', '己不破券二比并亡 卯不穿井水泉不香',"
    " '母仓 天喜', '嫁娶 出行', '大煞', '开市');";

class Almanac : public ::testing::Test {
 protected:
  Almanac() { dir_.Exec("VelBirth.dll", kTable); }
  textdb_test::DbFolder dir_;
  textdb::RecordingNotifier notices_;
  textdb::ScopedNotifier scope_{&notices_};
};

const std::vector<std::string> kMarch5 = {
    "岁次:甲辰年 丁卯月 甲子日", "", "每日胎神占方:占门碓 外东南", "", "五行:海中金 满执位", "",
    "冲:冲马(戊午)煞南", "", "彭祖百忌:甲不开仓财物耗散 子不问卜自惹祸殃", "", "吉神宜趋:天恩 民日 天巫", "",
    "宜:祭祀 祈福 嫁娶 出行", "", "凶神宜忌:灾煞 天火", "", "忌:动土 破土",
};

TEST_F(Almanac, ShowsTodaysEntryAtOnce) {
  textdb::StatementRecorder statements;
  almanac::AlmanacDialog dlg;
  dlg.Show(EncodeDate(2024, 3, 5) + 0.75);
  EXPECT_EQ(dlg.year, "2024");
  EXPECT_EQ(dlg.month, "03");
  EXPECT_EQ(dlg.day, "05");
  EXPECT_EQ(dlg.overview, "2024-03-05  农历正月廿五 星期二 司命(黄道)");
  EXPECT_EQ(dlg.memo, kMarch5);
  EXPECT_EQ(statements.Statements(),
            std::vector<std::string>{"Select top 1 * from huangdao where gn = #2024-03-05#"});
  EXPECT_TRUE(notices_.notices.empty());
}

TEST_F(Almanac, TypedDatesGoIntoTheStatementAsTyped) {
  struct Case {
    const char *y, *m, *d;
    const char* statement;
    const char* overview;
  } cases[] = {
      {"2024", "3", "5", "Select top 1 * from huangdao where gn = #2024-3-5#", "2024-3-5  农历正月廿五 星期二 司命(黄道)"},
      {" 2024 ", "03 ", "6", "Select top 1 * from huangdao where gn = #2024-03-6#",
       "2024-03-6  农历正月廿六 星期三 勾陈(黑道)"},
      // A year beyond the drop-down's items.
      {"2035", "1", "01", "Select top 1 * from huangdao where gn = #2035-1-01#",
       "2035-1-01  农历冬月廿三 星期一 明堂(黄道)"},
  };
  for (const Case& c : cases) {
    textdb::StatementRecorder statements;
    almanac::AlmanacDialog dlg;
    dlg.year = c.y;
    dlg.month = c.m;
    dlg.day = c.d;
    EXPECT_TRUE(dlg.Run());
    EXPECT_EQ(statements.Statements(), std::vector<std::string>{c.statement});
    EXPECT_EQ(dlg.overview, c.overview);
    EXPECT_EQ(dlg.memo.size(), 17u);
  }
  EXPECT_TRUE(notices_.notices.empty());
}

TEST_F(Almanac, RefusedDatesShowTheirNoticeAndChangeNothing) {
  struct Case {
    const char *y, *m, *d;
    const char* notice;
  } cases[] = {
      {"", "03", "05", "请选择年!"},      {"  ", "", "", "请选择年!"},
      {"2024", " ", "05", "请选择月!"},   {"2024", "03", "", "请选择日!"},
      {"2024", "13", "01", "请选择有效的日期!"}, {"2024", "02", "30", "请选择有效的日期!"},
      {"2023", "02", "29", "请选择有效的日期!"}, {"2024", "3", "5#", "请选择有效的日期!"},
      {"2024'", "3", "5", "请选择有效的日期!"},  {"2024", "3-1", "5", "请选择有效的日期!"},
      {"0", "1", "1", "请选择有效的日期!"},
  };
  almanac::AlmanacDialog dlg;
  dlg.Show(EncodeDate(2024, 3, 5));
  for (const Case& c : cases) {
    textdb::StatementRecorder statements;
    notices_.notices.clear();
    dlg.year = c.y;
    dlg.month = c.m;
    dlg.day = c.d;
    EXPECT_FALSE(dlg.Run());
    EXPECT_EQ(notices_.notices, std::vector<std::string>{c.notice}) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_TRUE(statements.Statements().empty());
    EXPECT_EQ(dlg.overview, "2024-03-05  农历正月廿五 星期二 司命(黄道)");
    EXPECT_EQ(dlg.memo, kMarch5);
  }
}

TEST_F(Almanac, ADayWithoutARowLeavesThePreviousEntry) {
  almanac::AlmanacDialog dlg;
  dlg.Show(EncodeDate(2024, 3, 5));
  dlg.day = "08";
  EXPECT_FALSE(dlg.Run());
  EXPECT_TRUE(notices_.notices.empty());
  EXPECT_EQ(dlg.overview, "2024-03-05  农历正月廿五 星期二 司命(黄道)");
  EXPECT_EQ(dlg.memo, kMarch5);
  // Opening on a day without a row shows nothing at all.
  almanac::AlmanacDialog fresh;
  fresh.Show(EncodeDate(2024, 3, 8));
  EXPECT_EQ(fresh.day, "08");
  EXPECT_EQ(fresh.overview, "");
  EXPECT_TRUE(fresh.memo.empty());
}

TEST_F(Almanac, ADatabaseFailureReachesTheCaller) {
  dir_.Exec("VelBirth.dll", "drop table huangdao;");
  almanac::AlmanacDialog dlg;
  dlg.year = "2024";
  dlg.month = "3";
  dlg.day = "5";
  EXPECT_THROW(dlg.Run(), textdb::DbError);
  EXPECT_THROW(almanac::FindDays("嫁娶", EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31)), textdb::DbError);
}

TEST_F(Almanac, FindsTheDaysThatFavourAnActivity) {
  auto dates = [](const std::vector<almanac::FoundDay>& days) {
    std::vector<std::string> out;
    for (const auto& d : days) out.push_back(platform::FormatDate(d.date) + " " + d.spirit + " " + d.yi);
    return out;
  };
  const auto from = EncodeDate(2024, 3, 5), to = EncodeDate(2035, 1, 1);
  // 嫁娶 on 6 March is in 忌 (and 宜 is 诸事不宜); 2035 holds it too.
  EXPECT_EQ(dates(almanac::FindDays("嫁娶", from, to)),
            (std::vector<std::string>{"2024-03-05 司命(黄道) 祭祀 祈福 嫁娶 出行",
                                      "2024-03-07 青龙(黄道) 嫁娶 纳采 订盟 开市 立券",
                                      "2035-01-01 明堂(黄道) 嫁娶 出行"}));
  // 开市 of 2035 stands in 忌; a part of a name is no name.
  EXPECT_EQ(dates(almanac::FindDays("开市", from, to)),
            std::vector<std::string>{"2024-03-07 青龙(黄道) 嫁娶 纳采 订盟 开市 立券"});
  EXPECT_TRUE(almanac::FindDays("嫁", from, to).empty());
  // 立卷, the old misprint of 立券, still finds the days of 立券.
  EXPECT_EQ(dates(almanac::FindDays("立卷", from, to)), dates(almanac::FindDays("立券", from, to)));
  EXPECT_EQ(almanac::FindDays("立卷", from, to).size(), 1u);
  // Both ends of the range count; a day outside does not.
  EXPECT_EQ(almanac::FindDays("祭祀", from, from).size(), 1u);
  EXPECT_TRUE(almanac::FindDays("祭祀", from + 1, to).empty());
}

// The calendar text: escaped values, lines folded within 75 octets between
// whole characters, a UID of day and activity.
TEST(AlmanacCalendar, EventsFoldedAndEscaped) {
  const std::string nn = "农历正月廿五, 星期二; 司命(黄道) 一段很长的说明文字用来检验折行是否落在整字之间而不切开字符";
  const std::vector<almanac::FoundDay> days = {{platform::DateValue(EncodeDate(2024, 3, 5)), "司命(黄道)", "嫁娶", nn},
                                               {platform::DateValue(EncodeDate(2024, 12, 31)), "青龙(黄道)", "嫁娶", "农历"}};
  const std::string ics = almanac::IcsCalendar("立卷", days, "20240101T000000Z");
  std::string unfolded;
  for (std::size_t pos = 0; pos < ics.size();) {
    const std::size_t end = ics.find("\r\n", pos);
    ASSERT_NE(end, std::string::npos) << "every line ends in CRLF";
    const std::string line = ics.substr(pos, end - pos);
    EXPECT_LE(line.size(), 75u);
    // No piece starts inside a UTF-8 character.
    const std::size_t from = line.rfind(' ', 0) == 0 ? 1 : 0;
    if (line.size() > from) {
      EXPECT_NE(static_cast<unsigned char>(line[from]) & 0xC0, 0x80) << line;
    }
    unfolded += line.rfind(' ', 0) == 0 ? line.substr(1) : "\n" + line;
    pos = end + 2;
  }
  const std::string description = "DESCRIPTION:" + gbk::ToUtf8("2024-03-05  农历正月廿五\\, 星期二\\; 司命(黄道) "
                                                                 "一段很长的说明文字用来检验折行是否落在整字之间而不切开字符");
  EXPECT_NE(unfolded.find("\n" + description + "\n"), std::string::npos);
  EXPECT_NE(unfolded.find("\nSUMMARY:" + gbk::ToUtf8("宜立券") + "\n"), std::string::npos);
  EXPECT_NE(unfolded.find("\nUID:20240305-e7ab8be588b8@almanac.zorvath\n"), std::string::npos);
  EXPECT_NE(unfolded.find("\nDTSTART;VALUE=DATE:20241231\nDTEND;VALUE=DATE:20250101\n"), std::string::npos);
  EXPECT_EQ(almanac::UtcStampNow().size(), 16u);
}

// On the shipped table (a row a day of two centuries) the entry of a day and
// the search of a year find their rows through the index of gn instead of
// reading every row.
TEST(AlmanacOnTheBuiltTable, StatementsSearchTheDateIndex) {
  textdb::StatementRecorder recorder;
  almanac::AlmanacDialog dlg;
  dlg.year = "2024";
  dlg.month = "3";
  dlg.day = "5";
  ASSERT_TRUE(dlg.Run());
  EXPECT_FALSE(almanac::FindDays("嫁娶", EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31)).empty());
  const std::vector<std::string> statements = recorder.Statements();
  ASSERT_EQ(statements.size(), 2u);
  for (const std::string& statement : statements) {
    textdb::Query plan(textdb::BirthDbConnection());
    plan.SetSql("explain query plan " + statement);
    plan.Open();
    std::string steps;
    for (; !plan.Eof(); plan.Next()) steps += plan.FieldByName("detail").AsString() + "\n";
    EXPECT_NE(steps.find("USING INDEX huangdao_gn"), std::string::npos) << statement << "\n" << steps;
  }
}

// The periods of a day come from table shichen by the day's pillar, 子 first
// whatever order the rows have.
TEST_F(Almanac, HoursOfTheDayPillar) {
  std::string rows;
  const char* const branches[12] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
  for (int b = 11; b >= 0; --b)
    rows += std::string("insert into shichen values ('甲子', '") + branches[b] + "', 'x', '青龙', '黄道', '吉', "
            "'(戊午)马', '南', ' 祈福 ', '无');";
  dir_.Exec("VelBirth.dll",
            "create table shichen (day_ganzhi TEXT, hour_branch TEXT, hour_ganzhi TEXT, tianshen TEXT, "
            "tianshen_type TEXT, luck TEXT, chong TEXT, sha TEXT, yi TEXT, ji TEXT);" + rows);
  textdb::Query query(textdb::BirthDbConnection());
  const std::optional<almanac::Entry> entry = almanac::LookupDay(query, "2024-03-05");
  ASSERT_TRUE(entry);
  EXPECT_EQ(almanac::DayPillarOf(*entry), "甲子");
  const std::vector<almanac::Hour> hours = almanac::LookupHours(query, "甲子");
  ASSERT_EQ(hours.size(), 12u);
  for (int b = 0; b < 12; ++b) EXPECT_EQ(hours[b].branch, branches[b]);
  EXPECT_EQ(almanac::HourLine(hours[0]), "子\tx\t青龙\t黄道\t吉\t(戊午)马\t南\t祈福\t无");
  // A pillar with no rows, and a text that is no pillar (never sent).
  EXPECT_TRUE(almanac::LookupHours(query, "乙丑").empty());
  textdb::StatementRecorder statements;
  EXPECT_TRUE(almanac::LookupHours(query, "甲丑").empty());
  EXPECT_TRUE(almanac::LookupHours(query, "甲子' or '1'='1").empty());
  EXPECT_TRUE(statements.Statements().empty());
  EXPECT_EQ(almanac::DayPillarOf(almanac::Entry{}), "");
}

// The shipped tables: the printed lists and hours of 2014-02-22, a 甲子 day
// of the 寅 month.
TEST(AlmanacOnTheBuiltTable, PrintedListsAndHoursOfADay) {
  textdb::Query query(textdb::BirthDbConnection());
  const std::optional<almanac::Entry> entry = almanac::LookupDay(query, "2014-2-22");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->cong, "冲马(戊午)煞南");
  EXPECT_EQ(entry->yi, "嫁娶 祭祀 开光 祈福 求嗣 出行 开市 交易 立券 动土 纳财 掘井 会亲友");
  EXPECT_EQ(entry->ji, "入宅 安葬 伐木 作梁 纳畜 造畜稠 作灶");
  const std::vector<almanac::Hour> hours = almanac::LookupHours(query, almanac::DayPillarOf(*entry));
  ASSERT_EQ(hours.size(), 12u);
  EXPECT_EQ(almanac::HourLine(hours[0]), "子\t甲子\t金匮\t黄道\t吉\t(戊午)马\t南\t祈福 订婚 嫁娶 开市 安葬\t造船 乘船");
  EXPECT_EQ(almanac::HourLine(hours[2]),
            "寅\t丙寅\t白虎\t黑道\t凶\t(庚申)猴\t北\t祭祀 祈福 酬神 订婚 嫁娶 出行 求财 入宅 安葬 赴任\t上梁 盖屋 入殓");
}

// The same day by the manual's rules, and the reasons of both traditions:
// every activity of the rules' own vocabulary names the spirits behind it.
TEST(AlmanacOnTheBuiltTable, TwoTraditionsAndTheirReasons) {
  textdb::Query query(textdb::BirthDbConnection());
  const std::optional<almanac::Entry> entry = almanac::LookupDay(query, "2014-02-22");
  ASSERT_TRUE(entry);
  const std::optional<almanac::Entry> ruled = almanac::XiejiEntry(*entry);
  ASSERT_TRUE(ruled);
  EXPECT_EQ(ruled->suici, entry->suici);
  EXPECT_EQ(ruled->cong, entry->cong);
  EXPECT_NE(ruled->yi, entry->yi);
  EXPECT_FALSE(ruled->jsyq.empty());

  auto has = [](const std::string& line, const char* part) { return line.find(part) != std::string::npos; };
  for (almanac::Tradition t : {almanac::Tradition::kTongshu, almanac::Tradition::kXieji}) {
    const almanac::Entry& shown = t == almanac::Tradition::kXieji ? *ruled : *entry;
    const std::vector<std::string> why = almanac::WhyLines(*entry, t);
    ASSERT_FALSE(why.empty());
    std::size_t listed = 0;  // the activities of 宜 and 忌, not 诸事不宜 or 无
    for (const std::string* list : {&shown.yi, &shown.ji}) {
      std::istringstream words(*list);
      for (std::string w; words >> w;) listed += w != "诸事不宜" && w != "诸事不忌" && w != "馀事勿取" && w != "无";
    }
    EXPECT_EQ(why.size(), 1 + listed);
    for (std::size_t i = 1; i < why.size(); ++i) {
      const std::string& line = why[i];
      SCOPED_TRACE(line);
      EXPECT_TRUE(line.rfind("宜", 0) == 0 || line.rfind("忌", 0) == 0);
      if (has(line, "用事之中无此项")) {
        EXPECT_EQ(t, almanac::Tradition::kTongshu);
        continue;
      }
      EXPECT_TRUE(has(line, "建除："));
      EXPECT_FALSE(has(line, "宜神：无") && has(line, "忌神：无")) << "no spirit named";
      EXPECT_TRUE(has(line, "依据："));
      if (t == almanac::Tradition::kTongshu) {
        // Marked exactly where the rules' reading differs from the print.
        const std::string printed = line.substr(0, 2);
        EXPECT_EQ(has(line, "※两说不合"), !has(line, ("协纪：" + printed + "　").c_str()));
      }
    }
  }
  // The rules forbid 嫁娶 on this 甲子 day that the almanacs favour it on.
  const std::vector<std::string> why = almanac::WhyLines(*entry, almanac::Tradition::kTongshu);
  bool marriage = false;
  for (const std::string& line : why)
    if (line.rfind("宜嫁娶", 0) == 0) marriage = has(line, "协纪：忌") && has(line, "※两说不合");
  EXPECT_TRUE(marriage);
}

TEST(AlmanacTexts, GlossaryAndDropDownItems) {
  const char* const terms[32] = {"嫁娶", "祭祀", "安葬", "出行", "祈福", "动土", "安床", "开光",
                                 "纳采", "入殓", "移徙", "破土", "解除", "入宅", "修造", "栽种",
                                 "开市", "移柩", "订盟", "拆卸", "立券", "交易", "求嗣", "上梁",
                                 "纳财", "起基", "斋醮", "赴任", "冠笄", "安门", "修坟", "挂匾"};
  const std::vector<std::string>& lines = almanac::GlossaryLines();
  std::size_t i = 0;
  for (const char* term : terms) {
    ASSERT_LT(i, lines.size());
    const std::string head = std::string(term) + " ：";
    EXPECT_EQ(lines[i].substr(0, head.size()), head) << i;
    EXPECT_GT(lines[i].size(), head.size() + 8) << term;  // an explanation follows
    ++i;
    // 破土 and 开市 go on over a second line.
    if (std::string(term) == "破土" || std::string(term) == "开市") {
      ASSERT_LT(i, lines.size());
      EXPECT_EQ(lines[i].substr(0, 7), "       ") << term;
      ++i;
    }
  }
  EXPECT_EQ(i, lines.size());

  EXPECT_EQ(almanac::YearItems().front(), "2019");
  EXPECT_EQ(almanac::YearItems().back(), "2030");
  EXPECT_EQ(almanac::YearItems().size(), 12u);
  EXPECT_EQ(almanac::MonthItems().front(), "01");
  EXPECT_EQ(almanac::MonthItems().size(), 12u);
  EXPECT_EQ(almanac::DayItems().back(), "31");
  EXPECT_EQ(almanac::DayItems().size(), 31u);
}

}  // namespace

/*
 * Tests the constellation pages. Topic texts are looked up in six tables that each test builds in
 * VelFile.dll through a DbFolder. The intelligence and year-outlook texts are fixed. Whole reports
 * and single pages are written into a MemoryPane. RunConstellationCommand checks the birth panel,
 * fills the record and writes the full report. WriteConstellationOutlook and RunTopicCommand write
 * one page and need a record that already names a sign. A database failure is thrown as
 * textdb::SilentAbort, and the lines written before the failing lookup stay in the pane.
 */
#include <gtest/gtest.h>

#include "tests/birth_panel.h"
#include "birth/birth_input.h"
#include "calendar/sign.h"
#include "constellation/star_report.h"
#include "constellation/topics.h"
#include "platform/datetime.h"
#include "platform/system.h"
#include "tests/textdb_fixture.h"
#include "textdb/lookup.h"
#include "textdb/notice.h"
#include "textdb/query.h"

namespace {

using constellation::ConstellationTopic;
using constellation::IqText;
using textdb_test::DbFolder;

// The six topic tables, each with a row for 金牛座 (its text names the table)
// and nothing for the other signs.
void MakeTopicTables(const DbFolder& dir) {
  // Each row has leading blanks, lowercase paragraph marks and a trailing CRLF. The lookups are
  // expected to return only the bare "<table>正文", so these rows test the trimming and stripping
  // too.
  std::string sql;
  for (const char* t : {"ndeq", "aiqing", "mingren", "baojian", "qingxv", "shiye"}) {
    sql += std::string("create table ") + t + " (title text, content text);";
    sql += std::string("insert into ") + t + " values ('金牛座', '  <p>" + t + "正文</p>\r\n');";
  }
  dir.Exec("VelFile.dll", sql);
}

TEST(StarTopics, ParagraphMarks) {
  struct Case { const char* in; const char* out; } cases[] = {
      {"<p>一段</p><p>二段</p>", "一段二段"},
      {"金<p>牛</p>座", "金牛座"},    // inside a word
      {"<P>大写</P>保留", "<P>大写</P>保留"},
      {"<br>其他标记", "<br>其他标记"},
      {"", ""},
  };
  // Only the lowercase <p> and </p> marks are removed, wherever they stand, even inside a word.
  // Uppercase marks and other tags are left as they are.
  for (const auto& c : cases) EXPECT_EQ(constellation::StripParagraphMarks(c.in), c.out) << c.in;
}

TEST(StarTopics, LookupTrimsStripsAndQuotes) {
  DbFolder dir;
  MakeTopicTables(dir);
  // The doubled quote is SQL for one quote, so the title stored is 天'秤座. The lookup below only
  // finds it if it quotes the sign itself.
  dir.Exec("VelFile.dll", "insert into ndeq values ('天''秤座', '<P>引号</p>');");
  textdb::StatementRecorder rec;
  // Kind 0 reads ndeq and kind 6 reads shiye, and the pages test below shows kind 3 reading
  // baojian. There is no kind 5, so the kinds are not one table per consecutive index.
  EXPECT_EQ(ConstellationTopic("金牛座", 0), "ndeq正文");
  EXPECT_EQ(ConstellationTopic("金牛座", 6), "shiye正文");
  EXPECT_EQ(ConstellationTopic("白羊座", 3), "");  // no row
  // Here the uppercase <P> survives, while the lowercase </p> is removed and the blanks are
  // trimmed.
  EXPECT_EQ(ConstellationTopic("天'秤座", 0), "<P>引号");
  ASSERT_GE(rec.Statements().size(), 1u);
  // The first recorded statement shows the sign inlined as a quoted literal in the select on ndeq.
  EXPECT_EQ(rec.Statements()[0], "select content from ndeq where title = '金牛座'");
}

TEST(StarTopics, FailuresStopSilently) {
  DbFolder dir;  // no database at all
  // A missing database file, an unknown kind and a dropped table all end in SilentAbort rather
  // than in an empty text.
  EXPECT_THROW(ConstellationTopic("金牛座", 0), textdb::SilentAbort);
  MakeTopicTables(dir);
  EXPECT_THROW(ConstellationTopic("金牛座", 5), textdb::SilentAbort);  // there is no kind 5
  dir.Exec("VelFile.dll", "drop table shiye;");
  EXPECT_THROW(ConstellationTopic("金牛座", 6), textdb::SilentAbort);
}

TEST(StarTopics, IntelligenceTexts) {
  struct Case { const char* sign; const char* start; } cases[] = {
      {"水瓶座", "智商：102。"}, {"白羊座", "智商： 80。"}, {"金牛座", "智商：110。"},
      {"双子座", "智商：130。"}, {"巨蟹座", "智商： 90。"}, {"狮子座", "智商：100。"},
      {"处女座", "智商：105。"}, {"天秤座", "智商： 95。"}, {"天蝎座", "智商：120。"},
      {"射手座", "智商：125。"}, {"摩羯座", "智商： 90。"}, {"双鱼座", "智商： 75。"},
  };
  for (const auto& c : cases) {
    const std::string text = IqText(c.sign);
    // rfind(start, 0) == 0 is a starts-with test. The size check makes sure more follows the score
    // line.
    EXPECT_EQ(text.rfind(c.start, 0), 0u) << c.sign;
    EXPECT_GT(text.size(), 120u) << c.sign;
  }
  EXPECT_EQ(IqText("摩羯座"), IqText("巨蟹座"));
  EXPECT_NE(IqText("双子座"), IqText("巨蟹座"));
  // Anything that is not exactly a sign name, including one with a trailing blank, gets the same
  // fallback text.
  for (const char* other : {"", "金牛", "金牛座 ", "蛇"}) EXPECT_EQ(IqText(other), "请听下回分解!") << other;
}

TEST(StarTopics, YearOutlookFollowsTheYearAndTheSign) {
  // 2024 甲辰 is a wood year: wood feeds a fire sign, restrains an earth sign.
  const std::string aries = constellation::YearOutlookText("白羊座", 2024);
  // The outlook begins with the year's stem and branch, its animal and the year stem's element.
  // Its later wording depends on how that element meets the sign's.
  EXPECT_EQ(aries.rfind("2024年岁次甲辰(龙年)，流年天干属木。", 0), 0u);
  EXPECT_NE(aries.find("得流年之气相生"), std::string::npos);
  EXPECT_NE(constellation::YearOutlookText("金牛座", 2024).find("受流年之气相制"), std::string::npos);
  // 2026 丙午 fire: the same element as a fire sign; fire fed by air (wood).
  EXPECT_NE(constellation::YearOutlookText("狮子座", 2026).find("同类相合"), std::string::npos);
  EXPECT_NE(constellation::YearOutlookText("水瓶座", 2026).find("付出心力"), std::string::npos);
  EXPECT_EQ(constellation::YearOutlookText("牛", 2024), "");
}

class StarReport : public ::testing::Test {
 protected:
  // The birth is 1990-04-25 at 巳 10, and the clock is pinned to 2024-06-01, so the age in the
  // header is 34.
  StarReport() : panel_(birth_test::BirthPanel("1990", "4", "25", "巳 10")) {}
  textdb::RecordingNotifier notices_;
  textdb::ScopedNotifier scope_{&notices_};
  platform::ScopedClock clock_{platform::EncodeDate(2024, 6, 1)};
  birth::BirthInputPanel panel_;
  birth::BirthRecord record_;
  birth::MemoryPane pane_;
};

TEST_F(StarReport, WholeReportLineByLine) {
  DbFolder dir;
  MakeTopicTables(dir);
  pane_.lines = {"旧内容"};
  ASSERT_TRUE(constellation::RunConstellationCommand(panel_, record_, pane_));
  // A line of 70 dashes separates each section of the report.
  const std::string S(70, '-');
  std::vector<std::string> want = {
      "张三,你今年:34岁,您出生于公历 1990年04月25日10点  农历 庚午(马年)四月初一 生肖:马 星座:金牛座",
      "", S, "【本年运程】", constellation::YearOutlookText("金牛座", 2024),
      S, "【星座运程】", IqText("金牛座"),
      S, "【情商解析】:", "ndeq正文", S, "【星座实力】:", "aiqing正文",
      S, "【星座名人】:", "mingren正文", S, "【身体保健】:", "baojian正文",
      S, "【五大建议】:", "qingxv正文", S, "【星座缺陷】:", "shiye正文",
      "", "--以上测算紧着参考----------------------------------------------------"};
  EXPECT_EQ(pane_.lines, want);
  EXPECT_TRUE(pane_.IsShown());
  // A finished report is shown and rewound once.
  EXPECT_EQ(pane_.rewinds, 1);
}

TEST_F(StarReport, SignWithoutRowsGivesEmptyTopicLines) {
  DbFolder dir;
  MakeTopicTables(dir);
  panel_.sMonth = "1";
  panel_.sDay = "1";
  panel_.sHour = "子 0";
  ASSERT_TRUE(constellation::RunConstellationCommand(panel_, record_, pane_));
  EXPECT_EQ(pane_.lines[0],
            "张三,你今年:34岁,您出生于公历 1990年01月01日0点  农历 己巳(蛇年)十二月初五 生肖:蛇 星座:摩羯座");
  // Index 10 is the text under 【情商解析】. Counting from the top: header, blank, rule, 【本年运程】,
  // outlook, rule, 【星座运程】, IQ text, rule, heading at 9.
  EXPECT_EQ(pane_.lines[10], "");  // text under 【情商解析】:
  EXPECT_EQ(pane_.lines.back(), constellation::kStarClosing);
}

TEST_F(StarReport, MissingDatabaseStopsAfterFirstHeading) {
  DbFolder dir;  // empty folder: no VelFile.dll
  EXPECT_THROW(constellation::RunConstellationCommand(panel_, record_, pane_), textdb::SilentAbort);
  // The ndeq lookup throws right after the heading at index 9, so ten lines remain. The pane is
  // neither shown nor rewound.
  ASSERT_EQ(pane_.lines.size(), 10u);
  EXPECT_EQ(pane_.lines.back(), "【情商解析】:");
  EXPECT_FALSE(pane_.IsShown());
  EXPECT_EQ(pane_.rewinds, 0);
}

TEST_F(StarReport, FailedCheckWritesNothing) {
  // A blank hour fails the birth check, which gives one notice and leaves the old pane content
  // untouched.
  panel_.sHour = " ";
  pane_.lines = {"旧内容"};
  EXPECT_FALSE(constellation::RunConstellationCommand(panel_, record_, pane_));
  EXPECT_EQ(pane_.lines, std::vector<std::string>{"旧内容"});
  EXPECT_EQ(notices_.notices, std::vector<std::string>{"请选择出生小时!"});
}

TEST_F(StarReport, PagesBeforeAnyReportWriteNothing) {
  pane_.lines = {"旧内容"};
  EXPECT_FALSE(constellation::WriteConstellationOutlook(record_, pane_));
  // With no name and no sign in the record, every page command refuses and writes nothing.
  for (int kind : constellation::kTopicKinds) EXPECT_FALSE(constellation::RunTopicCommand(kind, record_, pane_));
  record_.Surname = "张";
  record_.GivenName = "三";  // still no sign
  EXPECT_FALSE(constellation::WriteConstellationOutlook(record_, pane_));
  EXPECT_FALSE(constellation::RunTopicCommand(0, record_, pane_));
  EXPECT_EQ(pane_.lines, std::vector<std::string>{"旧内容"});
  EXPECT_EQ(pane_.rewinds, 0);
}

TEST_F(StarReport, OutlookAndTopicPages) {
  DbFolder dir;
  MakeTopicTables(dir);
  record_.Surname = "张";
  record_.GivenName = "三";
  record_.Constellation = "金牛座";
  ASSERT_TRUE(constellation::WriteConstellationOutlook(record_, pane_));
  EXPECT_EQ(pane_.lines, (std::vector<std::string>{"张三,您的星座为金牛座,经系统分析如下:", "", "",
                                                   "    " + IqText("金牛座")}));
  // Only 情商解析 (0) and 身体保健 (3) rewind.
  for (int kind : constellation::kTopicKinds) {
    pane_.rewinds = 0;
    ASSERT_TRUE(constellation::RunTopicCommand(kind, record_, pane_));
    EXPECT_EQ(pane_.lines, (std::vector<std::string>{"张三,您的星座为金牛座...", "", "",
                                                     std::string(constellation::TopicTable(kind)) + "正文"}));
    // Each topic page is the same three lines plus the table's text, and only kinds 0 and 3 rewind
    // the pane.
    EXPECT_EQ(pane_.rewinds, kind == 0 || kind == 3 ? 1 : 0) << kind;
    EXPECT_FALSE(pane_.IsShown());
  }
  dir.Exec("VelFile.dll", "drop table baojian;");
  EXPECT_THROW(constellation::RunTopicCommand(3, record_, pane_), textdb::SilentAbort);
  // The header and the two blank lines are written before the lookup throws.
  EXPECT_EQ(pane_.lines.size(), 3u);  // the three lines before the lookup stay
}

}  // namespace

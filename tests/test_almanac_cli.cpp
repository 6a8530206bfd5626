// zorvath-cli calday, calendar and almanac as a user runs them: exact lines,
// messages on standard error and the exit codes.  The almanac runs on a
// small table huangdao beside a copy of the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli_run.h"
#include "tests/installation_fixture.h"
#include "tests/textdb_fixture.h"

namespace {

using cli_test::RunCli;

// The test that needs no installation runs the program straight from the build folder; the
// AlmanacCli fixture copies this same binary into a prepared folder instead.
const std::string kBuiltCli = std::string(ZORVATH_TEST_BIN_DIR) + "/zorvath-cli";

TEST(CaldayCli, LinesOfDays) {
  struct Case {
    // Each case gives the arguments, the exit status and the exact standard output; error cases
    // expect empty output and rely on the stderr check below.
    std::vector<std::string> args;
    int status;
    std::string out;
  } const cases[] = {
      {{"calday", "1901-1-1"}, 0, "1901-01-01\t1111\t冬月\t十一\t\t\t元旦节\t子鼠\t摩羯座\n"},
      {{"calday", "2024-2-9", "2024-02-10"},
       0,
       "2024-02-09\t1230\t腊月\t三十\t除夕\t\t\t卯兔\t水瓶座\n"
       "2024-02-10\t101\t正月\t初一\t春节\t\t\t辰龙\t水瓶座\n"},
      {{"calday", "2023-3-22"}, 0, "2023-03-22\t-201\t闰二\t初一\t\t\t\t卯兔\t白羊座\n"},
      {{"calday", "2024-12-21"}, 0, "2024-12-21\t1121\t冬月\t廿一\t\t冬至\t\t辰龙\t射手座\n"},
      {{"calday", "2050-12-31"}, 0, "2050-12-31\t1118\t冬月\t十八\t\t\t\t午马\t摩羯座\n"},
      {{"calday", "1900-12-31"}, 2, ""},
      {{"calday", "2050-12-31", "2051-1-1"}, 2, ""},
      {{"calday", "2024-2-10", "2024-2-9"}, 2, ""},
      {{"calday", "2024-2-30"}, 2, ""},
      {{"calday"}, 2, ""},
  };
  for (const Case& c : cases) {
    const auto r = RunCli(kBuiltCli, c.args);
    // The last argument labels a failing case, since several cases share their first ones.
    EXPECT_EQ(r.status, c.status) << c.args.back();
    EXPECT_EQ(r.out, c.out) << c.args.back();
    // Standard error is empty exactly when the run succeeds, so every failing case must print a
    // message.
    EXPECT_EQ(r.err.empty(), c.status == 0) << c.args.back();
  }
  // The whole table: one line a day.
  const auto all = RunCli(kBuiltCli, {"calday", "1901-1-1", "2050-12-31"});
  EXPECT_EQ(all.status, 0);
  // Every day from 1901 through 2050 gives one line: 150 years of 365 days plus 37 leap days (1904
  // to 2048, 2000 included) is 54787.
  EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 54787);
}

// The month comes out as tagged lines: a title, one cell per day, then the selected cell, the
// zodiac animal and the sign.
TEST(CalendarCli, DrawingOfAMonth) {
  const auto r = RunCli(kBuiltCli, {"calendar", "2022-10-31"});
  EXPECT_EQ(r.status, 0);
  // Day 1 of October 2022 lands in cell 7 and day 2 in cell 8, so for this month the cell number
  // is the day plus 6.
  const std::string head = "title\t2022\t10\ncell\t7\t1\t国庆节\torange\ncell\t8\t2\t初七\ttemplate\n";
  EXPECT_EQ(r.out.substr(0, head.size()), head);
  // Day 31 is cell 37, and the selected cell is the one for the date typed.
  const std::string tail = "cell\t37\t31\t万圣节\torange\nselected\t37\nanimal\t寅虎\nsign\t天蝎座\n";
  ASSERT_GE(r.out.size(), tail.size());
  EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
  // The line count is one title, 31 day cells and the three closing lines.
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1 + 31 + 3);

  // A missing date, a date past 2050 and a second date are all usage errors: exit 2, nothing on
  // standard output and a message on standard error.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"calendar"}, {"calendar", "2051-1-1"}, {"calendar", "2024-1-1", "2024-2-1"}}) {
    const auto b = RunCli(kBuiltCli, bad);
    EXPECT_EQ(b.status, 2) << bad.size();
    EXPECT_EQ(b.out, "");
    EXPECT_FALSE(b.err.empty());
  }
}

// The fixture builds its own VelBirth.dll with only two almanac rows, 2024-03-05 and 2024-03-07,
// and an hour table, then places a copy of the program beside it.
class AlmanacCli : public ::testing::Test {
 protected:
  AlmanacCli() {
    // The xieji column is added after the inserts, so it is empty on both rows;
    // ReasonsNeedTheStoredSpirits depends on that.
    dir_.Exec("VelBirth.dll",
              "create table huangdao (gn DATETIME, nn TEXT, suici TEXT, tszf TEXT, wuhang TEXT, cong TEXT, "
              "pzbj TEXT, jsyq TEXT, yi TEXT, xsyq TEXT, ji TEXT);"
              "insert into huangdao values ('2024-03-05 00:00:00', '农历正月廿五 星期二 司命(黄道)',"
              " '甲辰年 丁卯月 甲子日', '占门碓 外东南', '海中金 满执位', '冲马(戊午)煞南',"
              " '甲不开仓财物耗散 子不问卜自惹祸殃', '天恩 民日', '祭祀 祈福 嫁娶', '灾煞 天火', '动土 破土');"
              "insert into huangdao values ('2024-03-07 00:00:00', '农历正月廿七 星期四 青龙(黄道)',"
              " '甲辰年 丁卯月 丙寅日', '厨灶炉 外正南', '炉中火 定执位', '冲猴(庚申)煞北',"
              " '丙不修灶必见灾殃 寅不祭祀神鬼不尝', '天德 月德', '嫁娶 纳采 开市', '五虚', '祭祀');"
              "alter table huangdao add column xieji TEXT;");
    // The twelve periods of 甲子, stored 亥 first; 丙寅 lacks its 亥.
    std::string hours =
        "create table shichen (day_ganzhi TEXT, hour_branch TEXT, hour_ganzhi TEXT, tianshen TEXT, "
        "tianshen_type TEXT, luck TEXT, chong TEXT, sha TEXT, yi TEXT, ji TEXT);";
    const char* const branches[12] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
    // The rows are inserted from 亥 down to 子, so the 子-first order that TwelveHoursOfADay expects
    // must come from the program, not from storage order.
    for (int b = 11; b >= 0; --b) {
      for (const char* day : {"甲子", "丙寅"}) {
        // Skipping 亥 for 丙寅 leaves that day with eleven periods, the partial case tested with
        // 2024-03-07.
        if (b == 11 && std::string(day) == "丙寅") continue;
        hours += std::string("insert into shichen values ('") + day + "', '" + branches[b] + "', '甲" + branches[b] +
                 "', '金匮', '黄道', '吉', '(戊午)马', '南', '祈福 嫁娶', '无');";
      }
    }
    dir_.Exec("VelBirth.dll", hours);
    // The program finds its databases beside itself.
    install_test::CompleteInstallation(dir_.Path());
    program_ = dir_.Path() + "zorvath-cli";
    std::filesystem::copy_file(kBuiltCli, program_);
  }
  // The folder outlives the constructor, so a test can change its tables before running the copied
  // program, as ATableGoneIsADamagedInstallation does.
  textdb_test::DbFolder dir_;
  std::string program_;
};

// The first line echoes the date as the user typed it, unpadded; after it, the stored fields
// follow, separated by blank lines.
TEST_F(AlmanacCli, EntryOfADay) {
  const auto r = RunCli(program_, {"almanac", "2024-3-5"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "2024-3-5  农历正月廿五 星期二 司命(黄道)\n"
            "岁次:甲辰年 丁卯月 甲子日\n\n"
            "每日胎神占方:占门碓 外东南\n\n"
            "五行:海中金 满执位\n\n"
            "冲:冲马(戊午)煞南\n\n"
            "彭祖百忌:甲不开仓财物耗散 子不问卜自惹祸殃\n\n"
            "吉神宜趋:天恩 民日\n\n"
            "宜:祭祀 祈福 嫁娶\n\n"
            "凶神宜忌:灾煞 天火\n\n"
            "忌:动土 破土\n");
}

TEST_F(AlmanacCli, TwelveHoursOfADay) {
  const auto r = RunCli(program_, {"almanac", "2024-3-5", "--hours"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  std::vector<std::string> lines;
  // The output is split at each newline; text after the last newline would be dropped, so twelve
  // entries means twelve complete lines.
  for (std::size_t pos = 0, end; (end = r.out.find('\n', pos)) != std::string::npos; pos = end + 1)
    lines.push_back(r.out.substr(pos, end - pos));
  ASSERT_EQ(lines.size(), 12u) << r.out;
  EXPECT_EQ(lines.front(), "子\t甲子\t金匮\t黄道\t吉\t(戊午)马\t南\t祈福 嫁娶\t无");
  // Only the leading branch and hour-pillar fields of the last period are checked.
  EXPECT_EQ(lines.back().substr(0, 8), "亥\t甲亥\t");

  // A day whose periods are not all there prints what there is and fails.
  const auto partial = RunCli(program_, {"almanac", "2024-3-7", "--hours"});
  // An incomplete day exits 1, not 2: the input was valid, but the stored data falls short.
  EXPECT_EQ(partial.status, 1);
  EXPECT_EQ(std::count(partial.out.begin(), partial.out.end(), '\n'), 11);
  // Standard error is converted to UTF-8 only to make a failure message readable.
  EXPECT_NE(partial.err.find("丙寅"), std::string::npos) << gbk::ToUtf8(partial.err);
  // The hours belong to one day, not to a search.
  EXPECT_EQ(RunCli(program_, {"almanac", "--find", "嫁娶", "2024-1-1", "2024-12-31", "--hours"}).status, 2);
}

// The two traditions and the reasons, on the shipped table.
TEST(AlmanacCliTraditions, RulesOfTheManualAndTheReasons) {
  const auto printed = RunCli(kBuiltCli, {"almanac", "2014-2-22"});
  // These runs use the table shipped with the build, not the fixture's.
  const auto ruled = RunCli(kBuiltCli, {"almanac", "2014-2-22", "--tradition", "xieji"});
  ASSERT_EQ(printed.status, 0);
  ASSERT_EQ(ruled.status, 0) << gbk::ToUtf8(ruled.err);
  EXPECT_NE(printed.out.find("宜:嫁娶 祭祀 开光"), std::string::npos);
  // Under the xieji tradition this day's favourable list differs from the printed one.
  EXPECT_EQ(ruled.out.find("宜:嫁娶 祭祀 开光"), std::string::npos);
  // Only the lists differ: the first eleven lines are the same.
  auto head = [](const std::string& text) {
    std::size_t pos = 0;
    // The prefix runs through the eleventh newline: the date line through the 彭祖百忌 line and the
    // blank line after it, which ends just before the lists.
    for (int n = 0; n < 11; ++n) pos = text.find('\n', pos) + 1;
    return text.substr(0, pos);
  };
  EXPECT_EQ(head(printed.out), head(ruled.out));

  const auto why = RunCli(kBuiltCli, {"almanac", "2014-2-22", "--why"});
  EXPECT_EQ(why.status, 0);
  // The --why output starts with the plain entry unchanged, and the reasons follow it.
  EXPECT_EQ(why.out.substr(0, printed.out.size()), printed.out);
  // Each reason line gives the printed verdict, the activity and the manual's verdict, separated
  // by full-width spaces; here the printed table favours 嫁娶 while the manual forbids it.
  EXPECT_NE(why.out.find("\n宜嫁娶　协纪：忌　"), std::string::npos) << gbk::ToUtf8(why.out);
  EXPECT_NE(why.out.find("\n宜祭祀　协纪：宜　"), std::string::npos) << gbk::ToUtf8(why.out);

  const auto found = RunCli(kBuiltCli, {"almanac", "--find", "嫁娶", "2024-1-1", "2024-1-31", "--tradition", "xieji"});
  EXPECT_EQ(found.status, 0);
  EXPECT_NE(found.out.find("嫁娶"), std::string::npos);
  // What the manual's rules do not name cannot be sought by them; the
  // reasons and the hours belong to one day.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"almanac", "--find", "会亲友", "2024-1-1", "2024-1-31", "--tradition", "xieji"},
        {"almanac", "--find", "嫁娶", "2024-1-1", "2024-1-31", "--why"},
        {"almanac", "2024-1-1", "--hours", "--why"},
        {"almanac", "2024-1-1", "--hours", "--tradition", "xieji"},
        {"almanac", "2024-1-1", "--tradition", "gregorian"}}) {
    const auto r = RunCli(kBuiltCli, bad);
    // Each of these combinations is rejected as a usage error before anything is printed.
    EXPECT_EQ(r.status, 2) << bad.back();
    EXPECT_EQ(r.out, "");
  }
}

TEST_F(AlmanacCli, ReasonsNeedTheStoredSpirits) {
  // The fixture's rows hold no spirits of the manual: the entry prints, the
  // reasons cannot, and that is a failure.
  const auto r = RunCli(program_, {"almanac", "2024-3-5", "--why"});
  // The entry is printed, but the missing reasons make the run fail with status 1 and a message.
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(r.err.empty());
  // The xieji tradition needs the same stored spirits, so it fails the same way.
  EXPECT_EQ(RunCli(program_, {"almanac", "2024-3-5", "--tradition", "xieji"}).status, 1);
}

TEST_F(AlmanacCli, MessagesAndDaysWithoutARow) {
  struct Case {
    std::vector<std::string> args;
    int status;
    // Each case expects empty standard output and this exact message.
    std::string err;
  } const cases[] = {
      // A day the almanac does not cover, and a day that does not exist, are
      // what the user typed wrong.
      {{"almanac", "2024-3-6"}, 2, "zorvath-cli almanac: 黄历中没有 2024-3-6 的记录\n"},
      {{"almanac", " 2024-03-06 "}, 2, "zorvath-cli almanac: 黄历中没有 2024-03-06 的记录\n"},
      {{"almanac", "2024-13-1"}, 2, "zorvath-cli almanac: 日期“2024-13-1”不是存在的日期（日期写作 年-月-日，如 2024-3-5）\n"},
      {{"almanac", "2024-2-30"}, 2, "zorvath-cli almanac: 日期“2024-2-30”不是存在的日期（日期写作 年-月-日，如 2024-3-5）\n"},
      {{"almanac", "2024--5"}, 2, "zorvath-cli almanac: 日期“2024--5”不是存在的日期（日期写作 年-月-日，如 2024-3-5）\n"},
      {{"almanac", "2024-3"}, 2, "zorvath-cli almanac: 日期“2024-3”不是存在的日期（日期写作 年-月-日，如 2024-3-5）\n"},
      {{"almanac", "-3-5"}, 2, "zorvath-cli almanac: 日期“-3-5”不是存在的日期（日期写作 年-月-日，如 2024-3-5）\n"},
      {{"almanac", "2024-3-5#"}, 2, "zorvath-cli almanac: 日期“2024-3-5#”不是存在的日期（日期写作 年-月-日，如 2024-3-5）\n"},
  };
  for (const Case& c : cases) {
    const auto r = RunCli(program_, c.args);
    EXPECT_EQ(r.status, c.status) << c.args.back();
    // A day with no row is treated as a user error (exit 2), like an impossible date, and not as a
    // damaged table.
    EXPECT_EQ(r.out, "") << c.args.back();
    EXPECT_EQ(r.err, c.err) << c.args.back();
  }
  // A missing date and a second date are usage errors.
  EXPECT_EQ(RunCli(program_, {"almanac"}).status, 2);
  EXPECT_EQ(RunCli(program_, {"almanac", "2024-3-5", "2024-3-6"}).status, 2);
}

TEST_F(AlmanacCli, FindDaysOfAnActivity) {
  struct Case {
    std::vector<std::string> args;
    int status;
    // Each matching day prints its zero-padded date, the part of its heading after the weekday,
    // and its full 宜 list.
    std::string out;
  } const cases[] = {
      {{"almanac", "--find", "嫁娶", "2024-1-1", "2024-12-31"},
       0,
       "2024-03-05\t司命(黄道)\t祭祀 祈福 嫁娶\n2024-03-07\t青龙(黄道)\t嫁娶 纳采 开市\n"},
      // 祭祀 of 7 March stands in 忌 as well.
      {{"almanac", "--find", "祭祀", "2024-3-1", "2024-3-31"}, 0, "2024-03-05\t司命(黄道)\t祭祀 祈福 嫁娶\n"},
      {{"almanac", "--find", "动土", "2024-1-1", "2024-12-31"}, 1, ""},
      {{"almanac", "--find", "嫁娶", "2024-3-6", "2024-3-6"}, 1, ""},
      {{"almanac", "--find", "嫁娶", "2024-1-1"}, 2, ""},
      {{"almanac", "--find", "嫁娶", "2024-12-31", "2024-1-1"}, 2, ""},
      {{"almanac", "--find", "嫁娶", "2024-1-1", "2024-2-30"}, 2, ""},
  };
  for (const Case& c : cases) {
    const auto r = RunCli(program_, c.args);
    EXPECT_EQ(r.status, c.status) << c.args[2] << " " << c.args.back();
    EXPECT_EQ(r.out, c.out) << c.args[2] << " " << c.args.back();
    // A search that finds nothing exits 1 and still writes a message, since standard error is
    // empty only on success.
    EXPECT_EQ(r.err.empty(), c.status == 0) << c.args[2] << " " << c.args.back();
  }
}

TEST_F(AlmanacCli, ATableGoneIsADamagedInstallation) {
  dir_.Exec("VelBirth.dll", "drop table huangdao;");
  const auto r = RunCli(program_, {"almanac", "2024-3-5"});
  // A missing table is its own exit status, 3, and the message names both the database file and
  // the table.
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("VelBirth.dll：缺少表 huangdao"), std::string::npos) << gbk::ToUtf8(r.err);
}

}  // namespace

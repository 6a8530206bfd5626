// zorvath-cli lunar, solar and term as a user runs them: the table's ends,
// leap months, dates that cannot be placed and input that is no date.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/gbk.h"
#include "tests/cli_run.h"

namespace {

using cli_test::CliRun;

// Runs the built zorvath-cli from ZORVATH_TEST_BIN_DIR with the given arguments; the returned
// CliRun carries its exit status, standard output and standard error for the checks below.
CliRun Cli(const std::vector<std::string>& args) {
  return cli_test::RunCli(std::string(ZORVATH_TEST_BIN_DIR) + "/zorvath-cli", args);
}

// Each case runs the program once and compares the whole of standard output. A lunar line is the
// date zero-padded, the lunar year, month and day, a leap flag (1 or 0) and the text, all
// TAB-separated; 1990-1-1 gives lunar year 1989 because it falls before that year's new year.
// solar takes year, month, day and an optional leap flag, and prints one solar date. term prints
// each date, a TAB and the term name, or nothing after the TAB.
TEST(CalendarCli, LinesOfDaysAndDates) {
  struct Case {
    // The subcommand comes first; every case here needs at least one operand after it, since the
    // failure messages below print args[1].
    std::vector<std::string> args;
    // The whole expected standard output, every line ending in a newline.
    std::string out;
  } const cases[] = {
      {{"lunar", "1900-1-31", "1900-02-01"},
       "1900-01-31\t1900\t1\t1\t0\t庚子(鼠年)一月初一\n"
       "1900-02-01\t1900\t1\t2\t0\t庚子(鼠年)一月初二\n"},
      {{"lunar", "2100-12-30", "2100-12-31"},
       "2100-12-30\t2100\t11\t30\t0\t庚申(猴年)十一月三十\n"
       "2100-12-31\t2100\t12\t1\t0\t庚申(猴年)十二月初一\n"},
      // 2033's eleventh month and its leap month of 29 days.
      {{"lunar", "2033-12-21", "2033-12-22"},
       "2033-12-21\t2033\t11\t30\t0\t癸丑(牛年)十一月三十\n"
       "2033-12-22\t2033\t11\t1\t1\t癸丑(牛年)闰十一月初一\n"},
      {{"lunar", "2034-01-19", "2034-1-20"},
       "2034-01-19\t2033\t11\t29\t1\t癸丑(牛年)闰十一月廿九\n"
       "2034-01-20\t2033\t12\t1\t0\t癸丑(牛年)十二月初一\n"},
      // A leap month of 30 days (2017, sixth month).
      {{"lunar", "2017-08-21", "2017-8-22"},
       "2017-08-21\t2017\t6\t30\t1\t丁酉(鸡年)闰六月三十\n"
       "2017-08-22\t2017\t7\t1\t0\t丁酉(鸡年)七月初一\n"},
      {{"lunar", "2023-3-22"}, "2023-03-22\t2023\t2\t1\t1\t癸卯(兔年)闰二月初一\n"},
      {{"lunar", "1990-1-1"}, "1990-01-01\t1989\t12\t5\t0\t己巳(蛇年)十二月初五\n"},
      {{"solar", "2023", "2", "1"}, "2023-02-20\n"},
      {{"solar", "2023", "2", "1", "0"}, "2023-02-20\n"},
      {{"solar", "2017", "6", "30", "1"}, "2017-08-21\n"},
      {{"solar", "2023", "2", "1", "1"}, "2023-03-22\n"},
      {{"solar", "2099", "12", "30"}, "2100-02-08\n"},
      {{"term", "2024-12-20", "2024-12-21"}, "2024-12-20\t\n2024-12-21\t冬至\n"},
      {{"term", "1900-1-6"}, "1900-01-06\t小寒\n"},
      {{"term", "2024-2-4", "2024-2-5"}, "2024-02-04\t立春\n2024-02-05\t\n"},
  };
  // A placeable date must succeed outright: exit 0, the exact lines and nothing at all on standard
  // error.
  for (const Case& c : cases) {
    const CliRun r = Cli(c.args);
    EXPECT_EQ(r.status, 0) << c.args[0] << " " << c.args[1] << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.args[0] << " " << c.args[1];
    EXPECT_EQ(r.err, "") << c.args[0] << " " << c.args[1];
  }
}

// Days outside the tables, lunar dates that do not exist and input that is
// no date print nothing on standard output: the reason goes to standard
// error, exit 2 (what the user typed wrong).
TEST(CalendarCli, DatesTheCalendarCannotPlaceAreRefused) {
  // Each refusal reads "zorvath-cli <command>: ", then the operand's label (起 or 止) with the typed
  // text in quotes, then the reason; these two strings are the shared reasons.
  const std::string lunarRange = "超出范围：只能查公历 1900-01-31 至 2100-12-31\n";
  const std::string noDate = "不是存在的日期（日期写作 年-月-日，如 2024-3-5）\n";
  struct Case {
    std::vector<std::string> args;
    // The whole of standard error, so any extra line or missing newline fails the case.
    std::string err;  // the whole of standard error
  } const cases[] = {
      {{"lunar", "2200-1-1"}, "zorvath-cli lunar: 起“2200-1-1”" + lunarRange},
      {{"lunar", "1800-1-1"}, "zorvath-cli lunar: 起“1800-1-1”" + lunarRange},
      {{"lunar", "1900-1-30"}, "zorvath-cli lunar: 起“1900-1-30”" + lunarRange},
      {{"lunar", "1900-1-30", "1900-01-31"}, "zorvath-cli lunar: 起“1900-1-30”" + lunarRange},
      {{"lunar", "2101-1-1"}, "zorvath-cli lunar: 起“2101-1-1”" + lunarRange},
      // A range partly outside prints none of its days.
      {{"lunar", "2100-12-30", "2101-1-1"}, "zorvath-cli lunar: 止“2101-1-1”" + lunarRange},
      {{"lunar", "1900-1-1", "1900-2-1"}, "zorvath-cli lunar: 起“1900-1-1”" + lunarRange},
      {{"solar", "2024", "1", "30"}, "zorvath-cli solar: 农历2024年1月只有29天!\n"},
      {{"solar", "2023", "1", "30"}, "zorvath-cli solar: 农历2023年1月只有29天!\n"},
      {{"solar", "2033", "11", "30", "1"}, "zorvath-cli solar: 农历2033年闰11月只有29天!\n"},
      {{"solar", "2024", "13", "1"}, "zorvath-cli solar: 月须为 1 至 12 的整数，不是“13”\n"},
      {{"solar", "2023", "0", "1"}, "zorvath-cli solar: 月须为 1 至 12 的整数，不是“0”\n"},
      {{"solar", "2023", "1", "0"}, "zorvath-cli solar: 日须为 1 至 30 的整数，不是“0”\n"},
      {{"solar", "2023", "3", "1", "1"}, "zorvath-cli solar: 农历2023年没有闰3月!\n"},
      {{"solar", "2024", "1", "31"}, "zorvath-cli solar: 日须为 1 至 30 的整数，不是“31”\n"},
      {{"solar", "1900", "1", "1"}, "zorvath-cli solar: 年须为 1901 至 2099 的整数，不是“1900”\n"},
      {{"solar", "2100", "1", "1"}, "zorvath-cli solar: 年须为 1901 至 2099 的整数，不是“2100”\n"},
      {{"lunar", "2023-2-30"}, "zorvath-cli lunar: 起“2023-2-30”" + noDate},
      {{"lunar", "x"}, "zorvath-cli lunar: 起“x”" + noDate},
      {{"lunar", "2023-3-2", "2023-3-1"}, "zorvath-cli lunar: 止日期 2023-03-01 在起日期 2023-03-02 之前\n"},
      {{"lunar"}, "zorvath-cli lunar: 缺少参数：起\n"},
      {{"lunar", "2023-1-1", "2023-1-2", "2023-1-3"}, "zorvath-cli lunar: 多余的参数“2023-1-3”\n"},
      {{"term", "2024-13-1"}, "zorvath-cli term: 起“2024-13-1”" + noDate},
      {{"solar", "2023", "x", "1"}, "zorvath-cli solar: 月须为 1 至 12 的整数，不是“x”\n"},
      {{"solar", "2023", "2", "1", "2"}, "zorvath-cli solar: 参数只能是 0、1，不是“2”\n"},
      {{"solar", "2023", "2"}, "zorvath-cli solar: 缺少参数：日\n"},
  };
  // Refusals must exit 2 and print no day at all, even when part of the range could be placed
  // (2100-12-30 to 2101-1-1 prints nothing).
  for (const Case& c : cases) {
    const CliRun r = Cli(c.args);
    // The messages use c.err rather than args[1] because a case such as {"lunar"} has no second
    // argument.
    EXPECT_EQ(r.status, 2) << c.err;
    EXPECT_EQ(r.out, "") << c.err;
    EXPECT_EQ(r.err, c.err);
  }
}

}  // namespace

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

CliRun Cli(const std::vector<std::string>& args) {
  return cli_test::RunCli(std::string(ZORVATH_TEST_BIN_DIR) + "/zorvath-cli", args);
}

TEST(CalendarCli, LinesOfDaysAndDates) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  } const cases[] = {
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
      {{"lunar", "1990-1-1"}, "1990-01-01\t1989\t12\t5\t0\t己巳(蛇年)十二月初五\n"},
      {{"solar", "2023", "2", "1"}, "2023-02-20\n"},
      {{"solar", "2023", "2", "1", "0"}, "2023-02-20\n"},
      {{"solar", "2017", "6", "30", "1"}, "2017-08-21\n"},
      {{"solar", "2099", "12", "30"}, "2100-02-08\n"},
      {{"term", "2024-12-20", "2024-12-21"}, "2024-12-20\t\n2024-12-21\t冬至\n"},
      {{"term", "1900-1-6"}, "1900-01-06\t小寒\n"},
  };
  for (const Case& c : cases) {
    const CliRun r = Cli(c.args);
    EXPECT_EQ(r.status, 0) << c.args[0] << " " << c.args[1] << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.args[0] << " " << c.args[1];
  }
}

// Days outside the table and lunar dates that do not exist print nothing on
// standard output: the reason goes to standard error, exit 1.
TEST(CalendarCli, DatesTheCalendarCannotPlaceFail) {
  const std::string lunarRange = "超出万年历的范围，可查公历1900年1月31日至2100年12月31日。\n";
  const std::string lunarYears = "年超出万年历的范围，可查农历1901年至2099年。\n";
  struct Case {
    std::vector<std::string> args;
    std::string err;  // the whole of standard error
  } const cases[] = {
      {{"lunar", "2200-1-1"}, "zorvath-cli lunar: 公历2200-01-01" + lunarRange},
      {{"lunar", "1800-1-1"}, "zorvath-cli lunar: 公历1800-01-01" + lunarRange},
      {{"lunar", "1900-1-30"}, "zorvath-cli lunar: 公历1900-01-30" + lunarRange},
      {{"lunar", "2101-1-1"}, "zorvath-cli lunar: 公历2101-01-01" + lunarRange},
      // A range partly outside prints none of its days.
      {{"lunar", "2100-12-30", "2101-1-1"}, "zorvath-cli lunar: 公历2101-01-01" + lunarRange},
      {{"lunar", "1900-1-1", "1900-2-1"}, "zorvath-cli lunar: 公历1900-01-01" + lunarRange},
      {{"solar", "2024", "1", "30"}, "zorvath-cli solar: 农历2024年1月只有29天!\n"},
      {{"solar", "2033", "11", "30", "1"}, "zorvath-cli solar: 农历2033年闰11月只有29天!\n"},
      {{"solar", "2024", "13", "1"}, "zorvath-cli solar: 农历没有13月!\n"},
      {{"solar", "2023", "0", "1"}, "zorvath-cli solar: 农历没有0月!\n"},
      {{"solar", "2023", "1", "0"}, "zorvath-cli solar: 农历没有0日!\n"},
      {{"solar", "2023", "3", "1", "1"}, "zorvath-cli solar: 农历2023年没有闰3月!\n"},
      {{"solar", "2024", "1", "31"}, "zorvath-cli solar: 农历2024年1月只有29天!\n"},
      {{"solar", "1900", "1", "1"}, "zorvath-cli solar: 农历1900" + lunarYears},
      {{"solar", "2100", "1", "1"}, "zorvath-cli solar: 农历2100" + lunarYears},
  };
  for (const Case& c : cases) {
    const CliRun r = Cli(c.args);
    EXPECT_EQ(r.status, 1) << c.err;
    EXPECT_EQ(r.out, "") << c.err;
    EXPECT_EQ(r.err, c.err);
  }
}

TEST(CalendarCli, InputThatIsNoDateIsRefusedWithoutOutput) {
  struct Case {
    std::vector<std::string> args;
    std::string message;  // part of the message on standard error
  } const cases[] = {
      {{"lunar", "2023-2-30"}, "'2023-2-30' is not a date"},
      {{"lunar", "x"}, "'x' is not a date"},
      {{"lunar", "2023-3-2", "2023-3-1"}, "TO lies before FROM"},
      {{"lunar"}, "expected FROM [TO]"},
      {{"lunar", "2023-1-1", "2023-1-2", "2023-1-3"}, "expected FROM [TO]"},
      {{"term", "2024-13-1"}, "'2024-13-1' is not a date"},
      {{"solar", "2023", "x", "1"}, "month 'x' is not a whole number"},
      {{"solar", "2023", "2", "1", "2"}, "leap must be 0 or 1"},
      {{"solar", "2023", "2"}, "expected YEAR MONTH DAY [leap]"},
  };
  for (const Case& c : cases) {
    const CliRun r = Cli(c.args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.out, "") << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

}  // namespace

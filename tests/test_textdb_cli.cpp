// zorvath-cli sql on a database written by the test.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/gbk.h"
#include "tests/cli_run.h"
#include "tests/textdb_fixture.h"

namespace {

struct CliRun {
  int status;
  std::string out;  // GBK
};

// Runs zorvath-cli with the GBK arguments (each put in single quotes).
CliRun Cli(const std::vector<std::string>& args) {
  std::string command = std::string(ZORVATH_TEST_BIN_DIR) + "/zorvath-cli";
  for (const std::string& a : args) {
    command += " '";
    for (char c : gbk::ToUtf8(a)) command += c == '\'' ? std::string("'\\''") : std::string(1, c);
    command += "'";
  }
  command += " 2>/dev/null";
  FILE* p = popen(command.c_str(), "r");
  if (!p) return {-1, ""};
  std::string out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int st = pclose(p);
  return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, gbk::FromUtf8(out)};
}

TEST(TextDbCli, SqlPrintsRowsAsTabSeparatedLines) {
  textdb_test::DbFolder dir;
  dir.Exec("t.db",
           "create table jiazi (jiazi TEXT, layin TEXT, n INTEGER);"
           "insert into jiazi values ('甲子', '海中金', 1), ('乙丑', '海'||char(9)||'中\\金', 2);");
  const std::string file = dir.Path() + "t.db";
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out;
  } const cases[] = {
      {{"sql", file, "select top 1 layin, n from jiazi where jiazi = '甲子 ' "}, 0, "海中金\t1\n"},
      {{"sql", "--header", file, "select", "layin", "from", "jiazi", "where", "n", "=", "2"},
       0,
       "layin\n海\\t中\\\\金\n"},
      {{"sql", file, "select layin from jiazi where jiazi = '丙寅'"}, 0, ""},
      {{"sql", file, "select layin from nosuch"}, 1, ""},
      {{"sql", "nosuchdb", "select 1"}, 2, ""},
      {{"sql", file}, 2, ""},
  };
  for (const Case& c : cases) {
    CliRun r = Cli(c.args);
    EXPECT_EQ(r.status, c.status) << c.args.back();
    EXPECT_EQ(r.out, c.out) << c.args.back();
  }
}

// A statement that never ends is stopped at the time limit: a message on
// standard error, nothing on standard output, a failing exit status.
TEST(TextDbCli, SqlStopsAStatementThatNeverEnds) {
  textdb_test::DbFolder dir;
  dir.Exec("t.db", "create table t (n INTEGER)");
  const auto start = std::chrono::steady_clock::now();
  const cli_test::CliRun r =
      cli_test::RunCli(std::string(ZORVATH_TEST_BIN_DIR) + "/zorvath-cli",
                       {"sql", "--time-limit", "1", dir.Path() + "t.db",
                        "with recursive c(x) as (select 1 union all select x + 1 from c) select x from c where x < 0"});
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("语句运行超过1秒，已停止。"), std::string::npos) << r.err;
  EXPECT_GE(seconds, 1.0);
  EXPECT_LT(seconds, 30.0);
  // A limit that is no number of seconds is a usage error.
  for (const char* bad : {"0", "-1", "x", "1e9"})
    EXPECT_EQ(cli_test::RunCli(std::string(ZORVATH_TEST_BIN_DIR) + "/zorvath-cli",
                               {"sql", "--time-limit", bad, dir.Path() + "t.db", "select 1"})
                  .status,
              2)
        << bad;
}

// What a typed statement or a strange file could do to the machine or the
// terminal is refused: a value larger than any database holds stops the
// statement at once, a path that is no regular file is not opened (a FIFO
// would block the opening), and control characters in a value are written
// escaped, a double-byte character whose second byte is a backslash whole.
TEST(TextDbCli, SqlRefusesHugeValuesStrangeFilesAndTerminalCommands) {
  textdb_test::DbFolder dir;
  dir.Exec("t.db", "create table t (n INTEGER)");
  const std::string cli = std::string(ZORVATH_TEST_BIN_DIR) + "/zorvath-cli";
  const std::string fifo = dir.Path() + "pipe.db";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string file, statement;
    const char* message;
  } const cases[] = {
      {dir.Path() + "t.db", "select zeroblob(300000000)", "值超过"},
      {dir.Path() + "t.db", "select length(zeroblob(300000000))", "值超过"},
      // Refused by the length limit, but SQLite's printf runs on through
      // its count: ended a second past the time limit.
      {dir.Path() + "t.db", "select printf('%.*c', 900000000, 'x')", "语句运行超过1秒，已停止。"},
      {fifo, "select 1", "不是普通文件"},
      {dir.Path(), "select 1", "不是普通文件"},
  };
  for (const Case& c : cases) {
    const cli_test::CliRun r = cli_test::RunCli(cli, {"sql", "--time-limit", "1", c.file, c.statement});
    EXPECT_EQ(r.status, 1) << c.statement;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  const cli_test::CliRun shown =
      cli_test::RunCli(cli, {"sql", dir.Path() + "t.db", "select 'a' || char(27) || '[31m淺' || char(7, 127)"});
  EXPECT_EQ(shown.status, 0) << shown.err;
  EXPECT_EQ(shown.out, "a\\x1b[31m淺\\x07\\x7f\n");
}

}  // namespace

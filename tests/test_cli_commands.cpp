// Every command of zorvath-cli speaks with one voice: what the user typed
// wrong is refused before the command runs, in Chinese, with the command's
// name in front and exit code 2; a write that fails is exit 1.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/gbk.h"
#include "tests/cli_run.h"

namespace {

namespace fs = std::filesystem;
using cli_test::CliRun;
using cli_test::RunCli;

const std::string kCli = std::string(ZORVATH_TEST_BIN_DIR) + "/zorvath-cli";

using Words = std::vector<std::string>;

Words Join(Words a, const Words& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Words kBirth = {"--surname", "张", "--given", "三",   "--sex", "男", "--blood", "A型", "--year", "1990",
                      "--month",   "1",  "--day",   "1",    "--hour", "子 0"};

// A command, a command line that misses a value, and one with a value of
// the wrong form or outside what the tables cover.
struct Case {
  std::string command;
  Words missing;
  Words bad;
};

// A failing case names its command, not its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.command; }

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"almanac", {"--find"}, {"2024-2-30"}},
      {"bazi", Join(kBirth, {"--today"}), Join(kBirth, {"--minute", ""})},
      {"boygirl", {"--encoding"}, {"extra"}},
      {"calday", {}, {"1900-12-31"}},
      {"calendar", {}, {"2051-1-1"}},
      {"chart", Join(kBirth, {"--hour"}), Join(kBirth, {"--hour", "巳10"})},
      {"check", {"--encoding"}, {"extra"}},
      {"fingerprint", {}, {"OX"}},
      {"hexagram", {"--id"}, {"--id", "64"}},
      {"lunar", {}, {"2024-13-1"}},
      {"mobile", {}, {"0x1F"}},
      {"name", Join(kBirth, {"--pdf"}), Join(kBirth, {"--day", "32"})},
      {"namechange", {"张", "--length"}, {"张", "--length", "3"}},
      {"netname", {}, {""}},
      {"number", {}, {"-5"}},
      {"omen", {}, {"7"}},
      {"pinyin", {}, {"ab\ncd"}},
      {"qqpair", {"12345"}, {"12345", "1234x"}},
      {"sancai", {"张"}, {"张三李四王", "三"}},
      {"section", kBirth, Join({"2"}, kBirth)},
      {"sign", {}, {"甲"}},
      {"solar", {"2023", "1"}, {"2023", "1", "30"}},
      {"sql", {"VelBirth"}, {"VelBirth", "select 1", "--time-limit", "0"}},
      {"star", Join(kBirth, {"--today"}), Join(kBirth, {"--sex", "中"})},
      {"star-outlook", Join(kBirth, {"--today"}), Join(kBirth, {"--calendar", "moon"})},
      {"star-topic", kBirth, Join({"5"}, kBirth)},
      {"strokes", {}, {"李", "王"}},
      {"surname", {}, {" "}},
      {"term", {}, {"2024-2-4", "2024-2-1"}},
      {"zhuge", {}, {"天雨"}},
  };
  return cases;
}

// Text holding a Chinese character (a GBK double byte).
bool HasChinese(const std::string& gbk) {
  for (unsigned char c : gbk)
    if (c >= 0x81) return true;
  return false;
}

// The commands the tool lists in its help.
std::set<std::string> Listed() {
  const CliRun help = RunCli(kCli, {"--help"});
  std::set<std::string> names;
  const std::size_t start = help.out.find("命令：\n");
  std::size_t at = start + std::string("命令：\n").size();
  while (at < help.out.size() && help.out.compare(at, 2, "  ") == 0) {
    const std::size_t end = help.out.find(' ', at + 2);
    names.insert(help.out.substr(at + 2, end - at - 2));
    at = help.out.find('\n', at) + 1;
  }
  return names;
}

TEST(CliCommands, EveryCommandIsInTheTable) {
  std::set<std::string> inTable;
  for (const Case& c : Cases()) inTable.insert(c.command);
  EXPECT_EQ(Listed(), inTable);
}

// One test per command, so that the runs of the whole table spread over the
// test runner's jobs.
class CommandVoice : public testing::TestWithParam<Case> {};

TEST_P(CommandVoice, WrongInputIsAChineseUsageErrorOfTheCommand) {
  const Case& c = GetParam();
  const std::string prefix = "zorvath-cli " + c.command + ": ";
  const struct {
    const char* what;
    Words args;
    std::string says;  // part of the message
  } runs[] = {
      {"unknown option", Join({c.command, "--nosuch"}, {}), "没有选项 --nosuch"},
      {"missing value", Join({c.command}, c.missing), ""},
      {"bad value", Join({c.command}, c.bad), ""},
  };
  for (const auto& run : runs) {
    const CliRun r = RunCli(kCli, run.args);
    const std::string label = c.command + " " + run.what + ": " + gbk::ToUtf8(r.err);
    EXPECT_EQ(r.status, 2) << label;
    EXPECT_EQ(r.out, "") << label;
    EXPECT_EQ(r.err.rfind(prefix, 0), 0u) << label;
    EXPECT_TRUE(HasChinese(r.err.substr(std::min(prefix.size(), r.err.size())))) << label;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << label;  // one line
    EXPECT_NE(r.err.find(run.says), std::string::npos) << label;
  }
  const CliRun help = RunCli(kCli, {c.command, "--help"});
  EXPECT_EQ(help.status, 0) << c.command;
  EXPECT_EQ(help.out.rfind("用法：zorvath-cli " + c.command, 0), 0u) << c.command;
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, CommandVoice, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           std::string name = info.param.command;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST(CliCommands, MessagesOfTheToolItself) {
  const struct {
    Words args;
    std::string err;
  } cases[] = {
      {{}, "zorvath-cli: 缺少命令。用法：zorvath-cli 命令 [参数] [选项]（zorvath-cli --help 列出全部命令）\n"},
      {{"--encoding", "utf-8"}, "zorvath-cli: 缺少命令。用法：zorvath-cli 命令 [参数] [选项]（zorvath-cli --help 列出全部命令）\n"},
      // Nothing to read is no reading.
      {{"strokes", ""}, "zorvath-cli strokes: 文字不能为空\n"},
      {{"pinyin", " "}, "zorvath-cli pinyin: 文字不能为空\n"},
      {{"fingerprint", ""}, "zorvath-cli fingerprint: 代码不能为空\n"},
      {{"namechange", ""}, "zorvath-cli namechange: 姓不能为空\n"},
      {{"sql", "VelBirth", " "}, "zorvath-cli sql: 语句不能为空\n"},
      {{"nosuch"}, "zorvath-cli: 没有命令“nosuch”（zorvath-cli --help 列出全部命令）\n"},
      {{"sign", "--encoding", "latin1", "1990-1-1"}, "zorvath-cli sign: --encoding 只能是 gbk 或 utf-8\n"},
      // A flag takes no value, and does not swallow the next word.
      {{"hexagram", "--cast=1"}, "zorvath-cli hexagram: 选项 --cast 不带值\n"},
      {{"hexagram", "--cast", "7"}, "zorvath-cli hexagram: 多余的参数“7”\n"},
      {{"lunar", "2024-1-1", "2024-1-2", "2024-1-3"}, "zorvath-cli lunar: 多余的参数“2024-1-3”\n"},
      {{"calday", "1900-12-31"}, "zorvath-cli calday: 起“1900-12-31”超出范围：只能查公历 1901 年至 2050 年\n"},
      {{"lunar", "1900-1-30"}, "zorvath-cli lunar: 起“1900-1-30”超出范围：只能查公历 1900-01-31 至 2100-12-31\n"},
      {{"almanac", "--find", "嫁娶", "2024-3-1", "2024-2-30"},
       "zorvath-cli almanac: 止“2024-2-30”不是存在的日期（日期写作 年-月-日，如 2024-3-5）\n"},
      {Join({"chart"}, Join(kBirth, {"--minute", ""})), "zorvath-cli chart: --minute 须为 0 至 59 的整数，不是“”\n"},
      {Join({"bazi"}, Join(kBirth, {"--month", "2", "--day", "30"})), "zorvath-cli bazi: 公历1990年2月只有28天!\n"},
      {Join({"bazi"}, Join(kBirth, {"--today", "1989-12-31"})),
       "zorvath-cli bazi: --today 1989-12-31 在出生日期（1990-01-01）之前\n"},
  };
  for (const auto& c : cases) {
    const CliRun r = RunCli(kCli, c.args);
    EXPECT_EQ(r.status, 2) << gbk::ToUtf8(c.err);
    EXPECT_EQ(gbk::ToUtf8(r.err), gbk::ToUtf8(c.err));
  }
}

// sql's JSON keeps the type of each value: whole and real numbers as
// numbers (all digits of a 64-bit integer), null as null, text as text.
TEST(CliCommands, SqlJsonKeepsTheTypesOfTheValues) {
  const CliRun r = RunCli(kCli, {"sql", "VelBirth", "select 9007199254740993, 2.5, 0.1, null, 'a', 1e308*10", "--json"});
  EXPECT_EQ(r.status, 0) << gbk::ToUtf8(r.err);
  EXPECT_NE(r.out.find("[9007199254740993, 2.5, 0.1, null, \"a\", null]"), std::string::npos) << gbk::ToUtf8(r.out);
}

// The run with standard output on a full disk, or with `shell` (a limit)
// before it and standard output into `out`.
CliRun RunToFullDisk(const Words& args, const std::string& shell = "", const std::string& out = "/dev/full") {
  std::string command = "'" + kCli + "'";
  for (const std::string& a : args) command += " '" + gbk::ToUtf8(a) + "'";
  const std::string errFile = testing::TempDir() + "cli_full_" + std::to_string(::getpid()) + ".txt";
  const int st =
      std::system((shell + "LC_ALL=C.UTF-8 " + command + " >'" + out + "' 2>'" + errFile + "'").c_str());
  CliRun r;
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  std::ifstream in(errFile, std::ios::binary);
  r.err = gbk::FromUtf8(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  fs::remove(errFile);
  return r;
}

// True when /dev/full is still the device whose every write fails with
// ENOSPC.  Run as root, a writer that replaces its target by renaming a
// temporary file over it turns /dev/full into a plain file for the whole
// machine: every test writing there then "succeeds".
bool FullDeviceIsIntact() {
  struct stat st {};
  return ::stat("/dev/full", &st) == 0 && S_ISCHR(st.st_mode) && major(st.st_rdev) == 1 && minor(st.st_rdev) == 7;
}

TEST(CliCommands, AFailedWriteIsAFailure) {
  ASSERT_TRUE(FullDeviceIsIntact()) << "/dev/full is no longer the full device (a process replaced it by a file; "
                                       "recreate it with: rm /dev/full; mknod -m 666 /dev/full c 1 7)";
  const Words runs[] = {
      {"sign", "1990-1-1"},
      {"lunar", "1901-1-1", "2050-12-31"},  // more than the output buffer
      Join({"bazi", "--today", "2024-1-1"}, kBirth),
      {"calday", "2024-1-1", "--json"},
      {"omen", "--help"},
  };
  for (const Words& args : runs) {
    const CliRun r = RunToFullDisk(args);
    EXPECT_EQ(r.status, 1) << args[0] << ": " << gbk::ToUtf8(r.err);
    EXPECT_EQ(r.err, "zorvath-cli " + args[0] + ": 标准输出写不进去（磁盘已满），输出不完整\n") << gbk::ToUtf8(r.err);
  }
  // A file-size limit cuts the output short: the same failure, not a
  // process killed by a signal.
  const std::string limited = testing::TempDir() + "cli_limited_" + std::to_string(::getpid()) + ".txt";
  const CliRun cut = RunToFullDisk({"lunar", "1901-1-1", "2050-12-31"}, "ulimit -f 8; ", limited);
  fs::remove(limited);
  EXPECT_EQ(cut.status, 1);
  EXPECT_EQ(cut.err, "zorvath-cli lunar: 标准输出写不进去（文件太大），输出不完整\n") << gbk::ToUtf8(cut.err);
#ifdef ZORVATH_CLI_PDF_TEST
  const CliRun pdf = RunCli(kCli, Join({"bazi", "--today", "2024-1-1", "--pdf", "/dev/full"}, kBirth));
  EXPECT_EQ(pdf.status, 1);
  EXPECT_EQ(pdf.err, "zorvath-cli bazi: PDF 文件“/dev/full”没有写成：磁盘已满\n") << gbk::ToUtf8(pdf.err);
  // A device is written into, never replaced.
  EXPECT_TRUE(FullDeviceIsIntact()) << "writing a PDF to /dev/full replaced the device";
#endif
}

}  // namespace

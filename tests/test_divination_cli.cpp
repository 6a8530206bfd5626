// zorvath-cli hexagram, zhuge, fingerprint, omen and boygirl run as a
// program: output lines, messages and exit codes.  The Zhuge commands run a
// copy of the program beside fixture databases of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "divination/boygirl.h"
#include "divination/omen_pages.h"
#include "platform/gbk.h"
#include "tests/cli_run.h"
#include "tests/installation_fixture.h"
#include "tests/textdb_fixture.h"
#include "textdb/scramble.h"

namespace {

using cli_test::CliRun;
using cli_test::RunCli;

// Runs the built zorvath-cli from ZORVATH_TEST_BIN_DIR with the given arguments and returns its
// exit status together with its standard output and standard error.
CliRun Cli(const std::vector<std::string>& args) { return RunCli(std::string(ZORVATH_TEST_BIN_DIR) + "/zorvath-cli", args); }

// Splits at each '\n'. A final newline adds no empty last line, and empty text gives no lines at
// all. Example "a\nb\n": the first pass finds end 1 and pushes "a", the second finds end 3 and
// pushes "b", and start 4 then equals the size, so the loop stops.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    // On the last piece end is npos, so end - start wraps to a huge count and substr clamps it to
    // the rest of the text.
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// Against the shipped tables.
TEST(DivinationCli, HexagramByIdCodeAndCast) {
  // Code and title are only checked when the expected status is 0. They are the first two output
  // lines.
  const struct {
    std::vector<std::string> args;
    int status;
    std::string code, title;
  } cases[] = {
      {{"hexagram", "--id", "0"}, 0, "000000", "第一卦 乾为天"},
      {{"hexagram", "--code", "111111"}, 0, "111111", "第二卦 坤为地"},
      {{"hexagram", "--code", "011111"}, 0, "011111", "第二十四卦 地雷复"},
      {{"hexagram", "--id", "64"}, 2, "", ""},  // beyond the 64 rows
      {{"hexagram", "--id", "x"}, 2, "", ""},
      {{"hexagram", "--code", "0000001"}, 2, "", ""},
      {{"hexagram", "--code", "00000'"}, 2, "", ""},
      {{"hexagram", "--id", "1", "--code", "000000"}, 2, "", ""},
      {{"hexagram", "--id", "1", "--seed", "3"}, 2, "", ""},
  };
  for (const auto& c : cases) {
    const CliRun r = Cli(c.args);
    // Failures are labelled with the last argument, converted from GBK so the message is readable.
    const std::string what = gbk::ToUtf8(c.args.back());
    EXPECT_EQ(r.status, c.status) << what;
    // A refused call must print nothing on standard output and must explain itself on standard
    // error.
    if (c.status != 0) {
      EXPECT_EQ(r.out, "") << what;
      EXPECT_NE(r.err, "") << what;
      continue;
    }
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_GE(lines.size(), 4u) << what;
    EXPECT_EQ(lines[0], c.code);
    EXPECT_EQ(lines[1], c.title);
    // rfind with position 0 returns 0 only when the line starts with the prefix, so this is a
    // prefix test.
    EXPECT_EQ(lines[2].rfind("卦辞：", 0), 0u) << what;
  }

  // The automatic cast: the same seed draws the same hexagram.
  const CliRun a = Cli({"hexagram", "--cast", "--seed", "42"});
  // A second run with the same seed must print byte for byte the same text.
  const CliRun b = Cli({"hexagram", "--cast", "--seed", "42"});
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(a.out, b.out);
  EXPECT_EQ(Lines(a.out)[0].size(), 6u);
  // Without a seed only the exit status is checked, because the drawn hexagram is not compared.
  EXPECT_EQ(Cli({"hexagram", "--cast"}).status, 0);
}

TEST(DivinationCli, FingerprintOmenAndChart) {
  const CliRun print = Cli({"fingerprint", "ooooo"});
  EXPECT_EQ(print.status, 0);
  EXPECT_EQ(print.out.rfind("测算结果:五指皆斗", 0), 0u) << gbk::ToUtf8(print.out);
  const struct {
    std::vector<std::string> args;
    int status;
  } refused[] = {
      {{"fingerprint", "ox"}, 1},      // no reading for a short code
      {{"fingerprint", "OXOXO"}, 2},   // capitals never reach the box
      {{"fingerprint", "o0oxx"}, 2},   // nor digits
      {{"fingerprint", "oxoxxo"}, 2},  // five at most
      {{"omen", "7"}, 2},
      {{"omen"}, 2},
      {{"boygirl", "21"}, 2},
  };
  // Standard output is not checked for these cases, only the status and the presence of an error
  // message.
  for (const auto& c : refused) {
    const CliRun r = Cli(c.args);
    EXPECT_EQ(r.status, c.status) << gbk::ToUtf8(c.args.back());
    EXPECT_NE(r.err, "") << gbk::ToUtf8(c.args.back());
  }

  const CliRun eyes = Cli({"omen", "4"});
  EXPECT_EQ(eyes.status, 0);
  // The omen output must be a heading followed by exactly the library's page lines, so the command
  // adds nothing else.
  std::vector<std::string> expected{"眼跳测吉凶"};
  for (const std::string& line : divination::OmenPageLines(4)) expected.push_back(line);
  EXPECT_EQ(Lines(eyes.out), expected);

  const CliRun chart = Cli({"boygirl"});
  EXPECT_EQ(chart.status, 0);
  EXPECT_EQ(Lines(chart.out), divination::BoyGirlChartLines());
}

// Strokes are 4, 8 and 2 for the three characters. The zhuge content is scrambled with the same
// key and cycle count the program reads it back with.
class ZhugeCli : public ::testing::Test {
 protected:
  ZhugeCli() {
    std::filesystem::copy_file(std::string(ZORVATH_TEST_BIN_DIR) + "/zorvath-cli", dir_.Path() + "zorvath-cli");
    dir_.Exec("VelFile.dll",
              "create table bihua (hanzi text, num integer, mingzi integer);"
              "insert into bihua values ('天', 4, 1), ('雨', 8, 1), ('人', 2, 1);"
              "create table zhuge (id text, title text, content text);"
              "insert into zhuge values ('098', '第九十八签', '" +
                  textdb::ScrambleText("签文第一行\n第二行", textdb::kScrambleKey, textdb::kScrambleCycles) + "');");
    install_test::CompleteInstallation(dir_.Path());
  }
  // The three characters go in as one argument.
  CliRun Zhuge(const std::string& text) { return RunCli(dir_.Path() + "zorvath-cli", {"zhuge", text}); }
  textdb_test::DbFolder dir_;
};

TEST_F(ZhugeCli, FiveReportLines) {
  const CliRun r = Zhuge("天雨人");
  EXPECT_EQ(r.status, 0) << gbk::ToUtf8(r.err);
  // The title and the first content line are indented by four spaces. The content's own inner
  // newline is printed as stored, with no indent.
  EXPECT_EQ(r.out, "你测算的三个字是:天雨人 解析如下...\n\n    第九十八签\n\n    签文第一行\n第二行\n");

  // An entry missing from the table: the lines, a message and exit 1.
  const CliRun missing = Zhuge("人人人");
  EXPECT_EQ(missing.status, 1);
  // The report keeps its shape with empty title and content, and the error text names the entry
  // "222" built from strokes 2, 2, 2.
  EXPECT_EQ(missing.out, "你测算的三个字是:人人人 解析如下...\n\n    \n\n    \n");
  EXPECT_NE(missing.err.find("222"), std::string::npos) << gbk::ToUtf8(missing.err);

  // Two characters, four characters, ASCII, and an embedded space are all refused with status 2
  // before any report line is printed.
  for (const char* bad : {"天雨", "天雨人地", "abc", "天 雨人"}) {
    const CliRun r = Zhuge(bad);
    EXPECT_EQ(r.status, 2) << gbk::ToUtf8(bad);
    EXPECT_EQ(r.out, "") << gbk::ToUtf8(bad);
  }

  // A table that is gone is a damaged installation: named before any reading.
  dir_.Exec("VelFile.dll", "drop table zhuge;");
  const CliRun broken = Zhuge("天雨人");
  // The earlier runs worked against the same folder, so only the dropped table changes the result
  // here.
  EXPECT_EQ(broken.status, 3);
  EXPECT_EQ(broken.out, "");
  EXPECT_NE(broken.err.find("缺少表 zhuge"), std::string::npos) << gbk::ToUtf8(broken.err);
}

}  // namespace

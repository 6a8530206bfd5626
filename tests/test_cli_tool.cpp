// The edges of zorvath-cli, run as a user runs it: a damaged installation,
// a report cut short, arguments it must refuse, and the encoding of what it
// writes.  The damaged installations are copies of the program beside links
// to the built files, one of them replaced.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "bazi/report.h"
#include "birth/birth_input.h"
#include "birth/report_pane.h"
#include "platform/gbk.h"
#include "platform/system.h"
#include "tests/cli_run.h"
#include "textdb/installation.h"
#include "textdb/manifest.h"
#include "textdb/notice.h"

namespace {

namespace fs = std::filesystem;
using cli_test::CliRun;
using cli_test::RunCli;
using cli_test::RunCliBytes;

const fs::path kBuilt(ZORVATH_TEST_BIN_DIR);

void Sql(const fs::path& file, const std::string& utf8Sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, utf8Sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  sqlite3_free(err);
  sqlite3_close(db);
}

// A copy of the program with links to every built database and rule file.
class Installation {
 public:
  Installation() {
    static std::atomic<int> counter{0};
    dir_ = fs::path(testing::TempDir()) / ("cli_install_" + std::to_string(::getpid()) + "_" +
                                           std::to_string(counter++));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "shensha");
    // The program finds its files beside its own path: a link to the file
    // (or a copy) in this folder, never a symbolic link.
    std::error_code ec;
    fs::create_hard_link(kBuilt / "zorvath-cli", dir_ / "zorvath-cli", ec);
    if (ec) fs::copy_file(kBuilt / "zorvath-cli", dir_ / "zorvath-cli");
    for (const char* db : {"VelFile.dll", "VelBirth.dll", "dream.dll", "Tgcode.dll"})
      fs::create_symlink(kBuilt / db, dir_ / db);
    for (const std::string& rule : textdb::ShippedRuleFiles())
      fs::create_symlink(kBuilt / "shensha" / rule, dir_ / "shensha" / rule);
    fs::create_symlink(kBuilt / textdb::kManifestName, dir_ / textdb::kManifestName);
  }
  ~Installation() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;

  fs::path Path(const std::string& file) const { return dir_ / file; }
  std::string Program() const { return (dir_ / "zorvath-cli").string(); }
  // Replaces the link of `file` with a copy of the built file that the test
  // may change.
  fs::path Own(const std::string& file) const {
    fs::remove(dir_ / file);
    fs::copy_file(kBuilt / file, dir_ / file);
    return dir_ / file;
  }

 private:
  fs::path dir_;
};

void WriteBytes(const fs::path& file, const std::string& bytes) {
  fs::remove_all(file);
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The birth every reading below is asked for (GBK).
const std::vector<std::string> kBirth = {"--surname", "李", "--given", "四", "--sex", "男", "--blood", "A型",
                                         "--year", "1990", "--month", "5", "--day", "1", "--hour", "巳 10",
                                         "--today", "2024-06-01"};

std::vector<std::string> Reading(const std::vector<std::string>& head) {
  std::vector<std::string> args = head;
  args.insert(args.end(), kBirth.begin(), kBirth.end());
  return args;
}

// The chart of the birth (it counts no age: no --today).
std::vector<std::string> Chart() {
  std::vector<std::string> args = Reading({"chart"});
  args.resize(args.size() - 2);
  return args;
}

// The arguments with --today changed to `date` (the last one given counts).
std::vector<std::string> Today(std::vector<std::string> args, const std::string& date) {
  args.insert(args.end(), {"--today", date});
  return args;
}

// The arguments with --`option` changed to `value`.
std::vector<std::string> With(std::vector<std::string> args, const std::string& option, const std::string& value) {
  args.insert(args.end(), {"--" + option, value});
  return args;
}

std::vector<std::string> Utf8(const std::vector<std::string>& gbkArgs) {
  std::vector<std::string> out;
  for (const std::string& a : gbkArgs) out.push_back(gbk::ToUtf8(a));
  return out;
}

// A UTF-8 literal as bytes.
std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// The message of a damaged installation, after the command's name.
const std::string kReinstall = ": 数据文件缺失或已损坏：";

TEST(CliInstallation, DamagedFilesAreNamedBeforeAnyReading) {
  using Damage = std::function<void(const Installation&)>;
  const auto half = [](const std::string& file) {
    return Damage([file](const Installation& i) {
      const std::string whole = ReadBytes(kBuilt / file);
      WriteBytes(i.Path(file), whole.substr(0, whole.size() / 2));
    });
  };
  const struct {
    const char* what;
    Damage damage;
    std::string err;  // after kReinstall
  } cases[] = {
      {"missing", [](const Installation& i) { fs::remove(i.Path("Tgcode.dll")); },
       "Tgcode.dll（请重新安装本软件）\n  Tgcode.dll：文件缺失\n"},
      {"cut in half", half("Tgcode.dll"), "Tgcode.dll（请重新安装本软件）\n  Tgcode.dll：文件不完整\n"},
      {"random bytes",
       [](const Installation& i) {
         std::mt19937 rng(7);
         std::string bytes(65536, '\0');
         for (char& c : bytes) c = static_cast<char>(rng());
         WriteBytes(i.Path("dream.dll"), bytes);
       },
       "dream.dll（请重新安装本软件）\n  dream.dll：不是有效的数据库文件\n"},
      {"empty", [](const Installation& i) { WriteBytes(i.Path("dream.dll"), ""); },
       "dream.dll（请重新安装本软件）\n  dream.dll：文件为空\n"},
      {"folder",
       [](const Installation& i) {
         fs::remove(i.Path("VelFile.dll"));
         fs::create_directory(i.Path("VelFile.dll"));
       },
       "VelFile.dll（请重新安装本软件）\n  VelFile.dll：是文件夹，不是文件\n"},
      {"table dropped", [](const Installation& i) { Sql(i.Own("Tgcode.dll"), "DROP TABLE jiazi"); },
       "Tgcode.dll（请重新安装本软件）\n  Tgcode.dll：缺少表 jiazi\n"},
      {"column dropped", [](const Installation& i) { Sql(i.Own("dream.dll"), "ALTER TABLE chenggu DROP COLUMN content2"); },
       "dream.dll（请重新安装本软件）\n  dream.dll：表 chenggu 缺少列 content2\n"},
      {"table emptied", [](const Installation& i) { Sql(i.Own("dream.dll"), "DELETE FROM chenggu4"); },
       "dream.dll（请重新安装本软件）\n  dream.dll：表 chenggu4 没有数据\n"},
      {"rule file missing", [](const Installation& i) { fs::remove(i.Path("shensha/rigan.txt")); },
       "shensha/rigan.txt（请重新安装本软件）\n  shensha/rigan.txt：文件缺失\n"},
      {"rule file a folder",
       [](const Installation& i) {
         fs::remove(i.Path("shensha/yuezhi.txt"));
         fs::create_directory(i.Path("shensha/yuezhi.txt"));
       },
       "shensha/yuezhi.txt（请重新安装本软件）\n  shensha/yuezhi.txt：是文件夹，不是文件\n"},
      {"rule file empty", [](const Installation& i) { WriteBytes(i.Path("shensha/rizhu.txt"), ""); },
       "shensha/rizhu.txt（请重新安装本软件）\n  shensha/rizhu.txt：文件为空\n"},
      // One byte changed in a rule file: the file still parses, but its
      // stars would be wrong.
      {"rule file byte flipped",
       [](const Installation& i) {
         std::string bytes = ReadBytes(kBuilt / "shensha/rizhu.txt");
         bytes[bytes.size() / 2] ^= 0x01;
         WriteBytes(i.Path("shensha/rizhu.txt"), bytes);
       },
       "shensha/rizhu.txt（请重新安装本软件）\n  shensha/rizhu.txt：内容与安装时不符\n"},
      {"manifest missing", [](const Installation& i) { fs::remove(i.Path("manifest.sha256")); },
       "manifest.sha256（请重新安装本软件）\n  manifest.sha256：文件缺失\n"},
      // Switched to WAL mode, the file would need new files beside it.
      {"WAL mode", [](const Installation& i) { Sql(i.Own("VelBirth.dll"), "PRAGMA journal_mode=WAL"); },
       "VelBirth.dll（请重新安装本软件）\n  VelBirth.dll：数据库被改成了 WAL 模式，不是安装时的文件\n"},
      {"rule folder missing", [](const Installation& i) { fs::remove_all(i.Path("shensha")); },
       "shensha（请重新安装本软件）\n  shensha：文件夹缺失\n"},
      {"two files",
       [](const Installation& i) {
         fs::remove(i.Path("dream.dll"));
         fs::remove(i.Path("shensha/niangan.txt"));
       },
       "dream.dll、shensha/niangan.txt（请重新安装本软件）\n  dream.dll：文件缺失\n"
       "  shensha/niangan.txt：文件缺失\n"},
  };
  // Each case runs the eight-characters report and one more reading
  // command, a different one each time: every reading checks first.
  const std::vector<std::vector<std::string>> others = {
      Reading({"name"}), Reading({"star"}), Reading({"section", "1"}), Chart(),
      Reading({"star-outlook"}), {"sancai", "李", "四"}, {"strokes", "李"}, {"zhuge", "天雨人"},
      {"mobile", "13912345678"}, {"almanac", "2024-3-5"}, {"hexagram", "--id", "1"}, {"number", "8"},
      {"surname", "李"}};
  std::size_t next = 0;
  for (const auto& c : cases) {
    Installation install;
    c.damage(install);
    for (const auto& args : {Reading({"bazi"}), others[next++ % others.size()]}) {
      const CliRun r = RunCli(install.Program(), args);
      EXPECT_EQ(r.status, 3) << c.what << " " << args[0];
      EXPECT_EQ(r.out, "") << c.what << " " << args[0];
      EXPECT_EQ(r.err, "zorvath-cli " + args[0] + kReinstall + c.err) << c.what << " " << args[0] << "\n" << gbk::ToUtf8(r.err);
    }
    // What reads no data still runs, and so does the diagnostic sql command.
    EXPECT_EQ(RunCli(install.Program(), {"sign", "1990-5-1"}).status, 0) << c.what;
    EXPECT_EQ(RunCli(install.Program(), {"sql", "VelBirth", "select count(*) from xing"}).status, 0) << c.what;
    // Nothing was created beside the databases.
    for (const char* db : {"VelFile.dll", "VelBirth.dll", "dream.dll", "Tgcode.dll"})
      for (const char* suffix : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(fs::exists(install.Path(std::string(db) + suffix))) << c.what << " " << db << suffix;
  }

  // The untouched installation passes, also with a stray journal of random
  // bytes beside a database: the databases open immutable and never read it.
  Installation whole;
  std::mt19937 rng(11);
  std::string journal(4096, '\0');
  for (char& c : journal) c = static_cast<char>(rng());
  WriteBytes(whole.Path("dream.dll-journal"), journal);
  EXPECT_EQ(RunCli(whole.Program(), {"strokes", "李"}).status, 0);
  const CliRun report = RunCli(whole.Program(), Reading({"bazi"}));
  EXPECT_EQ(report.status, 0) << gbk::ToUtf8(report.err);
  EXPECT_NE(report.out.find("你的骨重为："), std::string::npos);
  EXPECT_EQ(ReadBytes(whole.Path("dream.dll-journal")), journal);
  EXPECT_TRUE(textdb::CheckInstallation(whole.Path("").string(), textdb::CheckDepth::Thorough).empty());
  EXPECT_TRUE(textdb::CheckInstallation(kBuilt.string(), textdb::CheckDepth::Thorough).empty());
}

// zorvath-cli check lists every file with its state and weighs the
// databases as well: one byte of a text changed inside a database, which
// the quick check of a reading does not see, is named with exit code 3.
TEST(CliInstallation, CheckNamesEveryFileAndWeighsTheDatabases) {
  Installation whole;
  const CliRun sound = RunCli(whole.Program(), {"check"});
  EXPECT_EQ(sound.status, 0) << gbk::ToUtf8(sound.err);
  std::string expected;
  for (const std::string& file : textdb::InstallationFiles()) expected += file + "\t完好\n";
  EXPECT_EQ(sound.out, expected);
  EXPECT_EQ(sound.err, "");

  const auto flipInText = [](const Installation& i) {
    // The third byte of the first "两" (UTF-8) in the bone weights: another
    // character, the same length.
    std::string bytes = ReadBytes(i.Own("dream.dll"));
    const std::size_t at = bytes.find(gbk::ToUtf8("两"));
    ASSERT_NE(at, std::string::npos);
    bytes[at + 2] = static_cast<char>(bytes[at + 2] ^ 0x01);
    WriteBytes(i.Path("dream.dll"), bytes);
  };
  const auto flipInRules = [](const Installation& i) {
    std::string bytes = ReadBytes(kBuilt / "shensha/niangan.txt");
    bytes[bytes.size() / 3] ^= 0x04;
    WriteBytes(i.Path("shensha/niangan.txt"), bytes);
  };
  const struct {
    const char* file;
    std::function<void(const Installation&)> damage;
  } cases[] = {{"dream.dll", flipInText}, {"shensha/niangan.txt", flipInRules}};
  for (const auto& c : cases) {
    Installation install;
    c.damage(install);
    const CliRun r = RunCli(install.Program(), {"check"});
    EXPECT_EQ(r.status, 3) << c.file;
    EXPECT_NE(r.out.find(std::string(c.file) + "\t内容与安装时不符\n"), std::string::npos) << gbk::ToUtf8(r.out);
    EXPECT_NE(r.out.find("VelFile.dll\t完好\n"), std::string::npos);
    EXPECT_EQ(r.err, "zorvath-cli check" + kReinstall + c.file + "（请重新安装本软件）\n  " + c.file + "：内容与安装时不符\n")
        << gbk::ToUtf8(r.err);
  }
}

// A report that stops early keeps the lines written so far, exactly as the
// pane holds them, and is not reported as a success.
TEST(CliInstallation, ReportCutShortSaysSoAndFails) {
  Installation install;
  // A weight that is no number passes the start-up check and stops the
  // reading at the bone weight; a stroke count that is no number stops the
  // name report.
  Sql(install.Own("dream.dll"), "UPDATE chenggu1 SET weight = 'abc'");
  Sql(install.Own("VelFile.dll"), U8(u8"UPDATE bihua SET num = 'x' WHERE hanzi LIKE '%李%'"));

  const platform::ScopedProgramDir dir(install.Path("").string());
  const platform::ScopedClock clock(platform::EncodeDate(2024, 6, 1));
  textdb::RecordingNotifier quiet;
  const textdb::ScopedNotifier notices(&quiet);
  birth::BirthInputPanel panel;
  panel.nameA = "李", panel.nameB = "四", panel.xuxing = "A型";
  panel.sYear = "1990", panel.sMonth = "5", panel.sDay = "1", panel.sHour = "巳 10";
  const bazi::ReportInputs inputs{"男"};
  panel.fengzhong = "0";

  const struct {
    std::vector<std::string> head;
    std::function<bool(birth::MemoryPane&)> pane;  // the same report in the program's own pane
  } cases[] = {
      {{"bazi"},
       [&](birth::MemoryPane& p) {
         birth::BirthRecord r;
         return bazi::RunBaziCommand(panel, r, p, inputs);
       }},
      {{"section", "1"},
       [&](birth::MemoryPane& p) {
         birth::BirthRecord r;
         return bazi::WriteBirthSectionReport(1, panel, r, p, inputs);
       }},
  };
  for (const auto& c : cases) {
    birth::MemoryPane pane;
    ASSERT_TRUE(c.pane(pane)) << c.head[0];
    ASSERT_TRUE(pane.stoppedBy) << c.head[0];
    std::string lines;
    for (const std::string& line : pane.lines) lines += line + "\n";

    const CliRun r = RunCli(install.Program(), Reading(c.head));
    EXPECT_EQ(r.status, 1) << c.head[0];
    EXPECT_EQ(r.out, lines) << c.head[0];
    // One line that says so, and why (the text of the failed conversion).
    const std::string note = "zorvath-cli " + c.head[0] + ": 报告不完整，已在中途停止：";
    EXPECT_EQ(r.err.rfind(note, 0), 0u) << gbk::ToUtf8(r.err);
    EXPECT_NE(r.err.find("abc"), std::string::npos) << gbk::ToUtf8(r.err);
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << gbk::ToUtf8(r.err);
  }

  const CliRun name = RunCli(install.Program(), Reading({"name"}));
  EXPECT_EQ(name.status, 1);
  EXPECT_EQ(name.err.rfind("zorvath-cli name: 报告不完整，已在中途停止：", 0), 0u) << gbk::ToUtf8(name.err);
}

// Arguments the program cannot take are usage errors that name the fault;
// nothing of them reaches the terminal raw, and at most 60 characters of a
// value are echoed.
TEST(CliArguments, RefusedWithAUsageError) {
  const std::string cli = (kBuilt / "zorvath-cli").string();
  const std::string x100(100, 'x');
  const std::string x60(60, 'x');
  const struct {
    std::vector<std::string> args;  // bytes as the terminal gives them
    std::string err;                // GBK, the whole of standard error
  } cases[] = {
      {{"sancai", U8(u8"\U0001F600"), U8(u8"三")},
       "zorvath-cli sancai: 第 1 个参数含有字符 U+1F600，它不在 GBK 字符集里，程序无法处理\n"},
      {{"strokes", U8(u8"\U00020000")},
       "zorvath-cli strokes: 第 1 个参数含有字符 U+20000，它不在 GBK 字符集里，程序无法处理\n"},
      {{"strokes", U8(u8"甲\u3400")},
       "zorvath-cli strokes: 第 1 个参数含有字符 U+3400，它不在 GBK 字符集里，程序无法处理\n"},
      {{"strokes", "\xC0\xEE"},  // 李 in GBK, given to a UTF-8 terminal
       "zorvath-cli strokes: 第 1 个参数不是 UTF-8 文字（字节 \\xc0\\xee）；请用 UTF-8 输入，或加 --encoding gbk\n"},
      {{"strokes", "a\x1b[31mb"}, "zorvath-cli strokes: 第 1 个参数含有控制字符 \\x1b，只能是普通文字\n"},
      {{"pinyin", "ab\ncd"}, "zorvath-cli pinyin: 第 1 个参数含有控制字符 \\n，只能是普通文字\n"},
      {{"sign", x100}, "zorvath-cli sign: 日期“" + x60 + "…”不是存在的日期（日期写作 年-月-日，如 2024-3-5）\n"},
      {{"sign", U8(u8"２０２４-1-1")},
       "zorvath-cli sign: 日期“２０２４-1-1”不是存在的日期（日期写作 年-月-日，如 2024-3-5）\n"},
      {{"sign", "2024-1-1", "--" + x100},
       "zorvath-cli sign: 没有选项 --" + x60 + "…（zorvath-cli sign --help 列出它的选项）\n"},
      {{"strokes\x07"}, "zorvath-cli: 没有命令“strokes\\x07”（zorvath-cli --help 列出全部命令）\n"},
      {Utf8(Today(Reading({"bazi"}), "1989-12-31")),
       "zorvath-cli bazi: --today 1989-12-31 在出生日期（1990-05-01）之前\n"},
      {Utf8(Today(Reading({"star"}), "1-1-1")), "zorvath-cli star: --today 0001-01-01 在出生日期（1990-05-01）之前\n"},
      {Utf8(Today(Reading({"name"}), "1990-4-30")),
       "zorvath-cli name: --today 1990-04-30 在出生日期（1990-05-01）之前\n"},
      // Sex and blood type take only the items of the window's lists.
      {Utf8(With(Reading({"bazi"}), "sex", "中")), "zorvath-cli bazi: --sex 只能是 男、女，不是“中”\n"},
      {Utf8(With(Reading({"star"}), "sex", "")), "zorvath-cli star: --sex 只能是 男、女，不是“”\n"},
      {Utf8(With(Reading({"section", "1"}), "sex", "male")), "zorvath-cli section: --sex 只能是 男、女，不是“male”\n"},
      {Utf8(With(Reading({"section", "9"}), "blood", "C型")),
       "zorvath-cli section: --blood 只能是 A型、B型、O型、AB型，不是“C型”\n"},
      {Utf8(With(Reading({"name"}), "blood", "a型")),
       "zorvath-cli name: --blood 只能是 A型、B型、O型、AB型，不是“a型”\n"},
      {{"number", "0x1F"}, "zorvath-cli number: 号码只能是数字 0-9，不是“0x1F”\n"},
      {{"mobile", "1234567$FFF"}, "zorvath-cli mobile: 号码只能是数字 0-9，不是“1234567$FFF”\n"},
      {{"number", U8(u8"１２３")}, "zorvath-cli number: 号码只能是数字 0-9，不是“１２３”\n"},
      {{"qqpair", "12345", "1234x"}, "zorvath-cli qqpair: 对方的QQ号码只能是数字 0-9，不是“1234x”\n"},
      {{"strokes", "1", "--encoding", "latin1"}, "zorvath-cli strokes: --encoding 只能是 gbk 或 utf-8\n"},
  };
  for (const auto& c : cases) {
    const CliRun r = RunCliBytes(cli, c.args, "LC_ALL=C.UTF-8");
    EXPECT_EQ(r.status, 2) << gbk::ToUtf8(c.err);
    EXPECT_EQ(r.out, "") << gbk::ToUtf8(c.err);
    EXPECT_EQ(gbk::FromUtf8(r.err), c.err) << r.err;
  }
  // Under --encoding gbk the message is GBK too.
  const CliRun half = RunCliBytes(cli, {"strokes", "--encoding", "gbk", "\xC0"}, "LC_ALL=C.UTF-8");  // half of 李
  EXPECT_EQ(half.status, 2);
  EXPECT_EQ(half.err, "zorvath-cli strokes: 第 1 个参数不是 GBK 文字（字节 \\xc0）\n");
  // The encoding alone, no command: how to use the tool, in that encoding.
  const CliRun alone = RunCliBytes(cli, {"--encoding", "gbk"}, "LC_ALL=C.UTF-8");
  EXPECT_EQ(alone.status, 2);
  EXPECT_EQ(alone.err, "zorvath-cli: 缺少命令。用法：zorvath-cli 命令 [参数] [选项]（zorvath-cli --help 列出全部命令）\n");
}

// With --encoding gbk the output is the pane's own bytes; with utf-8 (the
// default under a UTF-8 locale) the same text in UTF-8.  GBK arguments are
// read under gbk.  A GBK locale makes gbk the default.
TEST(CliEncoding, GbkGivesThePanesBytes) {
  const std::string cli = (kBuilt / "zorvath-cli").string();
  birth::MemoryPane pane;
  {
    const platform::ScopedClock clock(platform::EncodeDate(2024, 6, 1));
    birth::BirthInputPanel panel;
    panel.nameA = "李", panel.nameB = "四", panel.xuxing = "A型";
    panel.sYear = "1990", panel.sMonth = "5", panel.sDay = "1", panel.sHour = "巳 10";
    birth::BirthRecord r;
    panel.fengzhong = "0";
    ASSERT_TRUE(bazi::RunBaziCommand(panel, r, pane, bazi::ReportInputs{"男"}));
    ASSERT_FALSE(pane.stoppedBy);
  }
  std::string gbkText;
  for (const std::string& line : pane.lines) gbkText += line + "\n";

  const std::vector<std::string> gbkArgs = Reading({"bazi", "--encoding", "gbk"});
  const std::vector<std::string> utf8Args = Utf8(Reading({"bazi"}));

  const CliRun gbkRun = RunCliBytes(cli, gbkArgs, "LC_ALL=C.UTF-8");
  EXPECT_EQ(gbkRun.status, 0) << gbkRun.err;
  EXPECT_TRUE(gbkRun.out == gbkText) << "the GBK output differs from the pane";

  const CliRun utf8Run = RunCliBytes(cli, utf8Args, "LC_ALL=C.UTF-8");
  EXPECT_EQ(utf8Run.status, 0);
  EXPECT_TRUE(utf8Run.out == gbk::ToUtf8(gbkText));

  const CliRun byLocale = RunCliBytes(cli, Reading({"bazi"}), "LC_ALL= LC_CTYPE= LANG=zh_CN.GBK");
  EXPECT_EQ(byLocale.status, 0);
  EXPECT_TRUE(byLocale.out == gbkText);

  // A message follows the same encoding.
  const CliRun bad = RunCliBytes(cli, {"sign", "--encoding=gbk", "甲"}, "LC_ALL=C.UTF-8");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err, "zorvath-cli sign: 日期“甲”不是存在的日期（日期写作 年-月-日，如 2024-3-5）\n");
}

}  // namespace

// zorvath-cli sql: runs one statement on one of the four databases through
// the program's own query layer, exactly as a feature would.
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <charconv>
#include <chrono>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/json.h"
#include "platform/ascii.h"
#include "platform/gbk.h"
#include "textdb/connection.h"
#include "textdb/query.h"

namespace {

// The connection string for a database name, a file name beside the
// executable, or a path to any database file.
std::string ConnectionOf(const std::string& file) {
  std::string key = platform::AsciiLower(file);
  if (key.size() > 4 && key.compare(key.size() - 4, 4, ".dll") == 0) key.resize(key.size() - 4);
  if (key == "velfile") return textdb::MainDbConnection();
  if (key == "velbirth") return textdb::BirthDbConnection();
  if (key == "dream") return textdb::DreamDbConnection();
  if (key == "tgcode") return textdb::StemBranchDbConnection();
  if (file.find('/') != std::string::npos || file.find('\\') != std::string::npos)
    return textdb::ConnectionFor(gbk::ToUtf8(file));
  throw cli::UsageError{"没有资料库" + cli::Quoted(file) + "（可用 VelFile、VelBirth、dream、Tgcode 或文件的路径）"};
}

// One value on one line: backslash, TAB and line breaks are written as
// \\, \t, \n and \r, every other control character as \xNN, so that
// nothing a database holds reaches the terminal as a command to it.
std::string Escape(const std::string& value) {
  static const char* const kDigits = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < value.size();) {
    // A double-byte character passes whole: its second byte may be a '\\'.
    // A lead byte before a control byte is no character's start.
    std::size_t len = gbk::CharLength(value, i);
    if (len > 1) {
      const auto trail = static_cast<unsigned char>(value[i + 1]);
      if (trail < 0x40 || trail == 0x7F) len = 1;
    }
    const auto c = static_cast<unsigned char>(value[i]);
    if (len > 1) {
      out.append(value, i, len);
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      out += "\\x";
      out += kDigits[c >> 4];
      out += kDigits[c & 15];
    } else {
      out += value[i];
    }
    i += len;
  }
  return out;
}

// A statement typed here may never end (a recursive query without a way
// out): it is stopped after this long, or after --time-limit seconds.
constexpr double kDefaultTimeLimitSeconds = 5;
// Nor may it build values or results larger than any database holds: it
// stops at once rather than taking the memory of the machine.
constexpr std::size_t kValueLimitBytes = 4 << 20;
constexpr std::size_t kResultLimitBytes = 256 << 20;


double Seconds(const cli::Args& args) {
  double seconds = kDefaultTimeLimitSeconds;
  if (args.Has("time-limit")) {
    const std::string& text = args.Text("time-limit");
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, ec] = std::from_chars(first, last, seconds);
    // At most a day, so that the milliseconds are a whole number that fits.
    if (text.empty() || ec != std::errc() || end != last || !(seconds > 0 && seconds <= 86400))
      throw cli::UsageError{"--time-limit 须为大于 0、最多 86400 的秒数，不是" + cli::Quoted(text)};
  }
  return seconds;
}

std::string Statement(const cli::Args& args) {
  std::string statement;
  for (const std::string& word : args.Words("STATEMENT")) statement += (statement.empty() ? "" : " ") + word;
  return statement;
}

// A value in the JSON document: a number as a number, a null as null, a
// date-time column and text as strings.
cli::Json JsonValue(const textdb::Field& field) {
  using Type = textdb::Field::Type;
  if (field.IsNull()) return {};
  if (field.IsDateTimeColumn()) return field.AsString();
  if (field.ValueType() == Type::Integer) {
    const std::string digits = field.AsString();
    long long value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
  }
  if (field.ValueType() == Type::Real) return field.AsFloat();
  return field.AsString();
}

// SQLite looks at the time limit between the steps of a statement; a
// single step may run far longer (printf asked for hundreds of millions of
// characters runs on although the length limit has already refused them).
// Such a run is ended, with the time limit's message, a second past the
// limit: the alarm's handler can only write prepared bytes and end the
// process.
std::string& HardStopMessage() {
  static std::string bytes;
  return bytes;
}

extern "C" void HardStop(int) {
  const std::string& m = HardStopMessage();
  [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, m.data(), m.size());
  ::_exit(1);
}

class HardStopAfter {
 public:
  explicit HardStopAfter(double seconds) {
    std::ostringstream shown;
    shown << seconds;
    const std::string message = "zorvath-cli sql: 语句运行超过" + shown.str() + "秒，已停止。\n";
    HardStopMessage() = cli::TerminalEncoding() == cli::Encoding::Gbk ? message : gbk::ToUtf8(message);
    std::signal(SIGALRM, HardStop);
    ::alarm(static_cast<unsigned>(std::ceil(seconds)) + 1);
  }
  ~HardStopAfter() {
    ::alarm(0);
    std::signal(SIGALRM, SIG_DFL);
  }
  HardStopAfter(const HardStopAfter&) = delete;
  HardStopAfter& operator=(const HardStopAfter&) = delete;
};

void CheckSql(const cli::Args& args) {
  if (gbk::Trim(Statement(args)).empty()) throw cli::UsageError{"语句不能为空"};
  Seconds(args);
  ConnectionOf(args.Text("FILE"));
}

int RunSql(const cli::Args& args) {
  const std::string statement = Statement(args);
  textdb::Query query(ConnectionOf(args.Text("FILE")));
  query.SetTimeLimit(std::chrono::milliseconds(static_cast<long long>(std::ceil(Seconds(args) * 1000))));
  query.SetSizeLimits(kValueLimitBytes, kResultLimitBytes);
  query.SetSql(statement);
  {
    const HardStopAfter hardStop(Seconds(args));
    query.Open();
  }
  if (args.Json()) {
    cli::Json columns = cli::Json::Array(), rows = cli::Json::Array();
    for (int c = 0; c < query.FieldCount(); ++c) columns.Add(query.Fields(c).Name());
    for (; !query.Eof(); query.Next()) {
      cli::Json row = cli::Json::Array();
      for (int c = 0; c < query.FieldCount(); ++c) row.Add(JsonValue(query.Fields(c)));
      rows.Add(row);
    }
    cli::OutJson(cli::Json::Object().Set("columns", columns).Set("rows", rows));
    return 0;
  }
  if (args.Has("header")) {
    std::string line;
    for (int c = 0; c < query.FieldCount(); ++c) line += (c ? "\t" : "") + Escape(query.Fields(c).Name());
    cli::Out(line);
  }
  for (; !query.Eof(); query.Next()) {
    std::string line;
    for (int c = 0; c < query.FieldCount(); ++c) line += (c ? "\t" : "") + Escape(query.Fields(c).AsString());
    cli::Out(line);
  }
  return 0;
}

const cli::Registrar sqlCommand({
    .name = "sql",
    .summary = "在资料库上运行一条语句（每行一条记录，以 TAB 分隔；供查错用）",
    .description = "资料库为 VelFile、VelBirth、dream 或 Tgcode（可带 .dll），即程序旁的资料库，或另一个资料库文件的路径。\n"
                   "语句按程序自己的查询写法：top N、left()、FORMAT()、#年-月-日# 日期；资料库之后的各词以一个空格连接。\n"
                   "每条记录一行，值以 TAB 分隔；值里的 TAB、换行与反斜杠写作 \\t、\\n、\\r 与 \\\\，"
                   "其他控制字符写作 \\xNN。\n"
                   "语句运行超过 5 秒（或 --time-limit 秒数）、得出的值超过 4 MB 或结果超过 256 MB 即停止。"
                   "资料库出错或语句被停止时退出码为 1。",
    .positionals = {cli::TextParam("FILE", "资料库", "资料库名或文件路径").Required(),
                    cli::TextParam("STATEMENT", "语句", "SQL 语句").Required().Many()},
    .options = {cli::FlagParam("header", "先写一行列名"),
                cli::TextParam("time-limit", "秒数", "语句最多运行的秒数（大于 0，最多 86400）").Default("5")},
    .run = RunSql,
    // A diagnostic tool: it looks into damaged files too.
    .readsData = false,
    .check = CheckSql,
});

}  // namespace

// zorvath-cli sql: runs one statement on one of the four databases through
// the program's own query layer, exactly as a feature would.
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/json.h"
#include "platform/gbk.h"
#include "textdb/connection.h"
#include "textdb/query.h"

namespace {

std::string LowerAscii(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The connection string for a database name, a file name beside the
// executable, or a path to any database file.
std::string ConnectionOf(const std::string& file) {
  std::string key = LowerAscii(file);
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
// \\, \t, \n and \r.
std::string Escape(const std::string& value) {
  std::string out;
  for (char c : value) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

// A statement typed here may never end (a recursive query without a way
// out): it is stopped after this long, or after --time-limit seconds.
constexpr double kDefaultTimeLimitSeconds = 5;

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

void CheckSql(const cli::Args& args) {
  if (gbk::Trim(Statement(args)).empty()) throw cli::UsageError{"语句不能为空"};
  Seconds(args);
  ConnectionOf(args.Text("FILE"));
}

int RunSql(const cli::Args& args) {
  const std::string statement = Statement(args);
  textdb::Query query(ConnectionOf(args.Text("FILE")));
  query.SetTimeLimit(std::chrono::milliseconds(static_cast<long long>(std::ceil(Seconds(args) * 1000))));
  query.SetSql(statement);
  query.Open();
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
                   "每条记录一行，值以 TAB 分隔；值里的 TAB、换行与反斜杠写作 \\t、\\n、\\r 与 \\\\。\n"
                   "语句运行超过 5 秒（或 --time-limit 秒数）即停止。资料库出错或语句被停止时退出码为 1。",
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

// zorvath-cli sql: runs one statement on one of the four databases through
// the program's own query layer, exactly as a feature would.
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "cli/command.h"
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
  throw cli::UsageError{"unknown database '" + cli::Shown(file) + "' (VelFile, VelBirth, dream, Tgcode or a path to a file)"};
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

std::chrono::milliseconds TimeLimit(const cli::Args& args) {
  double seconds = kDefaultTimeLimitSeconds;
  if (const auto text = args.Option("time-limit")) {
    const char* first = text->data();
    const char* last = first + text->size();
    const auto [end, ec] = std::from_chars(first, last, seconds);
    // At most a day, so that the milliseconds are a whole number that fits.
    if (text->empty() || ec != std::errc() || end != last || !(seconds > 0 && seconds <= 86400))
      throw cli::UsageError{"--time-limit wants a number of seconds above 0 (at most 86400)"};
  }
  return std::chrono::milliseconds(static_cast<long long>(std::ceil(seconds * 1000)));
}

int RunSql(const cli::Args& args) {
  auto unknown = args.Unknown({"header", "time-limit"});
  if (!unknown.empty()) throw cli::UsageError{"unknown option --" + cli::Shown(unknown.front())};
  std::vector<std::string> words = args.Positional();
  // "--header FILE ..." reads FILE as the option's value; it is the file.
  const auto header = args.Option("header");
  if (header && !header->empty()) words.insert(words.begin(), *header);
  if (words.size() < 2) throw cli::UsageError{"usage: sql FILE STATEMENT"};
  std::string statement = words[1];
  for (std::size_t i = 2; i < words.size(); ++i) statement += " " + words[i];

  textdb::Query query(ConnectionOf(words[0]));
  query.SetTimeLimit(TimeLimit(args));
  query.SetSql(statement);
  query.Open();
  if (header) {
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

cli::Registrar sqlCommand({
    "sql",
    "run a statement on a text database (rows as tab-separated lines)",
    "usage: zorvath-cli sql [--header] [--time-limit SECONDS] FILE STATEMENT\n"
    "\n"
    "FILE is VelFile, VelBirth, dream or Tgcode (with or without .dll), the\n"
    "databases beside the program, or a path to another database file.\n"
    "STATEMENT is written as the program writes its lookups: top N, left(),\n"
    "FORMAT(), #y-m-d# dates; words after FILE are joined by one blank.\n"
    "Each row is one line, values separated by a TAB; a TAB, line break or\n"
    "backslash inside a value is written \\t, \\n, \\r or \\\\.  --header\n"
    "first prints the column names.  A statement still running after 5\n"
    "seconds (or --time-limit SECONDS) is stopped.  A database error, or a\n"
    "statement stopped, exits with status 1.",
    RunSql,
    // A diagnostic tool: it looks into damaged files too.
    false,
});

}  // namespace

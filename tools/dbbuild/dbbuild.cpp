/*
 * Builds the program's SQLite databases and rule files from folders of UTF-8 sources.
 * CollectSources gathers, for each database, the .tsv table sources and the .txt rule files, where
 * a file in a later folder shadows one of the same name in an earlier folder. Build checks that
 * the shadowed headers agree, and ParseTable turns each kept file into typed rows. WriteDatabase
 * then creates the tables, inserts the rows in one transaction and indexes the key columns. Every
 * output goes to a .tmp file beside its target and is renamed into place once it is complete.
 */
#include "tools/dbbuild/dbbuild.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>

#include "platform/ascii.h"
#include "platform/datetime.h"
#include "platform/gbk.h"
#include "textdb/scramble.h"
#include "textdb/translate.h"

namespace fs = std::filesystem;

namespace dbbuild {
namespace {

[[noreturn]] void Fail(const std::string& origin, int line, const std::string& message) {
  throw BuildError(origin + ":" + std::to_string(line) + ": " + message);
}

// The text views point into the content handed to SplitLines, so that content must outlive them.
// Numbers start at 1.
struct SourceLine {
  std::string_view text;
  int number;
};

// Splits into lines (LF or CRLF), dropping a UTF-8 byte-order mark.
std::vector<SourceLine> SplitLines(std::string_view content) {
  // A byte-order mark is dropped only at the very start of the content.
  if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
  std::vector<SourceLine> lines;
  int number = 0;
  // A final newline leaves the content empty, so it adds no empty last line. "a\n\nb" gives three
  // lines: "a", "" and "b".
  while (!content.empty()) {
    std::size_t nl = content.find('\n');
    std::string_view line = content.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back({line, ++number});
    if (nl == std::string_view::npos) break;
    content.remove_prefix(nl + 1);
  }
  return lines;
}

// Always yields at least one field. An empty line gives one empty field, and "a\t" gives "a" and
// "".
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  while (true) {
    std::size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) break;
    line.remove_prefix(tab + 1);
  }
  return fields;
}

// Table and column names go into the statements between double quotes; keep
// them to plain identifier characters.
bool ValidName(std::string_view name) {
  if (name.empty()) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// The final return covers a value outside the enumerators, which the switch does not catch.
const char* SqlType(ColumnType type) {
  switch (type) {
    case ColumnType::Text: return "TEXT";
    case ColumnType::Int: return "INTEGER";
    case ColumnType::Real: return "REAL";
    case ColumnType::DateTime: return "DATETIME";
  }
  return "TEXT";
}

// Each tab-separated field is name:type, optionally followed by marks. For example, "code:text:K"
// is a text key and "memo:text:S" a scrambled text. Names are compared case-insensitively, so
// "Name" and "name" clash.
std::vector<Column> ParseHeader(const SourceLine& line, const std::string& origin) {
  std::vector<Column> columns;
  std::set<std::string> seen;
  for (std::string_view field : SplitTabs(line.text)) {
    std::vector<std::string_view> parts;
    std::string_view rest = field;
    while (true) {
      std::size_t colon = rest.find(':');
      parts.push_back(rest.substr(0, colon));
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
    Column c;
    // parts is never empty, because splitting yields at least one piece even from an empty field.
    c.name = std::string(parts[0]);
    if (!ValidName(c.name)) {
      Fail(origin, line.number, "bad column name '" + std::string(field) + "' (want name:type)");
    }
    if (parts.size() < 2 || parts.size() > 4) {
      Fail(origin, line.number, "column '" + c.name + "': want name:type, name:type:K or name:text:S");
    }
    if (parts[1] == "text") c.type = ColumnType::Text;
    else if (parts[1] == "int") c.type = ColumnType::Int;
    else if (parts[1] == "real") c.type = ColumnType::Real;
    else if (parts[1] == "datetime") c.type = ColumnType::DateTime;
    else Fail(origin, line.number, "column '" + c.name + "': unknown type '" + std::string(parts[1]) + "'");
    // Each mark is accepted once. A repeated S or K finds its flag already set and falls to the
    // error branch.
    for (std::size_t m = 2; m < parts.size(); ++m) {
      if (parts[m] == "S" && !c.scrambled) {
        if (c.type != ColumnType::Text) {
          Fail(origin, line.number, "column '" + c.name + "': only a text column can be marked S");
        }
        c.scrambled = true;
      } else if (parts[m] == "K" && !c.key) {
        c.key = true;
      } else {
        Fail(origin, line.number, "column '" + c.name + "': unknown mark '" + std::string(parts[m]) +
                                      "' (S or K, each once)");
      }
    }
    if (c.scrambled && c.key) {
      Fail(origin, line.number, "column '" + c.name + "': a scrambled column is never a key");
    }
    if (!seen.insert(platform::AsciiLower(c.name)).second) Fail(origin, line.number, "column '" + c.name + "' given twice");
    columns.push_back(std::move(c));
  }
  return columns;
}

std::string Unescape(std::string_view field, const std::string& origin, int line) {
  std::string out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    char c = field[i];
    if (c != '\\') {
      out.push_back(c);
      continue;
    }
    // A backslash as the last character has nothing to escape, so it is an error.
    if (i + 1 == field.size()) Fail(origin, line, "a field ends in a lone backslash (write \\\\)");
    char e = field[++i];
    switch (e) {
      case 't': out.push_back('\t'); break;
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      case '\\': out.push_back('\\'); break;
      case '#': out.push_back('#'); break;
      default: Fail(origin, line, std::string("unknown escape \\") + e);
    }
  }
  return out;
}

// "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS" -> "YYYY-MM-DD HH:MM:SS", or empty
// when the text is not such a date-time: the program's date reader, held to
// the two fixed forms.
std::string NormaliseDateTime(std::string_view s) {
  const std::optional<platform::DateValue> value = platform::ParseDateTime(s);
  if (!value) return {};
  const std::string stored = platform::FormatDateTime(*value);
  // A date-only text such as 2024-03-05 matches the first ten characters of the formatted value
  // and is stored with time 00:00:00.
  if (s != stored && s != std::string_view(stored).substr(0, 10)) return {};
  return stored;
}

// An empty field becomes NULL for number and date-time columns. An empty text field stays an empty
// string.
Value ConvertField(const std::string& text, const Column& column, const std::string& origin, int line) {
  auto bad = [&](const std::string& what) {
    Fail(origin, line, "column '" + column.name + "': '" + text + "' is not " + what);
  };
  switch (column.type) {
    case ColumnType::Text: {
      if (!gbk::Representable(text)) {
        Fail(origin, line, "column '" + column.name + "': text is not valid UTF-8 or has characters outside GBK");
      }
      // The text goes through GBK in either case. Scrambled columns store the scrambled GBK bytes;
      // the others are converted back to UTF-8.
      std::string gbkText = gbk::FromUtf8(text);
      if (column.scrambled) {
        return textdb::ScrambleText(gbkText, textdb::kScrambleKey, textdb::kScrambleCycles);
      }
      return gbk::ToUtf8(gbkText);
    }
    case ColumnType::Int: {
      if (text.empty()) return std::monostate{};
      std::int64_t v = 0;
      const char* b = text.data();
      const char* e = b + text.size();
      auto r = std::from_chars(b, e, v);
      // The whole field must be consumed, so trailing spaces or a leading + are rejected. A value
      // outside int64 range sets an error code and is rejected too.
      if (r.ec != std::errc() || r.ptr != e) bad("an integer");
      return v;
    }
    case ColumnType::Real: {
      if (text.empty()) return std::monostate{};
      double v = 0;
      const char* b = text.data();
      const char* e = b + text.size();
      auto r = std::from_chars(b, e, v);
      // from_chars also accepts "inf" and "nan"; the isfinite check turns those away.
      if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v)) bad("a number");
      return v;
    }
    case ColumnType::DateTime: {
      if (text.empty()) return std::monostate{};
      std::string dt = NormaliseDateTime(text);
      if (dt.empty()) bad("a date-time YYYY-MM-DD or YYYY-MM-DD HH:MM:SS");
      return dt;
    }
  }
  return std::monostate{};
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw BuildError(file.string() + ":0: cannot read the file");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stream is closed at the end of the block, before the rename, so the renamed file is
// complete.
void WriteFileAtomically(const fs::path& file, const std::string& bytes) {
  fs::path tmp = file;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw BuildError(tmp.string() + ":0: cannot write the file");
  }
  fs::rename(tmp, file);
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// The collation a key column's index is ordered by: the one its comparisons
// in the translated statements use, or none for numbers.
const char* KeyCollation(ColumnType type) {
  switch (type) {
    case ColumnType::Text: return " COLLATE ZVTEXT";
    case ColumnType::DateTime: return " COLLATE ZVDATE";
    case ColumnType::Int:
    case ColumnType::Real: return "";
  }
  return "";
}

// Owns one SQLite connection and at most one prepared statement. Prepare replaces the statement,
// and the destructor releases both.
class Db {
 public:
  explicit Db(const fs::path& file) : file_(file) {
    if (sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
      // sqlite3_open_v2 can hand back a connection even when it fails, so the handle is closed
      // before throwing.
      std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw BuildError(file.string() + ":0: cannot create the database: " + msg);
    }
    // The indexes of key columns are ordered by the program's collations.
    if (textdb::RegisterDialect(db_) != SQLITE_OK) {
      std::string msg = sqlite3_errmsg(db_);
      sqlite3_close(db_);
      throw BuildError(file.string() + ":0: cannot register the collations: " + msg);
    }
  }
  ~Db() {
    // The statement is finalized first, so closing the connection does not leave it busy.
    if (stmt_) sqlite3_finalize(stmt_);
    sqlite3_close(db_);
  }
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  void Exec(const std::string& sql, const std::string& origin) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
      std::string msg = err ? err : "unknown error";
      sqlite3_free(err);
      throw BuildError(origin + ":0: " + msg);
    }
  }

  void Prepare(const std::string& sql, const std::string& origin) {
    if (stmt_) sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) {
      throw BuildError(origin + ":0: " + sqlite3_errmsg(db_));
    }
  }

  // Reset and clear_bindings let one prepared INSERT serve every row. Values are bound to 1-based
  // placeholders, and std::monostate binds NULL. The row must have one value per placeholder,
  // which ParseTable's field count guarantees.
  void InsertRow(const std::vector<Value>& row, const std::string& origin) {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    for (std::size_t i = 0; i < row.size(); ++i) {
      int at = static_cast<int>(i) + 1;
      const Value& v = row[i];
      if (auto* s = std::get_if<std::string>(&v)) {
        // SQLITE_TRANSIENT makes SQLite copy the text before the call returns.
        sqlite3_bind_text(stmt_, at, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
      } else if (auto* n = std::get_if<std::int64_t>(&v)) {
        sqlite3_bind_int64(stmt_, at, *n);
      } else if (auto* d = std::get_if<double>(&v)) {
        sqlite3_bind_double(stmt_, at, *d);
      } else {
        sqlite3_bind_null(stmt_, at);
      }
    }
    // Any result other than SQLITE_DONE, including a constraint or I/O failure, aborts the build.
    if (sqlite3_step(stmt_) != SQLITE_DONE) throw BuildError(origin + ":0: " + sqlite3_errmsg(db_));
  }

 private:
  fs::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

Table ParseTable(std::string_view content, const std::string& origin, const std::string& name) {
  if (!ValidName(name)) throw BuildError(origin + ":0: bad table name '" + name + "'");
  Table table;
  table.name = name;
  bool haveHeader = false;
  for (const SourceLine& line : SplitLines(content)) {
    if (!line.text.empty() && line.text[0] == '#') continue;
    if (!haveHeader) {
      if (line.text.empty()) continue;
      table.columns = ParseHeader(line, origin);
      haveHeader = true;
      continue;
    }
    // Blank lines are skipped: no table needs a row whose only field is empty.
    if (line.text.empty()) continue;
    std::vector<std::string_view> fields = SplitTabs(line.text);
    // Every row must have exactly as many fields as the header has columns.
    if (fields.size() != table.columns.size()) {
      Fail(origin, line.number, "expected " + std::to_string(table.columns.size()) + " fields, found " +
                                    std::to_string(fields.size()));
    }
    std::vector<Value> row;
    row.reserve(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
      row.push_back(ConvertField(Unescape(fields[i], origin, line.number), table.columns[i], origin, line.number));
    }
    table.rows.push_back(std::move(row));
  }
  if (!haveHeader) throw BuildError(origin + ":1: no header line (name:type columns)");
  return table;
}

Table ReadTable(const fs::path& file) {
  // The table is named after the file stem: rows.tsv becomes table rows.
  return ParseTable(ReadFile(file), file.string(), file.stem().string());
}

// Only the header is parsed, enough to compare the columns of shadowed sources.
std::vector<Column> ReadHeader(const fs::path& file) {
  std::string content = ReadFile(file);
  for (const SourceLine& line : SplitLines(content)) {
    if (line.text.empty() || line.text[0] == '#') continue;
    return ParseHeader(line, file.string());
  }
  throw BuildError(file.string() + ":1: no header line (name:type columns)");
}

// A missing folder is an error, but a missing database or rule subfolder just contributes nothing.
// Files are sorted within each folder and appended in folder order, so the file from the last
// folder is the last in each list.
Sources CollectSources(const std::vector<fs::path>& folders) {
  Sources sources;
  auto filesIn = [](const fs::path& dir, const char* extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(dir)) return files;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
  };
  for (const fs::path& folder : folders) {
    if (!fs::is_directory(folder)) throw BuildError(folder.string() + ":0: not a folder");
    for (const char* db : kDatabases) {
      // operator[] creates an entry for every database, so Build writes each database in
      // kDatabases even when it has no tables.
      auto& tables = sources.tables[db];
      for (const fs::path& file : filesIn(folder / db, ".tsv")) tables[file.stem().string()].push_back(file);
    }
    for (const fs::path& file : filesIn(folder / kRuleFolder, ".txt")) {
      sources.rules[file.filename().string()].push_back(file);
    }
  }
  return sources;
}

void WriteDatabase(const fs::path& file, const std::vector<Table>& tables) {
  fs::path tmp = file;
  tmp += ".tmp";
  // Any .tmp left by an earlier interrupted run is removed first. Otherwise SQLite would reopen it
  // and CREATE TABLE would fail on the existing tables.
  fs::remove(tmp);
  {
    Db db(tmp);
    const std::string origin = file.string();
    // Without a journal or syncing, a failure can only spoil the .tmp file; the target is replaced
    // only by the rename.
    db.Exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;", origin);
    for (const Table& t : tables) {
      std::string create = "CREATE TABLE " + Quoted(t.name) + " (";
      std::string insert = "INSERT INTO " + Quoted(t.name) + " VALUES (";
      for (std::size_t i = 0; i < t.columns.size(); ++i) {
        if (i) {
          create += ", ";
          insert += ", ";
        }
        create += Quoted(t.columns[i].name) + " " + SqlType(t.columns[i].type);
        insert += "?";
      }
      create += ")";
      insert += ")";
      db.Exec(create, origin + " (table " + t.name + ")");
      db.Prepare(insert, origin + " (table " + t.name + ")");
      for (const auto& row : t.rows) db.InsertRow(row, origin + " (table " + t.name + ")");
      // Every comparison with a key leaves out its NULLs, so the index can
      // too; being partial, it is also never the one SQLite picks to count
      // rows, and a program without our collations can still count them.
      for (const Column& c : t.columns) {
        if (!c.key) continue;
        // Each index is named table_column.
        db.Exec("CREATE INDEX " + Quoted(t.name + "_" + c.name) + " ON " + Quoted(t.name) + " (" + Quoted(c.name) +
                    KeyCollation(c.type) + ") WHERE " + Quoted(c.name) + " IS NOT NULL",
                origin + " (table " + t.name + ")");
      }
    }
    db.Exec("COMMIT;", origin);
  }
  // The Db object has already gone out of scope here, so the connection is closed before the
  // rename.
  fs::rename(tmp, file);
}

// Converts to GBK, dropping a leading byte-order mark. Each line keeps its own line ending, CRLF
// included, so the output has the same lines as the source.
std::string RuleFileToGbk(std::string_view utf8, const std::string& origin) {
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
  // Line by line, so that a bad character is reported with its line.
  std::string out;
  int number = 0;
  while (!utf8.empty()) {
    ++number;
    std::size_t nl = utf8.find('\n');
    std::string_view line = utf8.substr(0, nl == std::string_view::npos ? utf8.size() : nl + 1);
    if (!gbk::Representable(line)) Fail(origin, number, "text is not valid UTF-8 or has characters outside GBK");
    out += gbk::FromUtf8(line);
    utf8.remove_prefix(line.size());
  }
  return out;
}

void Build(const std::vector<fs::path>& folders, const fs::path& outFolder) {
  Sources sources = CollectSources(folders);
  fs::create_directories(outFolder);
  for (const char* db : kDatabases) {
    std::vector<Table> tables;
    for (const auto& [name, files] : sources.tables[db]) {
      // The last folder's file wins. Every shadowed version must have exactly the same columns,
      // marks included.
      const fs::path& used = files.back();
      if (files.size() > 1) {
        std::vector<Column> columns = ReadHeader(used);
        for (std::size_t i = 0; i + 1 < files.size(); ++i) {
          if (ReadHeader(files[i]) != columns) {
            throw BuildError(used.string() + ":0: columns differ from those of " + files[i].string());
          }
        }
      }
      tables.push_back(ReadTable(used));
    }
    WriteDatabase(outFolder / (std::string(db) + ".dll"), tables);
  }

  fs::path ruleOut = outFolder / kRuleFolder;
  fs::create_directories(ruleOut);
  for (const auto& [name, files] : sources.rules) {
    const fs::path& used = files.back();
    // Each rule file is converted to GBK and written atomically under its own name.
    WriteFileAtomically(ruleOut / name, RuleFileToGbk(ReadFile(used), used.string()));
  }
  // A rule file whose source is gone must not linger in the output.
  for (const auto& entry : fs::directory_iterator(ruleOut)) {
    // Only .txt files with no source are removed. Other files in the rule folder are left alone.
    if (entry.is_regular_file() && entry.path().extension() == ".txt" &&
        sources.rules.count(entry.path().filename().string()) == 0) {
      fs::remove(entry.path());
    }
  }
}

}  // namespace dbbuild

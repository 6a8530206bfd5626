// The database builder: turns the table sources (data/<database>/<table>.tsv,
// format in data/README.md) into the four SQLite database files and copies
// the spirit-star rule files (UTF-8 sources) as GBK into the shensha folder.
//
// Several source folders may be given; a table or rule file found in a later
// folder replaces the one of an earlier folder (a generator's output replaces
// the header-only source of its table).  Every malformed input stops the build
// with a BuildError whose text starts with "file:line: ".
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dbbuild {

// The database files built, by folder name under a source folder.
inline constexpr const char* kDatabases[] = {"VelFile", "VelBirth", "dream", "Tgcode"};
// The folder of the rule files, under a source folder and under the output.
inline constexpr const char* kRuleFolder = "shensha";

class BuildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ColumnType { Text, Int, Real, DateTime };

struct Column {
  std::string name;
  ColumnType type = ColumnType::Text;
  bool scrambled = false;  // stored as the hexadecimal scrambled form
  bool key = false;        // looked up by: the table gets an index on it
  bool operator==(const Column&) const = default;
};

// A stored value: NULL, text (UTF-8, as SQLite keeps it), integer or real.
// Date-times are text "YYYY-MM-DD HH:MM:SS".
using Value = std::variant<std::monostate, std::string, std::int64_t, double>;

struct Table {
  std::string name;
  std::vector<Column> columns;
  std::vector<std::vector<Value>> rows;
};

// Parses one table source.  `origin` names the file in error messages;
// `name` is the table name.  Scrambled columns come back scrambled.
Table ParseTable(std::string_view content, const std::string& origin, const std::string& name);

// Reads a table source file; the table name is the file name without ".tsv".
Table ReadTable(const std::filesystem::path& file);

// Only the columns of a table source (its header line); for comparing a
// generated table with the source it replaces.
std::vector<Column> ReadHeader(const std::filesystem::path& file);

// The sources found under the source folders, after replacement.
struct Sources {
  // database -> table name -> source files, earliest first; the last one is used.
  std::map<std::string, std::map<std::string, std::vector<std::filesystem::path>>> tables;
  // rule file name -> source files, earliest first; the last one is used.
  std::map<std::string, std::vector<std::filesystem::path>> rules;
};
Sources CollectSources(const std::vector<std::filesystem::path>& folders);

// Writes a database file afresh (through a temporary file renamed at the end,
// so a failed build leaves no half-written database).  A key column gets an
// index of its values other than NULL, in the order its comparisons use
// (textdb/translate.h): a date-time column by ZVDATE, a text column by
// ZVTEXT, a number by its value.
void WriteDatabase(const std::filesystem::path& file, const std::vector<Table>& tables);

// UTF-8 rule text -> GBK bytes, line breaks kept, a leading byte-order mark
// dropped.  Throws BuildError "origin:line: ..." for text GBK cannot hold.
std::string RuleFileToGbk(std::string_view utf8, const std::string& origin);

// The whole build: every database of kDatabases into outFolder/<db>.dll and
// the rule files into outFolder/shensha/ (rule files no source provides are
// removed from there).
void Build(const std::vector<std::filesystem::path>& folders, const std::filesystem::path& outFolder);

}  // namespace dbbuild

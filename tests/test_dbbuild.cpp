/*
 * Tests the database builder. ParseTable turns a tab-separated source with a name:type header into
 * typed values, keeping text as UTF-8 and storing columns marked S scrambled; WriteDatabase
 * indexes columns marked K. Build reads source folders in order, a later folder's file replacing
 * an earlier one, writes each database file even with no sources, copies rule text files as GBK
 * and removes stale outputs. Failures name file and line and leave no temporary database behind,
 * and the command-line tool exits with status 1 printing the same message.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/gbk.h"
#include "textdb/connection.h"
#include "textdb/query.h"
#include "textdb/scramble.h"
#include "tools/dbbuild/dbbuild.h"

namespace fs = std::filesystem;

namespace {

using dbbuild::BuildError;
using dbbuild::ColumnType;
using dbbuild::ParseTable;
using dbbuild::Value;

// Test sources are written as UTF-8 bytes, as the real sources are; narrow
// literals of the program are GBK, so fixture texts are spelled with u8.
std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// A unique folder under /tmp for one test, removed with everything in it on destruction, ignoring
// removal errors.
class TempDir {
 public:
  TempDir() {
    char tmpl[] = "/tmp/dbbuild-test-XXXXXX";
    // mkdtemp fills in the XXXXXX in place, so the template must be a writable array.
    path_ = mkdtemp(tmpl);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }
  void Write(const std::string& relative, const std::string& content) const {
    fs::path p = path_ / relative;
    fs::create_directories(p.parent_path());
    // Binary mode keeps CRLF and other bytes exactly as given.
    std::ofstream(p, std::ios::binary) << content;
  }

 private:
  fs::path path_;
};

// Rows of a built table as text (NULL -> "<null>"), with the storage type.
struct Cell {
  int type;
  std::string text;
};
// Opens the file read-only and returns every row; a statement that fails to prepare is reported as
// a test failure and gives no rows.
std::vector<std::vector<Cell>> Select(const fs::path& db, const std::string& sql) {
  sqlite3* h = nullptr;
  EXPECT_EQ(sqlite3_open_v2(db.string().c_str(), &h, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  std::vector<std::vector<Cell>> rows;
  if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sql << ": " << sqlite3_errmsg(h);
    sqlite3_close(h);
    return rows;
  }
  while (sqlite3_step(st) == SQLITE_ROW) {
    std::vector<Cell> row;
    for (int i = 0; i < sqlite3_column_count(st); ++i) {
      // The type is read before the text, since reading a column as text can convert it and change
      // its reported type.
      int t = sqlite3_column_type(st, i);
      const unsigned char* s = sqlite3_column_text(st, i);
      row.push_back({t, s ? reinterpret_cast<const char*>(s) : "<null>"});
    }
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(st);
  sqlite3_close(h);
  return rows;
}

// Parses as the file src/T.tsv and returns the BuildError message, or a marker when parsing
// succeeds.
std::string ErrorOf(const std::string& content) {
  try {
    ParseTable(content, "src/T.tsv", "T");
  } catch (const BuildError& e) {
    return e.what();
  }
  return "(no error)";
}

// The source starts with a UTF-8 byte order mark and mixes CRLF and LF; comment and blank lines
// are skipped and are not rows, so three rows remain.
TEST(ParseTable, TypesEscapesCommentsAndLineEndings) {
  const std::string src = U8(u8"\xEF\xBB\xBF# a comment\r\n"
                             u8"key:text\tn:int\tx:real\twhen:datetime\tsecret:text:S\r\n"
                             u8"\\#甲\\t子\\\\\t-12\t0.5\t2024-02-29\t海中金\r\n"
                             u8"# comment between rows\n"
                             u8"\n"
                             u8"a\\nb\\r\t\t\t\t\n"
                             u8"x\t7\t1e3\t1990-02-04 10:14:00\t\\#");
  dbbuild::Table t = ParseTable(src, "T.tsv", "T");
  ASSERT_EQ(t.columns.size(), 5u);
  EXPECT_EQ(t.columns[1].type, ColumnType::Int);
  EXPECT_EQ(t.columns[3].type, ColumnType::DateTime);
  EXPECT_TRUE(t.columns[4].scrambled);
  ASSERT_EQ(t.rows.size(), 3u);

  const auto& r0 = t.rows[0];
  EXPECT_EQ(std::get<std::string>(r0[0]), U8(u8"#甲\t子\\"));
  EXPECT_EQ(std::get<std::int64_t>(r0[1]), -12);
  EXPECT_EQ(std::get<double>(r0[2]), 0.5);
  // A date alone gains 00:00:00.
  EXPECT_EQ(std::get<std::string>(r0[3]), "2024-02-29 00:00:00");
  std::string plain;
  // The S column holds scrambled bytes; descrambling with the program's key and cycle count yields
  // GBK text.
  textdb::DescrambleText(std::get<std::string>(r0[4]), textdb::kScrambleKey, textdb::kScrambleCycles, plain);
  EXPECT_EQ(plain, "海中金");  // GBK, as the program reads it

  const auto& r1 = t.rows[1];
  // \n and \r become real line-break characters.
  EXPECT_EQ(std::get<std::string>(r1[0]), "a\nb\r");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(r1[1]));  // empty int, real, datetime: NULL
  EXPECT_TRUE(std::holds_alternative<std::monostate>(r1[2]));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(r1[3]));
  EXPECT_EQ(std::get<std::string>(r1[4]), "");  // empty scrambled text stays empty

  // 1e3 is accepted as a real.
  EXPECT_EQ(std::get<double>(t.rows[2][2]), 1000.0);
  EXPECT_EQ(std::get<std::string>(t.rows[2][3]), "1990-02-04 10:14:00");
}

TEST(ParseTable, MalformedInputNamesFileAndLine) {
  const std::string head = "# c\nk:text\tn:int\n";
  struct Case {
    std::string content;
    std::string message;  // expected prefix of the error
  } cases[] = {
      {head + "a\t1\nb\n", "src/T.tsv:4: expected 2 fields, found 1"},
      {head + "a\t1\tc\n", "src/T.tsv:3: expected 2 fields, found 3"},
      {head + "a\t12x\n", "src/T.tsv:3: column 'n': '12x' is not an integer"},
      {head + "a\t99999999999999999999\n", "src/T.tsv:3: column 'n': '99999999999999999999' is not an integer"},
      {head + "a\t 1\n", "src/T.tsv:3: column 'n'"},
      {head + U8(u8"😀\t1\n"), "src/T.tsv:3: column 'k': text is not valid UTF-8 or has characters outside GBK"},
      {head + "\xFF\xFE\t1\n", "src/T.tsv:3: column 'k': text is not valid UTF-8"},
      {head + "a\\q\t1\n", "src/T.tsv:3: unknown escape \\q"},
      {head + "a\\\t1\n", "src/T.tsv:3: a field ends in a lone backslash"},
      {"k:text\tx:real\na\tnan\n", "src/T.tsv:2: column 'x': 'nan' is not a number"},
      {"k:text\tx:real\na\t1.5.2\n", "src/T.tsv:2: column 'x': '1.5.2' is not a number"},
      {"d:datetime\n2023-02-29\n", "src/T.tsv:2: column 'd': '2023-02-29' is not a date-time"},
      {"d:datetime\n2024-1-5\n", "src/T.tsv:2: column 'd': '2024-1-5' is not a date-time"},
      {"d:datetime\n2024-01-05 24:00:00\n", "src/T.tsv:2: column 'd'"},
      {"d:datetime\n2024-01-05T10:00:00\n", "src/T.tsv:2: column 'd'"},
      {"k:txt\n", "src/T.tsv:1: column 'k': unknown type 'txt'"},
      {"k\n", "src/T.tsv:1: column 'k': want name:type"},
      {"n:int:S\n", "src/T.tsv:1: column 'n': only a text column can be marked S"},
      {"k:text:K:K\n", "src/T.tsv:1: column 'k': unknown mark 'K'"},
      {"k:text:X\n", "src/T.tsv:1: column 'k': unknown mark 'X'"},
      {"k:text:S:K\n", "src/T.tsv:1: column 'k': a scrambled column is never a key"},
      {"k:text:K:S:S\n", "src/T.tsv:1: column 'k': want name:type"},
      {"k:text\tK:int\n", "src/T.tsv:1: column 'K' given twice"},
      {"k\"x:text\n", "src/T.tsv:1: bad column name"},
      {"# only a comment\n", "src/T.tsv:1: no header line"},
  };
  for (const Case& c : cases) {
    // rfind(message, 0) == 0 checks that the error starts with the expected prefix.
    EXPECT_EQ(ErrorOf(c.content).rfind(c.message, 0), 0u) << "got: " << ErrorOf(c.content);
  }
}

// data holds a header-only JQ.tsv, a non-table notes.md and an old rizhi.txt; gen replaces both of
// those files, and out already holds a stale rule file.
TEST(Build, WritesDatabasesMergesLaterFoldersAndConvertsRuleFiles) {
  TempDir data, gen, out;
  data.Write("Tgcode/jiazi.tsv", U8(u8"jiazi:text\tlayin:text\n甲子\t海中金\n乙丑\t海中金\n"));
  data.Write("Tgcode/JQ.tsv", "# from the generator\nYearA:int\tJQ:text\tSJ:datetime\n");
  data.Write("Tgcode/notes.md", "not a table");
  data.Write("VelFile/81.tsv", "num:int\tyy:text\tas:text\n1\t\t\n");
  data.Write("VelFile/zhiwen.tsv", U8(u8"zhiwen:text\tcontent:text:S\nooxxo\t性情温和\n"));
  data.Write("dream/chenggu1.tsv", "year:text\tweight:real\n1990\t0.9\n");
  data.Write("shensha/niangan.txt", U8(u8"天乙 甲戊庚:丑未\r\n"));
  data.Write("shensha/rizhi.txt", "old");
  gen.Write("Tgcode/JQ.tsv", U8(u8"YearA:int\tJQ:text\tSJ:datetime\n1990\t立春\t1990-02-04 10:14:00\n"));
  gen.Write("shensha/rizhi.txt", U8(u8"红鸾 子:卯\n"));
  out.Write("shensha/stale.txt", "left from an earlier build");

  dbbuild::Build({data.path(), gen.path()}, out.path());

  const fs::path tg = out.path() / "Tgcode.dll";
  auto jiazi = Select(tg, "select jiazi, layin from jiazi order by rowid");
  ASSERT_EQ(jiazi.size(), 2u);
  EXPECT_EQ(jiazi[0][0].text, U8(u8"甲子"));  // SQLite holds UTF-8
  EXPECT_EQ(jiazi[1][1].text, U8(u8"海中金"));

  // The header-only file from data was replaced by the one from gen, so only its row remains.
  auto jq = Select(tg, "select YearA, JQ, SJ from JQ");  // the generated file replaced the header-only one
  ASSERT_EQ(jq.size(), 1u);
  EXPECT_EQ(jq[0][0].type, SQLITE_INTEGER);
  EXPECT_EQ(jq[0][2].text, "1990-02-04 10:14:00");
  // The .md file produced no table.
  EXPECT_EQ(Select(tg, "select count(*) from sqlite_master where name = 'notes'")[0][0].text, "0");

  auto n81 = Select(out.path() / "VelFile.dll", "select num, yy, \"as\" from \"81\"");
  ASSERT_EQ(n81.size(), 1u);
  EXPECT_EQ(n81[0][0].type, SQLITE_INTEGER);
  EXPECT_EQ(n81[0][1].type, SQLITE_TEXT);  // an empty text is text, not NULL

  auto zw = Select(out.path() / "VelFile.dll", "select content from zhiwen where zhiwen = 'ooxxo'");
  ASSERT_EQ(zw.size(), 1u);
  std::string reading;
  textdb::DescrambleText(zw[0][0].text, textdb::kScrambleKey, textdb::kScrambleCycles, reading);
  EXPECT_EQ(reading, "性情温和");

  auto w = Select(out.path() / "dream.dll", "select weight from chenggu1 where year = '1990'");
  ASSERT_EQ(w.size(), 1u);
  // A real column is stored with the FLOAT storage class.
  EXPECT_EQ(w[0][0].type, SQLITE_FLOAT);

  // Every database exists even without sources; rule files are GBK with
  // their line breaks, the later folder wins, stale outputs are gone.
  EXPECT_TRUE(Select(out.path() / "VelBirth.dll", "select name from sqlite_master").empty());
  std::ifstream ni(out.path() / "shensha/niangan.txt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(ni), {}), "天乙 甲戊庚:丑未\r\n");
  std::ifstream rz(out.path() / "shensha/rizhi.txt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(rz), {}), "红鸾 子:卯\n");
  EXPECT_FALSE(fs::exists(out.path() / "shensha/stale.txt"));
  // No .tmp file is left in the output folder after a successful build.
  for (const auto& e : fs::directory_iterator(out.path())) EXPECT_NE(e.path().extension(), ".tmp");
}

// A key column is indexed in the order its comparisons use: the program's
// own statements find the same rows as on the table without the index, now
// through it, and a plain SQLite connection still counts the rows.
TEST(Build, KeyColumnsAreIndexedForTheProgramsComparisons) {
  // The same rows go into a keyed and a plain table; each query, in the program's dialect with
  // #date# literals and top, must give the same text on both, and its plan on the keyed table must
  // name the index keyed_<column>.
  TempDir out;
  const std::string rows = U8(u8"2024-03-05\tAbc\t5\t甲\n"
                              u8"2024-03-06\tabd\t6\t乙\n"
                              u8"\tABC\t\t无日\n"
                              u8"2024-03-05 12:00:00\tabc\t5\t丙\n"
                              u8"2024-04-01\tx\t7\t丁\n");
  const dbbuild::Table keyed =
      ParseTable("gn:datetime:K\tk:text:K\tn:int:K\tv:text\n" + rows, "keyed.tsv", "keyed");
  const dbbuild::Table plain = ParseTable("gn:datetime\tk:text\tn:int\tv:text\n" + rows, "plain.tsv", "plain");
  EXPECT_TRUE(keyed.columns[0].key && keyed.columns[1].key && keyed.columns[2].key && !keyed.columns[3].key);
  const fs::path file = out.path() / "VelBirth.dll";
  dbbuild::WriteDatabase(file, {keyed, plain});

  const std::string connection = textdb::ConnectionFor(file.string());
  auto run = [&](const std::string& sql) {
    textdb::Query q(connection);
    q.SetSql(sql);
    q.Open();
    std::string text;
    for (; !q.Eof(); q.Next()) {
      for (int c = 0; c < q.FieldCount(); ++c) text += q.Fields(c).AsString() + (c + 1 < q.FieldCount() ? "," : "");
      text += ";";
    }
    return text;
  };
  const struct Case {
    const char* sql;  // T stands for the table
    const char* index;
    const char* rows;
  } cases[] = {
      {"Select top 1 * from T where gn = #2024-3-5#", "keyed_gn", "2024-03-05,Abc,5,甲;"},
      {"Select gn,v from T where gn >= #2024-3-5# and gn <= #2024-3-31# order by gn", "keyed_gn",
       "2024-03-05,甲;2024-03-05 12:00:00,丙;2024-03-06,乙;"},
      {"select v from T where k = 'ABC '", "keyed_k", "甲;无日;丙;"},
      {"select v from T where n = 5", "keyed_n", "甲;丙;"},
  };
  for (const Case& c : cases) {
    std::string sql = c.sql;
    // " T " marks the table; replace edits sql in place, so the plain version is built afresh from
    // c.sql.
    const std::size_t t = sql.find(" T ");
    const std::string onKeyed = sql.replace(t + 1, 1, "keyed");
    const std::string onPlain = std::string(c.sql).replace(t + 1, 1, "plain");
    EXPECT_EQ(run(onKeyed), c.rows) << c.sql;
    EXPECT_EQ(run(onPlain), c.rows) << c.sql;
    EXPECT_NE(run("explain query plan " + onKeyed).find(std::string("USING INDEX ") + c.index), std::string::npos)
        << run("explain query plan " + onKeyed);
  }
  EXPECT_EQ(Select(file, "select count(*) from keyed")[0][0].text, "5");
}

TEST(Build, FailuresLeaveNoDatabaseBehind) {
  struct Case {
    std::string file, content, later, message;
  } cases[] = {
      {"Tgcode/JQ.tsv", "YearA:int\tJQ:text\n", "YearA:int\tJQ:text\tSJ:datetime\n", "columns differ from those of"},
      {"shensha/rizhu.txt", U8(u8"魁罡 庚辰:\n😀\n"), "", "rizhu.txt:2: text is not valid UTF-8 or has characters outside GBK"},
  };
  for (const Case& c : cases) {
    TempDir data, gen, out;
    data.Write(c.file, c.content);
    if (!c.later.empty()) gen.Write(c.file, c.later);
    try {
      dbbuild::Build({data.path(), gen.path()}, out.path());
      ADD_FAILURE() << "no error for " << c.file;
    } catch (const BuildError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(out.path() / "Tgcode.dll.tmp"));
  }
  TempDir out;
  // A source folder that does not exist is also a BuildError.
  EXPECT_THROW(dbbuild::Build({out.path() / "missing"}, out.path()), BuildError);
}

TEST(BuildProgram, ExitsNonZeroWithFileAndLine) {
  TempDir data, out;
  data.Write("dream/shouji.tsv", "num:text\ttitle:text\n0\n");
  // DBBUILD_EXE takes the output folder, then the source folders; 2>&1 captures the error text
  // along with standard output.
  std::string cmd = std::string(DBBUILD_EXE) + " " + out.path().string() + " " + data.path().string() + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string output;
  char buf[256];
  while (fgets(buf, sizeof buf, p)) output += buf;
  int status = pclose(p);
  // pclose returns a wait status, so the exit code is read through WIFEXITED and WEXITSTATUS.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_NE(output.find("dream/shouji.tsv:2: expected 2 fields, found 1"), std::string::npos) << output;
}

}  // namespace

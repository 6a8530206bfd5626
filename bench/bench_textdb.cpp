// One lookup on each database file, each on a new connection, as every
// lookup of a report runs.  The databases are written by the benchmark in a
// folder of its own with a realistic number of rows.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "calendar/lunar.h"
#include "platform/gbk.h"
#include "platform/system.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"

namespace {

void Exec(const std::string& file, const std::string& gbkSql) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot create " + file);
  const std::string sql = "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;" + gbk::ToUtf8(gbkSql) + ";COMMIT;";
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
  std::string msg = err ? err : "";
  sqlite3_free(err);
  sqlite3_close(db);
  if (rc != SQLITE_OK) throw std::runtime_error(msg);
}

// The benchmark's folder, removed when the program ends.
struct Folder {
  std::filesystem::path path;
  ~Folder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

// Creates the folder once and makes it the executable's folder.
void Prepare() {
  static Folder folder;
  if (!folder.path.empty()) return;
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("bench_textdb_" + std::to_string(::getpid()));
  folder.path = dir;
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string d = dir.string() + "/";

  // Main database: a stroke table of some thousands of characters.
  std::string bihua = "create table bihua (hanzi TEXT, num INTEGER);";
  for (int i = 0; i < 6000; ++i) {
    unsigned lead = 0xB0 + static_cast<unsigned>(i / 94), trail = 0xA1 + static_cast<unsigned>(i % 94);
    std::string ch{static_cast<char>(lead), static_cast<char>(trail)};
    bihua += "insert into bihua values ('" + ch + "', " + std::to_string(i % 30 + 1) + ");";
  }
  Exec(d + "VelFile.dll", bihua);

  // Birth database: one almanac row a day for twelve years.
  std::string almanac = "create table huangdao (gn DATETIME, nn TEXT, yi TEXT, ji TEXT);";
  for (int day = 0; day < 12 * 366; ++day) {
    platform::Ymd ymd = platform::DecodeDate(platform::EncodeDate(2019, 1, 1) + day);
    almanac += "insert into huangdao values ('" + platform::FormatDate(ymd) + " 00:00:00', '黄道吉日', '嫁娶 出行', '动土');";
  }
  Exec(d + "VelBirth.dll", almanac);

  // Bone weights: a row per year.
  std::string weights = "create table chenggu1 (year TEXT, weight REAL);";
  for (int y = 1900; y <= 2100; ++y) weights += "insert into chenggu1 values ('" + std::to_string(y) + "', 1.2);";
  Exec(d + "dream.dll", weights);

  // Stems and branches: the jie-term instants of two centuries.
  std::string terms = "create table JQ (YearA INTEGER, JQ TEXT, SJ DATETIME);";
  for (int y = 1900; y <= 2100; ++y) {
    for (int m = 0; m < 12; ++m) {
      char date[32];
      std::snprintf(date, sizeof date, "%04d-%02d-06 08:30:00", y, m + 1);
      // The jie term of month m + 1: term 2m of the year from 小寒.
      terms += "insert into JQ values (" + std::to_string(y) + ", '" + calendar::SolarTerms[2 * m].name + "', '" +
               date + "');";
    }
  }
  Exec(d + "Tgcode.dll", terms);
  static platform::ScopedProgramDir programDir(d);
}

void BM_StrokeLookup(benchmark::State& state) {
  Prepare();
  const std::string ch = "\xD5\xC5";  // a character in the middle of the table
  for (auto _ : state) {
    int n = textdb::Lookup<int>(textdb::MainDbConnection(), "Select num from bihua where hanzi like " + textdb::LikeQuoted(ch),
                                textdb::FailStyle::Stop, 0,
                                [](const textdb::Query& q) { return q.Eof() ? 0 : q.Fields(0).AsInteger(); });
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_StrokeLookup);

void BM_AlmanacLookup(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    std::string s = textdb::LookupTextByName(textdb::BirthDbConnection(),
                                             "Select top 1 * from huangdao where gn = #2024-3-5#",
                                             textdb::FailStyle::Raise, "yi");
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_AlmanacLookup);

void BM_BoneWeightLookup(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    std::string s = textdb::LookupText(textdb::DreamDbConnection(),
                                       "Select weight from chenggu1 where year =" + textdb::Quoted("1990"),
                                       textdb::FailStyle::Stop);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_BoneWeightLookup);

void BM_JieTermLookup(benchmark::State& state) {
  Prepare();
  const std::string sql =
      "select top 1 SJ from JQ where YearA = 1990  and JQ in ('立春','惊蛰','清明','立夏','芒种','小暑','立秋','白露',"
      "'寒露','立冬','大雪','小寒') and FORMAT(SJ,'yyyy-mm-dd') = '1990-02-06'";
  for (auto _ : state) {
    int rows = textdb::Lookup<int>(textdb::StemBranchDbConnection(), sql, textdb::FailStyle::Swallow, 0,
                                   [](const textdb::Query& q) { return q.RecordCount(); });
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_JieTermLookup);

}  // namespace

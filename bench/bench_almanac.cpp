// The day calendar and the almanac: LunarCode over every day of its tables,
// the almanac entry of one day on the dialog's own query, and the search of
// a whole year by activity.  The almanac table is written by the benchmark
// in a folder of its own, one row a day for two centuries.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "almanac/almanac.h"
#include "calendar/day_calendar.h"
#include "platform/gbk.h"
#include "platform/system.h"

namespace {

struct Folder {
  std::filesystem::path path;
  ~Folder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

void Prepare() {
  static Folder folder;
  if (!folder.path.empty()) return;
  namespace fs = std::filesystem;
  folder.path = fs::temp_directory_path() / ("bench_almanac_" + std::to_string(::getpid()));
  fs::remove_all(folder.path);
  fs::create_directories(folder.path);
  const std::string file = (folder.path / "VelBirth.dll").string();
  const std::string sql =
      "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;"
      "create table huangdao (gn DATETIME, nn TEXT, suici TEXT, tszf TEXT, wuhang TEXT, cong TEXT, pzbj TEXT,"
      " jsyq TEXT, yi TEXT, xsyq TEXT, ji TEXT);"
      "with recursive d(n) as (select 0 union all select n + 1 from d where n < 73047)"
      " insert into huangdao select datetime('1901-01-01', '+' || n || ' days'),"
      " '农历正月廿五 星期二 司命(黄道)', '甲辰年 丁卯月 甲子日', '占门碓 外东南', '海中金 满执位',"
      " '冲马(戊午)煞南', '甲不开仓财物耗散 子不问卜自惹祸殃', '天恩 民日 天巫 福德',"
      " case when n % 3 = 0 then '祭祀 祈福 嫁娶 出行 开市 纳财' else '诸事不宜' end,"
      " '灾煞 天火 月煞', case when n % 7 = 0 then '嫁娶 动土' else '动土 破土 安葬' end from d;"
      "COMMIT;";
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot create " + file);
  char* err = nullptr;
  const int rc = sqlite3_exec(db, gbk::ToUtf8(sql).c_str(), nullptr, nullptr, &err);
  const std::string msg = err ? err : "";
  sqlite3_free(err);
  sqlite3_close(db);
  if (rc != SQLITE_OK) throw std::runtime_error(msg);
  static std::optional<platform::ScopedProgramDir> programDir;
  programDir.emplace(folder.path.string());
}

void BM_LunarCodeAllDays(benchmark::State& state) {
  const int from = platform::EncodeDate(calendar::kFirstTableYear, 1, 1);
  const int to = platform::EncodeDate(calendar::kLastTableYear, 12, 31);
  for (auto _ : state) {
    long sum = 0;
    for (int day = from; day <= to; ++day) sum += calendar::LunarCode(day);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * (to - from + 1));
}
BENCHMARK(BM_LunarCodeAllDays)->Unit(benchmark::kMillisecond);

void BM_AlmanacDay(benchmark::State& state) {
  Prepare();
  almanac::AlmanacDialog dlg;
  dlg.year = "2024";
  dlg.month = "3";
  dlg.day = "5";
  for (auto _ : state) {
    const bool shown = dlg.Run();
    if (!shown) state.SkipWithError("no entry");
    benchmark::DoNotOptimize(dlg.memo);
  }
}
BENCHMARK(BM_AlmanacDay)->Unit(benchmark::kMillisecond);

void BM_AlmanacFindYear(benchmark::State& state) {
  Prepare();
  const platform::DateValue from = platform::EncodeDate(2024, 1, 1), to = platform::EncodeDate(2024, 12, 31);
  for (auto _ : state) {
    const auto days = almanac::FindDays("嫁娶", from, to);
    if (days.empty()) state.SkipWithError("no day found");
    benchmark::DoNotOptimize(days);
  }
}
BENCHMARK(BM_AlmanacFindYear)->Unit(benchmark::kMillisecond);

}  // namespace

// The almanac generator's whole run: the term calendar of 1901-2100 and the
// entry of every day written as the table source, and the two halves alone.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tools/almanac/almanac_table.h"

namespace {

almanac::NayinTable Nayin() {
  std::ifstream in(std::string(ZORVATH_BENCH_SOURCE_DIR) + "/data/Tgcode/jiazi.tsv", std::ios::binary);
  return almanac::ReadNayinTable(in);
}

almanac::PrintedTable Printed() {
  std::ifstream in(std::string(ZORVATH_BENCH_SOURCE_DIR) + "/tools/almanac/tongshu/days.tsv", std::ios::binary);
  return almanac::ReadPrintedTable(in);
}

void BM_WholeTable(benchmark::State& state) {
  const almanac::NayinTable nayin = Nayin();
  const almanac::PrintedTable printed = Printed();
  for (auto _ : state) {
    const almanac::DayCalendar calendar(almanac::kFirstYear, almanac::kLastYear);
    std::ostringstream out;
    almanac::WriteTable(out, calendar, nayin, printed);
    benchmark::DoNotOptimize(out.str().size());
  }
}
BENCHMARK(BM_WholeTable)->Unit(benchmark::kMillisecond);

void BM_TermCalendar(benchmark::State& state) {
  for (auto _ : state) {
    const almanac::DayCalendar calendar(almanac::kFirstYear, almanac::kLastYear);
    benchmark::DoNotOptimize(&calendar);
  }
}
BENCHMARK(BM_TermCalendar)->Unit(benchmark::kMillisecond);

// The entries alone, one year of days per iteration.
void BM_EntriesOfAYear(benchmark::State& state) {
  const almanac::NayinTable nayin = Nayin();
  const almanac::PrintedTable printed = Printed();
  const almanac::DayCalendar calendar(2024, 2024);
  for (auto _ : state) {
    for (int day = calendar.FirstDay(); day <= calendar.LastDay(); ++day)
      benchmark::DoNotOptimize(almanac::EntryOf(calendar, day, nayin, printed));
  }
  state.SetItemsProcessed(state.iterations() * (calendar.LastDay() - calendar.FirstDay() + 1));
}
BENCHMARK(BM_EntriesOfAYear)->Unit(benchmark::kMillisecond);

}  // namespace

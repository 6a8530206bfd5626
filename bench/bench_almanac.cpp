// The day calendar and the almanac: LunarCode over every day of its tables,
// the almanac entry of one day on the dialog's own query, and the search of
// a whole year by activity, against the almanac table of the database beside
// the benchmark (one row a day of 1901-2100).
#include <benchmark/benchmark.h>

#include "almanac/almanac.h"
#include "calendar/day_calendar.h"
#include "platform/datetime.h"

namespace {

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
  const platform::DateValue from = platform::EncodeDate(2024, 1, 1), to = platform::EncodeDate(2024, 12, 31);
  for (auto _ : state) {
    const auto days = almanac::FindDays("嫁娶", from, to);
    if (days.empty()) state.SkipWithError("no day found");
    benchmark::DoNotOptimize(days);
  }
}
BENCHMARK(BM_AlmanacFindYear)->Unit(benchmark::kMillisecond);

}  // namespace

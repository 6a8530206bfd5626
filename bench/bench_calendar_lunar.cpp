#include <benchmark/benchmark.h>

#include "calendar/lunar.h"

namespace {

// One conversion of every day of the table per iteration.
void BM_SolarToLunarWholeTable(benchmark::State& state) {
  for (auto _ : state) {
    for (int day = calendar::kFirstLunarDay; day < calendar::kEndLunarDay; ++day)
      benchmark::DoNotOptimize(calendar::SolarToLunar(day));
  }
  state.SetItemsProcessed(state.iterations() * (calendar::kEndLunarDay - calendar::kFirstLunarDay));
}
BENCHMARK(BM_SolarToLunarWholeTable)->Unit(benchmark::kMillisecond);

// Every day of the twelve ordinary months of 1901-2099, plus each year's leap month.
void BM_LunarToSolarWholeRange(benchmark::State& state) {
  long long count = 0;
  for (auto _ : state) {
    for (int y = 1901; y <= 2099; ++y) {
      for (int m = 1; m <= 12; ++m) {
        const int days = calendar::MonthDays(y, m);
        for (int d = 1; d <= days; ++d)
          benchmark::DoNotOptimize(calendar::LunarToSolar(calendar::LunarDate{y, m, d, false}));
        count += days;
        if (m == calendar::LeapMonth(y)) {
          const int leapDays = calendar::LeapMonthDays(y);
          for (int d = 1; d <= leapDays; ++d)
            benchmark::DoNotOptimize(calendar::LunarToSolar(calendar::LunarDate{y, m, d, true}));
          count += leapDays;
        }
      }
    }
  }
  state.SetItemsProcessed(count);
}
BENCHMARK(BM_LunarToSolarWholeRange)->Unit(benchmark::kMillisecond);

void BM_SolarTermOfDayOneYear(benchmark::State& state) {
  const int first = platform::EncodeDate(2024, 1, 1);
  for (auto _ : state) {
    for (int day = first; day < first + 366; ++day)
      benchmark::DoNotOptimize(calendar::SolarTermOfDay(day));
  }
  state.SetItemsProcessed(state.iterations() * 366);
}
BENCHMARK(BM_SolarTermOfDayOneYear);

}  // namespace

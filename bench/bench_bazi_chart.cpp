// The chart of one birth with its JQ lookup, and its four spirit-star lines,
// against the databases and rule files beside the benchmark.
#include <benchmark/benchmark.h>

#include "bazi/fourpillars.h"
#include "bazi/shensha.h"

namespace {

void BM_ComputeFourPillars(benchmark::State& state) {
  int day = 0;
  for (auto _ : state) {
    // A 立春 day, so the JQ lookup finds its row.
    auto chart = bazi::ComputeFourPillars(1990, 2, 4, 8 + (day++ % 8), 0, "男");
    benchmark::DoNotOptimize(chart);
  }
}
BENCHMARK(BM_ComputeFourPillars);

void BM_SpiritStarLines(benchmark::State& state) {
  const auto chart = bazi::ComputeFourPillars(1990, 2, 4, 11, 0, "女");
  for (auto _ : state) {
    for (int position = 0; position < 4; ++position) {
      auto line = bazi::SpiritStarLine(position, chart);
      benchmark::DoNotOptimize(line);
    }
  }
}
BENCHMARK(BM_SpiritStarLines);

}  // namespace

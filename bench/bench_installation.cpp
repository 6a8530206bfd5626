// The start-up check of the installation on the databases and rule files the
// build wrote beside the benchmark (run it from build/bin): every start of
// the window and every reading of the command-line tool pays it once.
#include <benchmark/benchmark.h>

#include "textdb/installation.h"

namespace {

void BM_CheckInstallation(benchmark::State& state) {
  for (auto _ : state) {
    const auto problems = textdb::CheckInstallation();
    if (!problems.empty()) state.SkipWithError("the installation beside the benchmark is damaged");
    benchmark::DoNotOptimize(problems);
  }
}
BENCHMARK(BM_CheckInstallation)->Unit(benchmark::kMillisecond);

}  // namespace

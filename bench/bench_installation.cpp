// The start-up check of the installation on the databases and rule files the
// build wrote beside the benchmark (run it from build/bin): every reading of
// the command-line tool pays the quick check once, every start of the window
// the thorough one, which weighs the databases against the manifest.
#include <benchmark/benchmark.h>

#include "textdb/installation.h"

namespace {

void BM_CheckInstallation(benchmark::State& state) {
  const auto depth = state.range(0) ? textdb::CheckDepth::Thorough : textdb::CheckDepth::Quick;
  for (auto _ : state) {
    const auto problems = textdb::CheckInstallation(std::string(), depth);
    if (!problems.empty()) state.SkipWithError("the installation beside the benchmark is damaged");
    benchmark::DoNotOptimize(problems);
  }
}
BENCHMARK(BM_CheckInstallation)->ArgName("thorough")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

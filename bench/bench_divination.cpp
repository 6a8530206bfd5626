// What each divination window does when it opens and shows a reading,
// against the databases beside the benchmark: the coin-hexagram dialog's
// query and one cast, the Zhuge report (three stroke lookups and two oracle
// lookups, each on a new connection), the fingerprint lookup, an omen page
// and the boy-or-girl chart.  Each should stay far below 50 ms.
#include <benchmark/benchmark.h>

#include "birth/report_pane.h"
#include "divination/boygirl.h"
#include "divination/fingerprint.h"
#include "divination/hexagram.h"
#include "divination/omen_pages.h"
#include "divination/zhuge.h"

namespace {

void BM_HexagramOpenAndCast(benchmark::State& state) {
  int id = 0;
  for (auto _ : state) {
    divination::HexagramDialog dialog;
    dialog.ShowGuaByID(id);
    if (dialog.code.empty()) state.SkipWithError("no row in 64gua");
    benchmark::DoNotOptimize(dialog.memo.data());
    id = (id + 1) % 64;
  }
}
BENCHMARK(BM_HexagramOpenAndCast)->Unit(benchmark::kMillisecond);

void BM_HexagramByCode(benchmark::State& state) {
  divination::HexagramDialog dialog;
  for (auto _ : state) {
    dialog.ShowGuaByCode("011111");
    benchmark::DoNotOptimize(dialog.memo.data());
  }
}
BENCHMARK(BM_HexagramByCode)->Unit(benchmark::kMillisecond);

void BM_ZhugeReport(benchmark::State& state) {
  for (auto _ : state) {
    birth::MemoryPane pane;
    divination::WriteZhugeReport("天雨人", pane);
    benchmark::DoNotOptimize(pane.lines.data());
  }
}
BENCHMARK(BM_ZhugeReport)->Unit(benchmark::kMillisecond);

void BM_Fingerprint(benchmark::State& state) {
  divination::FingerprintDialog dialog;
  dialog.code = "oxoxx";
  for (auto _ : state) {
    dialog.Run();
    if (dialog.result == divination::kZhiwenResultPrefix) state.SkipWithError("no row in zhiwen");
    benchmark::DoNotOptimize(dialog.result.data());
  }
}
BENCHMARK(BM_Fingerprint)->Unit(benchmark::kMillisecond);

void BM_OmenPages(benchmark::State& state) {
  for (auto _ : state)
    for (int page = 0; page < divination::kOmenPages; ++page) {
      auto lines = divination::OmenPageLines(page);
      benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_OmenPages)->Unit(benchmark::kMicrosecond);

void BM_BoyGirlChart(benchmark::State& state) {
  for (auto _ : state) {
    auto lines = divination::BoyGirlChartLines();
    benchmark::DoNotOptimize(lines.data());
  }
}
BENCHMARK(BM_BoyGirlChart)->Unit(benchmark::kMicrosecond);

}  // namespace

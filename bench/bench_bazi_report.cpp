// The whole eight-characters report and one single-section report of a
// birth, against the databases and rule files beside the benchmark: about
// a hundred lookups, each on a new connection, and 27 rule-file reads.
#include <benchmark/benchmark.h>

#include "birth/birth_input.h"
#include "birth/report_pane.h"
#include "bazi/report.h"
#include "platform/datetime.h"

namespace {

birth::BirthInputPanel Panel() {
  birth::BirthInputPanel p;
  p.nameA = "张";
  p.nameB = "三";
  p.xuxing = "A型";
  p.sYear = "1990";
  p.sMonth = "2";
  p.sDay = "4";  // a 立春 day: the jie-instant lookup finds its row
  p.sHour = "辰 8";
  p.fengzhong = "30";
  return p;
}

const bazi::ReportInputs kInputs{"男"};

void BM_BaziReport(benchmark::State& state) {
  const birth::BirthInputPanel panel = Panel();
  birth::BirthRecord record;
  for (auto _ : state) {
    birth::MemoryPane pane;
    bazi::RunBaziCommand(panel, record, pane, kInputs);
    benchmark::DoNotOptimize(pane.lines.data());
    if (pane.lines.size() < 150) state.SkipWithError("the report stopped early");
  }
}
BENCHMARK(BM_BaziReport)->Unit(benchmark::kMillisecond);

void BM_BoneWeightSection(benchmark::State& state) {
  const birth::BirthInputPanel panel = Panel();
  birth::BirthRecord record;
  for (auto _ : state) {
    birth::MemoryPane pane;
    bazi::WriteBirthSectionReport(bazi::kSectionBoneWeight, panel, record, pane, kInputs);
    benchmark::DoNotOptimize(pane.lines.data());
  }
}
BENCHMARK(BM_BoneWeightSection)->Unit(benchmark::kMillisecond);

}  // namespace

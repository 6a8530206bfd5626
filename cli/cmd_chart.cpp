// zorvath-cli chart: the birth record and the eight-characters chart of one
// birth, one field<TAB>value line per item.
#include "cli/bazi_chart.h"
#include "cli/birth_options.h"

namespace {

int RunChart(const cli::Args& args) {
  birth::BirthRecord record;
  const birth::Birth b = cli::CheckedBirth(args, true, record);
  const cli::BaziChart chart = cli::ChartOf(b, record, cli::SexOf(args));
  if (args.Json()) {
    cli::OutJson(chart.fields);
    return 0;
  }
  for (const auto& [field, value] : chart.lines) cli::Out(field + "\t" + value);
  return 0;
}

const cli::Registrar chart({
    .name = "chart",
    .summary = "一个生辰的八字排盘",
    .description = "像窗口一样检查出生资料，得出生辰记录与八字排盘，每项一行：项目<TAB>值。",
    .options = cli::BirthParams(false),
    .run = RunChart,
});

}  // namespace

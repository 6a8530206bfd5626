// zorvath-cli chart: the birth record and the eight-characters chart of one
// birth, one field<TAB>value line per item.
#include "bazi/chart_setup.h"
#include "cli/bazi_chart.h"
#include "cli/birth_options.h"

namespace {

int RunChart(const cli::Args& args) {
  birth::BirthRecord record;
  // CheckedBirth fills record as well as returning the birth; record has to be filled before
  // ChartOf reads it below.
  const birth::Birth b = cli::CheckedBirth(args, true, record);
  const birth::ChartSetup setup = cli::ChartSetupOf(args);
  // --compare replaces the chart entirely: the comparison lines are written, under "compare" in
  // JSON, and the function returns before any chart is built.
  if (args.Has("compare")) {
    const std::vector<std::string> lines = bazi::CompareLines(b, cli::SexOf(args), setup);
    if (args.Json()) {
      cli::OutJson(cli::Json::Object().Set("compare", cli::Json::Strings(lines)));
      return 0;
    }
    for (const std::string& line : lines) cli::Out(line);
    return 0;
  }
  // The JSON form is chart.fields as it stands; the text form writes chart.lines, one
  // field<TAB>value pair per line in their stored order.
  const cli::BaziChart chart = cli::ChartOf(b, record, cli::SexOf(args), setup);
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
    .description = "像窗口一样检查出生资料，得出生辰记录与八字排盘，每项一行：项目<TAB>值。排盘的选项同 bazi 命令\n"
                   "（luck_start、chart_time 与报告所加的每一行 note 排在其他各项之后）。--compare 改为写出对这个\n"
                   "生辰有影响的各种选法下的四柱与起运，默认的排在最前。",
    .options = cli::Joined(cli::BirthParams(false),
                           cli::Joined(cli::ChartParams(), {cli::FlagParam("compare", "比较各种选法下的四柱与起运")})),
    .run = RunChart,
});

}  // namespace

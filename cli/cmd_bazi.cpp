// zorvath-cli bazi: the full eight-characters report of a birth.
#include "bazi/report.h"
#include "cli/bazi_chart.h"
#include "cli/birth_options.h"
#include "cli/report_output.h"
#include "platform/system.h"

namespace {

int RunBazi(const cli::Args& args) {
  birth::BirthRecord checked;
  // This check fills its own record and gives the birth used for the clock and the JSON chart;
  // RunBaziCommand checks the same panel again into the second record.
  const birth::Birth b = cli::CheckedBirth(args, true, checked);
  // The clock stays fixed to --today, when given, until RunBazi returns.
  const platform::ScopedClock clock(cli::TodayOf(args, b));
  birth::BirthRecord record;
  birth::MemoryPane pane;
  const bazi::ReportInputs inputs{cli::SexOf(args), cli::ChartSetupOf(args)};
  // A false result from the report command returns exit code 1.
  if (!bazi::RunBaziCommand(cli::BirthPanelOf(args), record, pane, inputs)) return 1;
  // The chart is computed only for --json; text output passes an empty object.
  cli::WritePane(pane, args,
                 args.Json() ? cli::ChartOf(b, record, inputs.sexText, inputs.setup).fields : cli::Json::Object());
  return 0;
}

const cli::Registrar bazi({
    .name = "bazi",
    .summary = "一个生辰的八字详批全文",
    .description = "像窗口一样检查出生资料，写出八字详批，报告一行写一行。年龄算到今年（--today 可另定日期）。\n"
                   "出生资料检查不通过时写出窗口的提示，退出码为 2；报告中途停止时写出已写的各行，\n"
                   "在标准错误说明报告不完整及原因，退出码为 1。\n"
                   "排盘按输入的钟点与程序自己的方法，除非另选：--true-solar 按出生地的真太阳时，--dst 减去\n"
                   "1986-1991 年的夏令时，--jie exact 在交节时刻换月换年，--zishi late 23 点以后算作次日，\n"
                   "--luck-age months 起运写成几岁几个月。报告随后说明默认方法的结果。",
    .options = cli::Joined(cli::BirthParams(), cli::ChartParams()),
    .run = RunBazi,
});

}  // namespace

// zorvath-cli name: the name report of a birth.
#include "cli/birth_options.h"
#include "cli/report_output.h"
#include "names/name_report.h"
#include "platform/system.h"
#include "textdb/lookup.h"

namespace {

int RunName(const cli::Args& args) {
  birth::BirthRecord checked;
  const birth::Birth b = cli::CheckedBirth(args, false, checked);
  const platform::ScopedClock clock(cli::TodayOf(args, b));
  birth::BirthRecord record;
  birth::MemoryPane pane;
  bool wrote = false;
  try {
    wrote = names::RunNameCommand(cli::BirthPanelOf(args), record, pane);
  } catch (const textdb::SilentAbort& e) {
    // What was written before the report stopped is shown all the same.
    pane.stoppedBy = e.Cause();
  }
  cli::WritePane(pane, args);
  return wrote ? 0 : 1;
}

const cli::Registrar name({
    .name = "name",
    .summary = "一个生辰的姓名详批",
    .description = "像窗口一样检查出生资料，写出姓名详批，报告一行写一行（--sex、--blood、--minute 可写，不影响结果）。\n"
                   "年龄算到今年（--today 可另定日期）。查询失败时写出已写的各行，并说明报告不完整，退出码为 1。",
    .options = cli::BirthParams(),
    .run = RunName,
});

}  // namespace

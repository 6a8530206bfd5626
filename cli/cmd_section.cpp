// zorvath-cli section 0|1|9: a single-section birth report.
#include "bazi/report.h"
#include "cli/birth_options.h"
#include "cli/report_output.h"
#include "platform/system.h"

namespace {

int RunSection(const cli::Args& args) {
  birth::BirthRecord checked;
  // The birth input is checked first; its result b is what TodayOf uses below to settle the date.
  const birth::Birth b = cli::CheckedBirth(args, true, checked);
  // The clock stays fixed for the whole report, so ages in it count from that date.
  const platform::ScopedClock clock(cli::TodayOf(args, b));
  // SECTION can only be 0, 1 or 9 by its ChoiceParam.
  const int section = static_cast<int>(args.Int("SECTION"));
  birth::BirthRecord record;
  birth::MemoryPane pane;
  // A fresh record, and the panel rebuilt from the arguments, go to the writer, not the checked
  // record. A false result exits with 1.
  if (!bazi::WriteBirthSectionReport(section, cli::BirthPanelOf(args), record, pane,
                                     bazi::ReportInputs{cli::SexOf(args), cli::ChartSetupOf(args)}))
    return 1;
  // The JSON extras carry the section number.
  cli::WritePane(pane, args, cli::Json::Object().Set("section", section));
  return 0;
}

const cli::Registrar section({
    .name = "section",
    .summary = "单项报告（0 生辰信息，1 称骨算命，9 血型论命）",
    .description = "写出一份单项报告；出生资料与其他选项同 bazi 命令。",
    .positionals = {cli::ChoiceParam("SECTION", {"0", "1", "9"}, "0 生辰信息，1 加称骨算命，9 加血型论命").Required()},
    .options = cli::Joined(cli::BirthParams(), cli::ChartParams()),
    .run = RunSection,
});

}  // namespace

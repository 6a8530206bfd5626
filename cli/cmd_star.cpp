// zorvath-cli star: the constellation report of a birth.
#include "cli/birth_options.h"
#include "cli/star_pages.h"
#include "constellation/star_report.h"

namespace {

int RunStar(const cli::Args& args) {
  // The record WriteStarPage passes is ignored; the lambda captures args by reference so it can
  // rebuild the birth panel.
  return cli::WriteStarPage(args, cli::Json::Object(), [&](birth::BirthRecord&, birth::MemoryPane& pane) {
    birth::BirthRecord record;
    // RunConstellationCommand reads the panel rebuilt from the options and fills a fresh local
    // record.
    return constellation::RunConstellationCommand(cli::BirthPanelOf(args), record, pane);
  });
}

const cli::Registrar star({
    .name = "star",
    .summary = "一个生辰的星座详批",
    .description = cli::kStarBirthText,
    .options = cli::BirthParams(),
    .run = RunStar,
});

}  // namespace

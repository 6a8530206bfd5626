// zorvath-cli star-outlook: the constellation outlook page (星座运程) of a birth.
#include "cli/birth_options.h"
#include "cli/star_pages.h"
#include "constellation/star_report.h"

namespace {

int RunOutlook(const cli::Args& args) {
  // WriteStarPage supplies the record and pane. This writer adds no JSON extras and only fills the
  // pane with the outlook.
  return cli::WriteStarPage(args, cli::Json::Object(), [](birth::BirthRecord& record, birth::MemoryPane& pane) {
    return constellation::WriteConstellationOutlook(record, pane);
  });
}

const cli::Registrar starOutlook({
    .name = "star-outlook",
    .summary = "一个生辰的星座运程",
    .description = cli::kStarBirthText,
    .options = cli::BirthParams(),
    .run = RunOutlook,
});

}  // namespace

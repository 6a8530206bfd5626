// zorvath-cli boygirl: the boy-or-girl chart.
#include "cli/command.h"
#include "cli/json.h"
#include "divination/boygirl.h"

namespace {

// Fetches the chart lines once, then writes them either as the one "lines" string array of a JSON
// object or as one output line each; no path fails, so it always returns 0.
int RunBoyGirl(const cli::Args& args) {
  const std::vector<std::string> lines = divination::BoyGirlChartLines();
  if (args.Json()) {
    cli::OutJson(cli::Json::Object().Set("lines", cli::Json::Strings(lines)));
    return 0;
  }
  for (const std::string& line : lines) cli::Out(line);
  return 0;
}

const cli::Registrar boygirl({
    .name = "boygirl",
    .summary = "生男生女表",
    .description = "写出生男生女窗口的表：月份的表头，然后母亲 18 至 45 岁每岁一行。",
    .run = RunBoyGirl,
    .readsData = false,
});

}  // namespace

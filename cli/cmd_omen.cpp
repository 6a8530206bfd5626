// zorvath-cli omen PAGE: an omen page.
#include "cli/command.h"
#include "cli/json.h"
#include "divination/omen_pages.h"

namespace {

int RunOmen(const cli::Args& args) {
  // PAGE is declared with the bounds 0 to kOmenPages - 1, and the same int is used for the
  // caption, the lines and the JSON "page".
  const int page = static_cast<int>(args.Int("PAGE"));
  if (args.Json()) {
    cli::OutJson(cli::Json::Object()
                     .Set("page", page)
                     .Set("caption", divination::OmenCaption(page))
                     .Set("lines", cli::Json::Strings(divination::OmenPageLines(page))));
    return 0;
  }
  // Plain output is the caption followed by one line per page line, the same content as the JSON
  // fields.
  cli::Out(divination::OmenCaption(page));
  for (const std::string& line : divination::OmenPageLines(page)) cli::Out(line);
  return 0;
}

const cli::Registrar omen({
    .name = "omen",
    .summary = "民俗占卜的一页",
    .description = "写出民俗占卜窗口的标题与这一页的各行：0 打喷嚏，1 面热，2 心惊，3 犬吠，4 眼跳，5 耳热，6 耳鸣。",
    .positionals = {cli::IntParam("PAGE", "页", 0, divination::kOmenPages - 1, "页码").Required()},
    .run = RunOmen,
    .readsData = false,
});

}  // namespace

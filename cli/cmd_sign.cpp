// zorvath-cli sign DATE: the western zodiac sign of a solar date.
#include "calendar/sign.h"
#include "cli/command.h"
#include "cli/json.h"

namespace {

int RunSign(const cli::Args& args) {
  // The date is read once for the sign and again for the JSON echo, which FormatDate writes out.
  const std::string sign = calendar::ConstellationOf(args.Date("DATE"));
  if (args.Json()) {
    cli::OutJson(cli::Json::Object().Set("date", platform::FormatDate(args.Date("DATE"))).Set("sign", sign));
    return 0;
  }
  cli::Out(sign);
  return 0;
}

// The sign is worked out from the date alone, as readsData false records.
const cli::Registrar sign({
    .name = "sign",
    .summary = "公历日期的星座",
    .description = "写出星座名，如“摩羯座”。",
    .positionals = {cli::DateParam("DATE", "日期", "公历日期").Required()},
    .run = RunSign,
    .readsData = false,
});

}  // namespace

// zorvath-cli term FROM [TO]: the solar terms of a range of solar days.
#include "calendar/lunar.h"
#include "cli/command.h"
#include "cli/json.h"
#include "cli/shared.h"

namespace {

int RunTerm(const cli::Args& args) {
  // DatePart turns each end of the range into a day number, so the loops step one day per
  // increment. A range whose end comes before its start gives an empty array or no lines at all.
  const int from = platform::DatePart(cli::RangeFrom(args)), to = platform::DatePart(cli::RangeTo(args));
  if (args.Json()) {
    cli::Json days = cli::Json::Array();
    for (int day = from; day <= to; ++day)
      days.Add(cli::Json::Object().Set("date", platform::FormatDate(day)).Set("term", calendar::SolarTermOfDay(day)));
    cli::OutJson(days);
    return 0;
  }
  // BlockWriter gathers the lines into blocks of about 64 KiB and writes the rest when it is
  // destroyed, so a long range is converted in a few writes. readsData is false, so no
  // installation check comes before this.
  cli::BlockWriter out;
  for (int day = from; day <= to; ++day) out.Line(platform::FormatDate(day) + '\t' + calendar::SolarTermOfDay(day));
  return 0;
}

const cli::Registrar term({
    .name = "term",
    .summary = "一段公历日子的节气",
    .description = "每个公历日子一行：日期、TAB 与当天交的节气（没有则空）。",
    .positionals = {cli::DateParam("FROM", "起", "第一天").Required(), cli::DateParam("TO", "止", "最后一天，不写为起")},
    .run = RunTerm,
    .readsData = false,
    .check = cli::CheckRange,
});

}  // namespace

// zorvath-cli lunar FROM [TO]: the lunar dates of a range of solar days.
#include "calendar/lunar.h"
#include "cli/command.h"
#include "cli/json.h"
#include "cli/shared.h"

namespace {

// Each day number from FROM to TO inclusive is converted with SolarToLunar once, and the JSON and
// text forms carry the same six items; a TO before FROM gives no lines, or an empty array in JSON.
int RunLunar(const cli::Args& args) {
  const int from = platform::DatePart(cli::RangeFrom(args)), to = platform::DatePart(cli::RangeTo(args));
  if (args.Json()) {
    cli::Json days = cli::Json::Array();
    for (int day = from; day <= to; ++day) {
      const calendar::LunarDate lunar = calendar::SolarToLunar(day);
      days.Add(cli::Json::Object()
                   .Set("date", platform::FormatDate(day))
                   .Set("lunar_year", lunar.year)
                   .Set("lunar_month", lunar.month)
                   .Set("lunar_day", lunar.day)
                   .Set("leap", lunar.isLeap)
                   .Set("text", calendar::LunarDateText(lunar)));
    }
    cli::OutJson(days);
    return 0;
  }
  cli::BlockWriter out;
  for (int day = from; day <= to; ++day) {
    const calendar::LunarDate lunar = calendar::SolarToLunar(day);
    // The leap flag is written as the character '1' or '0'; LunarDateText gives the Chinese
    // spelling of the whole lunar date.
    out.Line(platform::FormatDate(day) + '\t' + std::to_string(lunar.year) + '\t' + std::to_string(lunar.month) +
             '\t' + std::to_string(lunar.day) + '\t' + (lunar.isLeap ? '1' : '0') + '\t' +
             calendar::LunarDateText(lunar));
  }
  return 0;
}

// Both ends use LunarTableDate rather than DayCalendarDate, CheckRange checks the pair, and TO may
// be left out.
const cli::Registrar lunar({
    .name = "lunar",
    .summary = "一段公历日子的农历日期",
    .description = "每个公历日子一行，以 TAB 分隔：日期、农历年、月、日、是否闰月（0/1）与农历日期的中文写法。",
    .positionals = {cli::LunarTableDate(cli::DateParam("FROM", "起", "第一天")).Required(),
                    cli::LunarTableDate(cli::DateParam("TO", "止", "最后一天，不写为起"))},
    .run = RunLunar,
    .readsData = false,
    .check = cli::CheckRange,
});

}  // namespace

// zorvath-cli solar YEAR MONTH DAY [LEAP]: the solar date of a lunar date.
#include <optional>

#include "birth/birth_input.h"
#include "calendar/lunar.h"
#include "cli/command.h"
#include "cli/json.h"

namespace {

// Builds the lunar date from the four positionals; YEAR, MONTH and DAY are already bounded by
// their IntParams.
calendar::LunarDate LunarOf(const cli::Args& args) {
  calendar::LunarDate lunar;
  lunar.year = static_cast<int>(args.Int("YEAR"));
  lunar.month = static_cast<int>(args.Int("MONTH"));
  lunar.day = static_cast<int>(args.Int("DAY"));
  // Only the word "1" marks a leap month; the default "0" gives false.
  lunar.isLeap = args.Text("LEAP") == "1";
  return lunar;
}

// A lunar date that does not exist is what the user typed wrong.
void CheckLunarDate(const cli::Args& args) {
  const calendar::LunarDate lunar = LunarOf(args);
  // A valid date passes the check silently.
  if (calendar::IsValidLunarDate(lunar)) return;
  // A notice from the birth input is preferred; only when it has none is the generic message used,
  // for example "农历2030年没有这个日期" for year 2030.
  const std::optional<std::string> notice = birth::LunarDateNotice(lunar);
  throw cli::UsageError{notice ? *notice : "农历" + std::to_string(lunar.year) + "年没有这个日期"};
}

int RunSolar(const cli::Args& args) {
  const calendar::LunarDate lunar = LunarOf(args);
  // The conversion result is written as YYYY-MM-DD, the same string for plain and JSON output.
  const std::string date = platform::FormatDate(calendar::LunarToSolar(lunar));
  if (args.Json()) {
    // The JSON echoes the lunar fields, leap as a boolean, beside the solar date.
    cli::OutJson(cli::Json::Object()
                     .Set("lunar_year", lunar.year)
                     .Set("lunar_month", lunar.month)
                     .Set("lunar_day", lunar.day)
                     .Set("leap", lunar.isLeap)
                     .Set("date", date));
    return 0;
  }
  cli::Out(date);
  return 0;
}

// Each value is bounded by its IntParam, but a date in range can still be missing from its year;
// CheckLunarDate catches that case.
const cli::Registrar solar({
    .name = "solar",
    .summary = "农历日期的公历日期",
    .description = "写出农历日期的公历日期（YYYY-MM-DD）。不存在的农历日期（没有这个月、日子超出当月天数、\n"
                   "这一年没有这个闰月）按命令行写错处理。",
    .positionals = {cli::IntParam("YEAR", "年", 1901, 2099, "农历年").Required(),
                    cli::IntParam("MONTH", "月", 1, 12, "农历月").Required(),
                    cli::IntParam("DAY", "日", 1, 30, "农历日").Required(),
                    cli::ChoiceParam("LEAP", {"0", "1"}, "1 表示闰月").Default("0")},
    .run = RunSolar,
    .readsData = false,
    .check = CheckLunarDate,
});

}  // namespace

// zorvath-cli calday FROM [TO]: a line of the day calendar per day.
#include "calendar/day_calendar.h"
#include "cli/command.h"
#include "cli/json.h"
#include "cli/shared.h"

namespace {

// FROM and TO are cut to their date parts, which are day numbers, so ++date steps one day and both
// ends are included; a TO before FROM gives no rows, and in JSON an empty array.
int RunCalday(const cli::Args& args) {
  const int from = platform::DatePart(cli::RangeFrom(args)), to = platform::DatePart(cli::RangeTo(args));
  cli::Json days = cli::Json::Array();
  cli::BlockWriter out;
  for (int date = from; date <= to; ++date) {
    // The day of the month is decoded once per date because PublicHoliday and SignOfDay take it
    // alongside the date itself.
    const int day = platform::DecodeDate(date).day;
    if (args.Json()) {
      // JSON rows are only collected here; continue skips the text line, and the whole array is
      // written once after the loop.
      days.Add(cli::Json::Object()
                   .Set("date", platform::FormatDate(date))
                   .Set("lunar_code", calendar::LunarCode(date))
                   .Set("lunar_month", calendar::LunarMonthTitle(date))
                   .Set("lunar_day", calendar::LunarDayTitle(date))
                   .Set("festival", calendar::LunarFestival(date))
                   .Set("term", calendar::SolarTermTitle(date))
                   .Set("holiday", calendar::PublicHoliday(day, date))
                   .Set("animal", calendar::YearAnimal(date))
                   .Set("sign", calendar::SignOfDay(day, date)));
      continue;
    }
    // Nine tab-separated fields in the same order as the JSON keys; an empty item leaves an empty
    // field between two tabs, so the column positions never shift.
    out.Line(platform::FormatDate(date) + '\t' + std::to_string(calendar::LunarCode(date)) + '\t' +
             calendar::LunarMonthTitle(date) + '\t' + calendar::LunarDayTitle(date) + '\t' +
             calendar::LunarFestival(date) + '\t' + calendar::SolarTermTitle(date) + '\t' +
             calendar::PublicHoliday(day, date) + '\t' + calendar::YearAnimal(date) + '\t' +
             calendar::SignOfDay(day, date));
  }
  if (args.Json()) cli::OutJson(days);
  return 0;
}

const cli::Registrar calday({
    .name = "calday",
    .summary = "1901-2050 年逐日的农历、节日、节气、假日、生肖与星座",
    .description = "每个公历日子一行，以 TAB 分隔：日期、农历代码（月×100+日，闰月为负）、农历月与日的写法、\n"
                   "农历节日、节气、公众假日、年的生肖与星座。空的项留空。",
    .positionals = {cli::DayCalendarDate(cli::DateParam("FROM", "起", "第一天")).Required(),
                    cli::DayCalendarDate(cli::DateParam("TO", "止", "最后一天，不写为起"))},
    .run = RunCalday,
    .readsData = false,
    .check = cli::CheckRange,
});

}  // namespace

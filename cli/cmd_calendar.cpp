// Lunar calendar commands: lunar dates of solar days, the solar date of a
// lunar date, and the solar terms of solar days.
#include <optional>
#include <string>
#include <vector>

#include "birth/birth_input.h"
#include "calendar/lunar.h"
#include "cli/command.h"
#include "platform/datetime.h"
#include "platform/errors.h"

namespace {

void RejectOptions(const cli::Args& args) {
  const auto unknown = args.Unknown({});
  if (!unknown.empty()) throw cli::UsageError{"unknown option --" + cli::Shown(unknown.front())};
}

int ParseDay(const std::string& text) {
  const auto date = platform::ParseDate(text);
  if (!date) throw cli::UsageError{"'" + cli::Shown(text) + "' is not a date (Y-M-D, years 1-9999)"};
  return platform::DatePart(*date);
}

// FROM [TO] as a range of whole days; TO defaults to FROM.
void ParseRange(const cli::Args& args, int& from, int& to) {
  RejectOptions(args);
  const auto& words = args.Positional();
  if (words.empty() || words.size() > 2) throw cli::UsageError{"expected FROM [TO]"};
  from = ParseDay(words[0]);
  to = words.size() == 2 ? ParseDay(words[1]) : from;
  if (to < from) throw cli::UsageError{"TO lies before FROM"};
}

int ParseNumber(const std::string& text, const char* what) {
  try {
    return platform::StrToInt(text);
  } catch (const platform::ConvertError&) {
    throw cli::UsageError{std::string(what) + " '" + cli::Shown(text) + "' is not a whole number"};
  }
}

int RunLunar(const cli::Args& args) {
  int from, to;
  ParseRange(args, from, to);
  // The whole range lies within the table, or nothing is printed.
  for (const int day : {from, to}) {
    if (day < calendar::kFirstLunarDay || day >= calendar::kEndLunarDay) {
      cli::Err("zorvath-cli lunar: 公历" + platform::FormatDate(day) +
               "超出万年历的范围，可查公历1900年1月31日至2100年12月31日。");
      return 1;
    }
  }
  cli::BlockWriter out;
  for (int day = from; day <= to; ++day) {
    const calendar::LunarDate lunar = calendar::SolarToLunar(day);
    out.Line(platform::FormatDate(day) + '\t' + std::to_string(lunar.year) + '\t' +
             std::to_string(lunar.month) + '\t' + std::to_string(lunar.day) + '\t' +
             (lunar.isLeap ? '1' : '0') + '\t' + calendar::LunarDateText(lunar));
  }
  return 0;
}

int RunSolar(const cli::Args& args) {
  RejectOptions(args);
  const auto& words = args.Positional();
  if (words.size() < 3 || words.size() > 4) throw cli::UsageError{"expected YEAR MONTH DAY [leap]"};
  calendar::LunarDate lunar;
  lunar.year = ParseNumber(words[0], "year");
  lunar.month = ParseNumber(words[1], "month");
  lunar.day = ParseNumber(words[2], "day");
  if (words.size() == 4) {
    if (words[3] == "1") {
      lunar.isLeap = true;
    } else if (words[3] != "0") {
      throw cli::UsageError{"leap must be 0 or 1, not '" + cli::Shown(words[3]) + "'"};
    }
  }
  if (!calendar::IsValidLunarDate(lunar)) {
    const std::optional<std::string> notice = birth::LunarDateNotice(lunar);
    cli::Err("zorvath-cli solar: " +
             (notice ? *notice
                     : "农历" + std::to_string(lunar.year) + "年超出万年历的范围，可查农历1901年至2099年。"));
    return 1;
  }
  cli::Out(platform::FormatDate(calendar::LunarToSolar(lunar)));
  return 0;
}

int RunTerm(const cli::Args& args) {
  int from, to;
  ParseRange(args, from, to);
  cli::BlockWriter out;
  for (int day = from; day <= to; ++day)
    out.Line(platform::FormatDate(day) + '\t' + calendar::SolarTermOfDay(day));
  return 0;
}

cli::Registrar lunarCommand({
    "lunar",
    "lunar dates of a range of solar days",
    "usage: zorvath-cli lunar FROM [TO]\n"
    "  One line per solar day from FROM to TO (dates Y-M-D, leading zeros optional):\n"
    "  date, lunar year, month, day, leap month 0/1 and the Chinese name of the\n"
    "  lunar date.  A range reaching outside 1900-01-31 .. 2100-12-31 prints\n"
    "  nothing: a message on standard error, exit 1.",
    RunLunar,
    false,  // reads no data
});

cli::Registrar solarCommand({
    "solar",
    "solar date of a lunar date",
    "usage: zorvath-cli solar YEAR MONTH DAY [leap]\n"
    "  The solar date (YYYY-MM-DD) of a lunar date of the years 1901-2099; leap is 0\n"
    "  (default) or 1 for the leap month.  A lunar date that does not exist (no\n"
    "  such month, a day beyond the month's length, a leap month the year lacks)\n"
    "  or lies outside those years prints the reason on standard error, exit 1.",
    RunSolar,
    false,  // reads no data
});

cli::Registrar termCommand({
    "term",
    "solar terms of a range of solar days",
    "usage: zorvath-cli term FROM [TO]\n"
    "  One line per solar day from FROM to TO (dates Y-M-D): the date and the solar\n"
    "  term falling on that day, or nothing.",
    RunTerm,
    false,  // reads no data
});

}  // namespace

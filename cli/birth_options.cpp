#include "cli/birth_options.h"

#include "platform/errors.h"
#include "platform/system.h"

namespace cli {

const std::vector<std::string>& BirthOptionNames() {
  static const std::vector<std::string> names = {"surname", "given", "sex",  "blood", "calendar",
                                                 "year",    "month", "day",  "hour",  "minute"};
  return names;
}

void RejectOtherOptions(const Args& args, const std::vector<std::string>& extra) {
  std::vector<std::string> known = BirthOptionNames();
  known.insert(known.end(), extra.begin(), extra.end());
  if (auto unknown = args.Unknown(known); !unknown.empty())
    throw UsageError{"unknown option --" + unknown.front()};
}

void RejectPositional(const Args& args) {
  if (!args.Positional().empty()) throw UsageError{"unexpected argument " + args.Positional().front()};
}

birth::BirthInputPanel BirthPanelOf(const Args& args) {
  birth::BirthInputPanel panel;
  panel.nameA = args.Option("surname", "");
  panel.nameB = args.Option("given", "");
  for (const std::string* name : {&panel.nameA, &panel.nameB})
    if (name->size() > 4) throw UsageError{"a surname or given name holds at most four bytes (two characters)"};
  panel.xuxing = args.Option("blood", "");
  panel.sYear = args.Option("year", "");
  panel.sMonth = args.Option("month", "");
  panel.sDay = args.Option("day", "");
  panel.sHour = args.Option("hour", "");
  const std::string calendarKind = args.Option("calendar", "solar");
  if (calendarKind != "solar" && calendarKind != "lunar")
    throw UsageError{"--calendar must be solar or lunar"};
  panel.solarCalendar = calendarKind == "solar";
  return panel;
}

std::string SexOf(const Args& args) { return args.Option("sex", "男"); }

int MinuteOf(const Args& args) {
  const auto m = args.Option("minute");
  if (!m) return 0;
  int minute = -1;
  try {
    minute = platform::StrToInt(*m);
  } catch (const platform::ConvertError&) {
  }
  if (minute < 0 || minute > 59) throw UsageError{"--minute must be a number 0-59"};
  return minute;
}

std::optional<platform::DateValue> TodayOf(const Args& args) {
  const auto today = args.Option("today");
  if (!today) return std::nullopt;
  const auto date = platform::ParseDate(*today);
  if (!date) throw UsageError{"--today must be a date YYYY-MM-DD"};
  return *date;
}

}  // namespace cli

#include "cli/birth_options.h"

#include <cstdlib>

#include "platform/gbk.h"
#include "platform/system.h"
#include "textdb/notice.h"

namespace cli {
namespace {

// The option's trimmed text when it is one of the list's items (or empty
// with `emptyAllowed`: the input checks handle that as an empty list); else
// a usage error that names the items.
std::string ListItemOf(const Args& args, const char* option, const std::vector<std::string>& items,
                       const std::string& fallback, bool emptyAllowed) {
  const std::string text = gbk::Trim(args.Option(option, fallback));
  if (text.empty() && emptyAllowed) return text;
  for (const std::string& item : items)
    if (item == text) return text;
  std::string allowed;
  for (const std::string& item : items) allowed += (allowed.empty() ? "" : ", ") + item;
  throw UsageError{std::string("--") + option + " must be one of " + allowed + ", not '" + Shown(text) + "'"};
}

// A flag: given alone, or not at all.
bool FlagOf(const Args& args, const char* option) {
  const std::optional<std::string> value = args.Option(option);
  if (value && !value->empty()) throw UsageError{std::string("--") + option + " takes no value"};
  return value.has_value();
}

// One of two words; the first is the default.
bool SecondWord(const Args& args, const char* option, const char* first, const char* second) {
  const std::string value = args.Option(option, first);
  if (value != first && value != second)
    throw UsageError{std::string("--") + option + " must be " + first + " or " + second};
  return value == second;
}

}  // namespace

const std::vector<std::string>& ChartOptionNames() {
  static const std::vector<std::string> names = {"place", "longitude", "true-solar", "dst",
                                                 "jie",   "zishi",     "luck-age"};
  return names;
}

birth::ChartSetup ChartSetupOf(const Args& args) {
  birth::ChartSetup setup;
  if (const std::optional<std::string> text = args.Option("longitude")) {
    char* end = nullptr;
    const double value = std::strtod(text->c_str(), &end);
    if (text->empty() || *end != '\0' || !(value >= -180.0 && value <= 180.0))
      throw UsageError{"--longitude must be degrees -180 to 180 (east positive), not '" + Shown(*text) + "'"};
    setup.place = birth::BirthPlace{"", value};
  }
  setup.trueSolarTime = FlagOf(args, "true-solar");
  if (setup.trueSolarTime && !setup.place) throw UsageError{"--true-solar needs --place or --longitude"};
  setup.summerTime = FlagOf(args, "dst");
  setup.jie = SecondWord(args, "jie", "table", "exact") ? birth::JieSchool::kExact : birth::JieSchool::kTable;
  setup.zishi = SecondWord(args, "zishi", "keep", "late") ? birth::ZishiSchool::kLate : birth::ZishiSchool::kKeep;
  setup.luckAge =
      SecondWord(args, "luck-age", "years", "months") ? birth::LuckAgeSchool::kMonths : birth::LuckAgeSchool::kYears;
  return setup;
}

const std::vector<std::string>& BirthOptionNames() {
  static const std::vector<std::string> names = {"surname", "given", "sex",  "blood", "calendar",
                                                 "year",    "month", "day",  "hour",  "minute"};
  return names;
}

void RejectOtherOptions(const Args& args, const std::vector<std::string>& extra) {
  std::vector<std::string> known = BirthOptionNames();
  known.insert(known.end(), extra.begin(), extra.end());
  if (auto unknown = args.Unknown(known); !unknown.empty())
    throw UsageError{"unknown option --" + Shown(unknown.front())};
}

void RejectPositional(const Args& args) {
  if (!args.Positional().empty()) throw UsageError{"unexpected argument " + Shown(args.Positional().front())};
}

birth::BirthInputPanel BirthPanelOf(const Args& args) {
  birth::BirthInputPanel panel;
  panel.nameA = args.Option("surname", "");
  panel.nameB = args.Option("given", "");
  for (const std::string* name : {&panel.nameA, &panel.nameB})
    if (name->size() > 4) throw UsageError{"a surname or given name holds at most four bytes (two characters)"};
  panel.xuxing = ListItemOf(args, "blood", birth::BloodTypeItems(), "", true);
  SexOf(args);  // refused early, also by the commands that do not read it
  panel.sYear = args.Option("year", "");
  panel.sMonth = args.Option("month", "");
  panel.sDay = args.Option("day", "");
  panel.sHour = gbk::Trim(args.Option("hour", ""));
  if (!panel.sHour.empty() && !birth::HourOfItem(panel.sHour))
    throw UsageError{"--hour must be one of the 24 items of the hour list: \"子 0\", \"丑 1\", \"丑 2\", "
                     "\"寅 3\" ... \"亥 22\", \"子 23\" (the branch, one blank, the clock hour)"};
  panel.fengzhong = args.Option("minute", "0");
  if (!birth::MinuteOfText(panel.fengzhong)) throw UsageError{"--minute must be a number 0-59"};
  const std::string calendarKind = args.Option("calendar", "solar");
  if (calendarKind != "solar" && calendarKind != "lunar")
    throw UsageError{"--calendar must be solar or lunar"};
  panel.solarCalendar = calendarKind == "solar";
  return panel;
}

std::string SexOf(const Args& args) {
  return ListItemOf(args, "sex", birth::SexItems(), "男", false);
}

std::optional<platform::DateValue> TodayOf(const Args& args) {
  const auto today = args.Option("today");
  if (!today) return std::nullopt;
  const auto date = platform::ParseDate(*today);
  if (!date) throw UsageError{"--today must be a date YYYY-MM-DD, not '" + Shown(*today) + "'"};
  // A day before the birth would give a negative age.  The birth as the
  // check reads it; a check that fails says so itself when the command runs.
  std::optional<birth::Birth> b;
  {
    textdb::RecordingNotifier quiet;
    const textdb::ScopedNotifier notices(&quiet);
    birth::BirthRecord scratch;
    try {
      b = birth::ReadBirthInput(BirthPanelOf(args), scratch, false, false);
    } catch (const std::exception&) {
    }
  }
  if (b && *date < b->SolarDay())
    throw UsageError{"--today " + platform::FormatDate(*date) + " lies before the birth (" +
                     platform::FormatDate(b->SolarDay()) + ")"};
  return *date;
}

void PrintPane(const birth::MemoryPane& pane) {
  for (const std::string& line : pane.lines) Out(line);
  if (pane.stoppedBy) throw Incomplete{*pane.stoppedBy};
}

}  // namespace cli

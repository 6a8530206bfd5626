// The almanac: the entry of a day as the almanac dialog shows it, and the
// days of a range that favour an activity.
#include <string>

#include "almanac/almanac.h"
#include "cli/command.h"
#include "platform/datetime.h"
#include "platform/gbk.h"

namespace {

// The text before the first "-", between the first and the second, and the
// rest: what the dialog's three boxes would hold.
void SplitDate(const std::string& text, std::string& y, std::string& m, std::string& d) {
  const std::size_t a = text.find('-');
  y = text.substr(0, a);
  if (a == std::string::npos) return;
  const std::size_t b = text.find('-', a + 1);
  m = text.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
  if (b != std::string::npos) d = text.substr(b + 1);
}

int RunDay(const std::string& dateText) {
  almanac::AlmanacDialog dlg;
  SplitDate(dateText, dlg.year, dlg.month, dlg.day);
  if (!dlg.Run()) {
    // A refused date has had its notice; a day that parses had no row.
    const std::string typed = gbk::Trim(dlg.year) + "-" + gbk::Trim(dlg.month) + "-" + gbk::Trim(dlg.day);
    if (platform::ParseDate(typed)) cli::Err("zorvath-cli almanac: 黄历中没有 " + cli::Shown(typed) + " 的记录");
    return 1;
  }
  cli::Out(dlg.overview);
  for (const std::string& line : dlg.memo) cli::Out(line);
  return 0;
}

platform::DateValue RangeDay(const std::string& text) {
  const auto date = platform::ParseDate(text);
  if (!date) throw cli::UsageError{"'" + cli::Shown(text) + "' is not a date (Y-M-D)"};
  return *date;
}

int RunFind(const std::string& activity, const std::vector<std::string>& words) {
  if (activity.empty() || activity.find(' ') != std::string::npos)
    throw cli::UsageError{"ACTIVITY is one name of the 宜 lists, such as 嫁娶"};
  if (words.size() != 2) throw cli::UsageError{"expected --find ACTIVITY FROM TO"};
  const platform::DateValue from = RangeDay(words[0]), to = RangeDay(words[1]);
  if (to < from) throw cli::UsageError{"TO lies before FROM"};
  const std::vector<almanac::FoundDay> days = almanac::FindDays(activity, from, to);
  cli::BlockWriter out;
  for (const almanac::FoundDay& day : days)
    out.Line(platform::FormatDate(day.date) + '\t' + day.spirit + '\t' + day.yi);
  out.Flush();
  if (days.empty()) {
    cli::Err("没有宜" + cli::Shown(activity) + "的日子");
    return 1;
  }
  return 0;
}

int RunAlmanac(const cli::Args& args) {
  const auto unknown = args.Unknown({"find"});
  if (!unknown.empty()) throw cli::UsageError{"unknown option --" + cli::Shown(unknown.front())};
  if (const auto activity = args.Option("find")) return RunFind(*activity, args.Positional());
  if (args.Positional().size() != 1) throw cli::UsageError{"expected DATE or --find ACTIVITY FROM TO"};
  return RunDay(args.Positional()[0]);
}

cli::Registrar almanacCommand({
    "almanac",
    "almanac entry of a day; days that favour an activity",
    "usage: zorvath-cli almanac DATE\n"
    "       zorvath-cli almanac --find ACTIVITY FROM TO\n"
    "  DATE is year-month-day as it would be typed into the almanac dialog\n"
    "  (2024-3-5 or 2024-03-05).  Prints the overview line and the seventeen\n"
    "  lines of the result memo.  A missing or impossible date prints the\n"
    "  dialog's message on standard error and exits with 1; so does a date\n"
    "  without an entry, with a message that the almanac holds none.\n"
    "  --find prints every day from FROM to TO whose 宜 names ACTIVITY and whose\n"
    "  忌 does not, one line each, TAB-separated: the date, the day spirit and\n"
    "  the 宜 list.  Exits with 1 when there is no such day.",
    RunAlmanac,
});

}  // namespace

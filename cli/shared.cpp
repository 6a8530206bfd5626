/*
 * Helpers several commands share: capturing a form's first notice, checking a FROM–TO day range,
 * limiting date options to the calendar tables, splitting text into lines and checking digit-only
 * values.
 */
#include "cli/shared.h"

#include "calendar/day_calendar.h"
#include "calendar/lunar.h"
#include "numbers/dialogs.h"
#include "textdb/notice.h"

namespace cli {

std::optional<std::string> NoticeOf(const std::function<void()>& form) {
  textdb::RecordingNotifier notices;
  {
    // The inner block ends the scoped notifier before the recorded notices are read.
    const textdb::ScopedNotifier scoped(&notices);
    form();
  }
  if (notices.notices.empty()) return std::nullopt;
  std::string line;
  // Line breaks are dropped, not replaced, so a notice "A\r\nB" comes back as the single line
  // "AB".
  for (char c : notices.notices.front())
    if (c != '\n' && c != '\r') line += c;
  return line;
}

void CheckRange(const Args& args) {
  if (args.Has("TO") && args.Date("TO") < args.Date("FROM"))
    throw UsageError{"止日期 " + platform::FormatDate(args.Date("TO")) + " 在起日期 " +
                     platform::FormatDate(args.Date("FROM")) + " 之前"};
}

platform::DateValue RangeFrom(const Args& args) { return args.Date("FROM"); }

platform::DateValue RangeTo(const Args& args) { return args.Has("TO") ? args.Date("TO") : args.Date("FROM"); }

Param DayCalendarDate(Param date) {
  return DateOfYears(std::move(date), calendar::kFirstTableYear, calendar::kLastTableYear, "公历 1901 年至 2050 年");
}

Param LunarTableDate(Param date) {
  return DateWithin(std::move(date), calendar::kFirstLunarDay, calendar::kEndLunarDay - 1,
                    "公历 1900-01-31 至 2100-12-31");
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    // With no further break the rest is the last line, so "a\r\nb\n" gives "a", "b" and a final
    // empty line, and an empty text gives one empty line.
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

void DigitsOnly(const std::string& text, const std::string& box) {
  // Backspace (8) and carriage return (13) are rejected whatever NumberKeyPasses says of them; an
  // empty text passes.
  for (char c : text)
    if (c == 8 || c == 13 || !numbers::NumberKeyPasses(c))
      throw UsageError{box + "只能是数字 0-9，不是" + Quoted(text)};
}

}  // namespace cli

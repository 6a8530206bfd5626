/*
 * Turns the birth panel's text boxes into a Birth and a filled BirthRecord. ReadBirthInput takes
 * the fields in a fixed order and stops at the first fault, showing its notice through
 * textdb::ShowNotice; fields taken before the fault stay written in the record. A solar entry is
 * parsed directly, and a lunar entry is checked by LunarDateNotice and converted with
 * LunarToSolar. Either way, the solar date is then converted back to a lunar date to fill the
 * record's lunar texts.
 */
#include "birth/birth_input.h"

#include "calendar/lunar.h"
#include "calendar/sign.h"
#include "platform/datetime.h"
#include "platform/errors.h"
#include "platform/gbk.h"
#include "textdb/notice.h"

namespace birth {

// Shown for dates that are well formed but lie outside the tables: all-digit solar parts that
// SolarDateNotice finds no fault in, a lunar date LunarToSolar cannot convert, or a solar date
// SolarToLunar cannot convert.
const char* const kOutOfCalendarNotice =
    "出生日期超出万年历的范围!\n"
    "万年历可查农历1901年至2099年，\n"
    "公历1900年1月31日至2100年12月31日。";

namespace {

// Stores the trimmed text in `field`, or shows `message` when nothing is left.
bool Take(const std::string& text, std::string& field, const char* message) {
  // A text of blanks only counts as empty; on failure the field keeps whatever it held before.
  std::string trimmed = gbk::Trim(text);
  if (trimmed.empty()) {
    textdb::ShowNotice(message);
    return false;
  }
  field = std::move(trimmed);
  return true;
}

// Bytes `from`..`from + count - 1` (1-based) of a text, as far as it reaches.
std::string Bytes(const std::string& text, std::size_t from, std::size_t count) {
  // Position 0 or past the end gives an empty text, and substr clips the count to what is left, so
  // Bytes("ab", 2, 5) gives "b".
  if (from == 0 || from > text.size()) return "";
  return text.substr(from - 1, count);
}

// The hour number of an hour item: its bytes 4-5, trimmed ("巳 10" gives 10).
std::string HourNumberText(const std::string& hourItem) { return gbk::Trim(Bytes(hourItem, 4, 2)); }

// A number written in decimal digits only, as a date's parts are.
std::optional<int> DecimalDigits(std::string_view text) {
  // Nine digits at most keeps value * 10 inside int; "" and "-3" give nothing, "007" gives 7.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// A month outside 1-12 or a day below 1, which neither calendar has.
std::optional<std::string> NoSuchMonthOrDay(const char* calendarName, int month, int day) {
  // The month is checked first, so month 13 with day 0 reports only the month; the upper bound of
  // the day depends on the year and is left to the callers.
  if (month < 1 || month > 12) return std::string(calendarName) + "没有" + std::to_string(month) + "月!";
  if (day < 1) return std::string(calendarName) + "没有" + std::to_string(day) + "日!";
  return std::nullopt;
}

// The solar date of the panel's solar input.  A date that does not exist
// but is written in numbers gets the notice that says why; other text is the
// platform's conversion error.
std::optional<platform::DateValue> SolarInputDate(const BirthRecord& record) {
  // When ParseDate fails and all three parts are digits, the date does not exist; for example,
  // 2023-2-30 gives "公历2023年2月只有28天!".
  if (const std::optional<platform::DateValue> date = platform::ParseDate(record.SolarDate)) return date;
  const std::optional<int> y = DecimalDigits(record.BirthYear), m = DecimalDigits(record.BirthMonth),
                           d = DecimalDigits(record.BirthDay);
  // A part with a non-digit is handed to StrToDate, so the caller sees the platform's conversion
  // error instead of a notice.
  if (!y || !m || !d) return platform::StrToDate(record.SolarDate);  // throws
  const std::optional<std::string> notice = SolarDateNotice(*y, *m, *d);
  // All-digit parts with no month, day or day-count fault, such as year 0, fall back to the
  // out-of-calendar notice.
  textdb::ShowNotice(notice ? *notice : std::string(kOutOfCalendarNotice));
  return std::nullopt;
}

// The solar date of the panel's lunar input (an ordinary month, never a leap
// month), or the notice that says why there is none.
std::optional<platform::DateValue> LunarInputDate(const BirthRecord& record) {
  calendar::LunarDate lunar;
  lunar.year = platform::StrToInt(record.BirthYear);
  lunar.month = platform::StrToInt(record.BirthMonth);
  lunar.day = platform::StrToInt(record.BirthDay);
  lunar.isLeap = false;
  // LunarDateNotice checks day counts only for years inside the table; other years pass it and are
  // caught by the NoSolarDate test below.
  if (const std::optional<std::string> notice = LunarDateNotice(lunar)) {
    textdb::ShowNotice(*notice);
    return std::nullopt;
  }
  const platform::DateValue solar = calendar::LunarToSolar(lunar);
  if (solar == calendar::NoSolarDate()) {  // a year outside the table
    textdb::ShowNotice(kOutOfCalendarNotice);
    return std::nullopt;
  }
  return solar;
}

}  // namespace

const std::vector<std::string>& HourItems() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> list;
    // (h + 1) / 2 % 12 maps clock hours onto the twelve branches: 0 and 23 give branch 0, 1 and 2
    // give 1, and 10 gives 5. Each item's index is its clock hour, which HourOfItem relies on.
    for (int h = 0; h < 24; ++h) list.push_back(calendar::BranchName((h + 1) / 2 % 12) + " " + std::to_string(h));
    return list;
  }();
  return items;
}

const std::vector<std::string>& SexItems() {
  static const std::vector<std::string> items = {"男", "女"};
  return items;
}

const std::vector<std::string>& BloodTypeItems() {
  static const std::vector<std::string> items = {"A型", "B型", "O型", "AB型"};
  return items;
}

// Only an exact item matches: "辰 8" gives 8, while "辰8" or "辰 08" give nothing.
std::optional<int> HourOfItem(std::string_view item) {
  const std::vector<std::string>& items = HourItems();
  for (std::size_t h = 0; h < items.size(); ++h)
    if (items[h] == item) return static_cast<int>(h);
  return std::nullopt;
}

std::optional<int> MinuteOfText(std::string_view text) {
  // Blanks around the digits are trimmed, so " 30 " gives 30; "60", "" and "-1" give nothing.
  const std::optional<int> minute = DecimalDigits(gbk::TrimmedView(text));
  if (minute && *minute <= 59) return minute;
  return std::nullopt;
}

std::optional<std::string> LunarDateNotice(const calendar::LunarDate& date) {
  if (auto notice = NoSuchMonthOrDay("农历", date.month, date.day)) return notice;
  // Only years strictly between kFirstLunarYear and kLastLunarYear get the leap-month and
  // day-count checks; other years get no notice here.
  if (date.year < calendar::kFirstLunarYear + 1 || date.year > calendar::kLastLunarYear - 1) return std::nullopt;
  const std::string year = "农历" + std::to_string(date.year) + "年";
  const std::string month = std::to_string(date.month) + "月";
  // A leap flag on a month other than the year's leap month is refused before any day count is
  // read.
  if (date.isLeap && calendar::LeapMonth(date.year) != date.month) return year + "没有闰" + month + "!";
  const int days = date.isLeap ? calendar::LeapMonthDays(date.year) : calendar::MonthDays(date.year, date.month);
  // Day 30 in a 29-day month gives "农历…年…月只有29天!", with "闰" before the month for a leap month.
  if (date.day > days) return year + (date.isLeap ? "闰" : "") + month + "只有" + std::to_string(days) + "天!";
  return std::nullopt;
}

std::optional<std::string> SolarDateNotice(int year, int month, int day) {
  if (auto notice = NoSuchMonthOrDay("公历", month, day)) return notice;
  // Years outside 1-9999 get no notice here, so DaysInMonth is only called inside that range.
  if (year < 1 || year > 9999) return std::nullopt;
  const int days = platform::DaysInMonth(year, month);
  if (day > days)
    return "公历" + std::to_string(year) + "年" + std::to_string(month) + "月只有" + std::to_string(days) + "天!";
  return std::nullopt;
}

platform::DateValue Birth::SolarDay() const { return platform::EncodeDate(solar.year, solar.month, solar.day); }

std::optional<Birth> ReadBirthInput(const BirthInputPanel& panel, BirthRecord& record,
                                    bool withBloodType, bool withLunarNumbers) {
  // Each Take stops at the first empty box; the boxes taken before it stay stored in the record.
  if (!Take(panel.nameA, record.Surname, kNoSurnameNotice)) return std::nullopt;
  if (!Take(panel.nameB, record.GivenName, kNoGivenNameNotice)) return std::nullopt;
  if (withBloodType && !Take(panel.xuxing, record.BloodType, kNoBloodTypeNotice)) return std::nullopt;
  if (!Take(panel.sYear, record.BirthYear, kNoYearNotice)) return std::nullopt;
  if (!Take(panel.sMonth, record.BirthMonth, kNoMonthNotice)) return std::nullopt;
  if (!Take(panel.sDay, record.BirthDay, kNoDayNotice)) return std::nullopt;

  Birth birth;
  std::string hourItem;
  if (!Take(panel.sHour, hourItem, kNoHourNotice)) return std::nullopt;
  // The hour box is editable: only an item of the list names a double hour
  // and a clock hour that agree.
  const std::optional<int> hour = HourOfItem(hourItem);
  if (!hour) {
    textdb::ShowNotice(kBadHourNotice);
    return std::nullopt;
  }
  // HourItem is stored only once it matches a list item.
  record.HourItem = hourItem;
  birth.hour = *hour;
  // The minute is read only with lunar numbers; otherwise birth.minute keeps its default.
  if (withLunarNumbers) {
    const std::optional<int> minute = MinuteOfText(panel.fengzhong);
    if (!minute) {
      textdb::ShowNotice(kBadMinuteNotice);
      return std::nullopt;
    }
    birth.minute = *minute;
  }

  std::optional<platform::DateValue> date;
  if (panel.solarCalendar) {
    // The record holds the parts as typed, so 1990, 2 and 4 give "1990-2-4".
    record.SolarDate = record.BirthYear + "-" + record.BirthMonth + "-" + record.BirthDay;
    date = SolarInputDate(record);
    if (!date) return std::nullopt;
  } else {
    date = LunarInputDate(record);
    if (!date) return std::nullopt;
    // For lunar input, the record's year, month and day are replaced by slices of the formatted
    // solar date, so the record holds solar parts whichever calendar was entered.
    record.SolarDate = platform::FormatDate(*date);
    record.BirthYear = record.SolarDate.substr(0, 4);
    record.BirthMonth = record.SolarDate.substr(5, 2);
    record.BirthDay = record.SolarDate.substr(8, 2);
  }

  birth.solar = platform::DecodeDate(*date);
  birth.lunar = calendar::SolarToLunar(*date);
  // Even a valid solar date may lie outside the lunar year table.
  if (birth.lunar.IsNothing()) {  // outside the lunar year table
    textdb::ShowNotice(kOutOfCalendarNotice);
    return std::nullopt;
  }

  const calendar::LunarDate& lunar = birth.lunar;
  const std::string yearName = calendar::CyclicYearName(lunar.year - 1864);
  record.LunarText = yearName + calendar::LunarMonthName(lunar.month, lunar.isLeap) +
                     calendar::LunarDayName(lunar.day);
  // Bytes gives an empty text if the trimmed year name is shorter than six bytes.
  record.ZodiacAnimal = Bytes(gbk::Trim(yearName), 6, 2);
  record.Constellation = calendar::ConstellationOf(*date);
  // The hour number is taken from bytes 4-5 of the item: "巳 10" gives "10" and "子 0" gives "0".
  if (withLunarNumbers) {
    record.LunarYear = std::to_string(lunar.year);
    record.LunarMonth = std::to_string(lunar.month);
    record.LunarDay = std::to_string(lunar.day);
    record.HourNumber = HourNumberText(record.HourItem);
  }
  return birth;
}

void RewindReport(ReportPane& pane) {
  // The first line is removed and inserted again unchanged before the scroll; an empty pane is
  // only scrolled.
  if (pane.LineCount() > 0) {
    const std::string first = pane.Line(0);
    pane.Delete(0);
    pane.Insert(0, first);
  }
  pane.ScrollToTop();
}

}  // namespace birth

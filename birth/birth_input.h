// The birth record and the shared first and last steps of the three main
// report commands (eight characters, name, constellation): check the input
// panel and derive the record; bring the report pane back to its top.
//
// The input is parsed once, here.  The record keeps the birth as the texts
// the reports print; Birth holds the same birth as dates and numbers, and
// the readings compute with that.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "birth/report_pane.h"
#include "calendar/lunar.h"
#include "platform/datetime.h"

namespace birth {

// The one set of birth values the reports read; all GBK, empty = not set.
struct BirthRecord {
  std::string Surname, GivenName, BloodType;
  std::string BirthYear, BirthMonth, BirthDay, HourItem;
  std::string SolarDate, LunarText, Constellation, ZodiacAnimal;
  std::string LunarYear, LunarMonth, LunarDay, HourNumber;
};

// The texts of the input panel's controls as the command finds them.
struct BirthInputPanel {
  std::string nameA, nameB;  // surname and given name boxes
  std::string xuxing;        // blood type list
  std::string sYear, sMonth, sDay, sHour;
  std::string fengzhong;      // minute list
  bool solarCalendar = true;  // the first item of ComDate is selected
};

// The items of the sex list and of the blood-type list, in the lists' order.
const std::vector<std::string>& SexItems();
const std::vector<std::string>& BloodTypeItems();

// The 24 items of the hour list: the branch of the double hour, one blank,
// the clock hour ("子 0", "丑 1", "丑 2", ... "亥 22", "子 23").  23 o'clock
// already belongs to the next day's 子 hour.
const std::vector<std::string>& HourItems();
// The clock hour of an hour item; nothing for any other text ("巳10",
// "午 99", "子 05").  The item is read whole: its branch and its hour agree.
std::optional<int> HourOfItem(std::string_view item);
// The minute of the minute list's text: a number 0-59.
std::optional<int> MinuteOfText(std::string_view text);

// The notices of the input checks, in the order the checks run (title 提示).
// The minute is checked only for the readings of the birth moment.
inline constexpr const char* kNoSurnameNotice = "姓不能为空!";
// An empty given name is named as such, not reported as a missing surname.
inline constexpr const char* kNoGivenNameNotice = "名不能为空!";
inline constexpr const char* kNoBloodTypeNotice = "血型不能为空!";
inline constexpr const char* kNoYearNotice = "请选择出生年!";
inline constexpr const char* kNoMonthNotice = "请选择出生月!";
inline constexpr const char* kNoDayNotice = "请选择出生日!";
inline constexpr const char* kNoHourNotice = "请选择出生小时!";     // the hour box is empty
inline constexpr const char* kBadHourNotice = "请选择出生时辰!";    // not an item of the hour list
inline constexpr const char* kBadMinuteNotice = "请选择出生分钟!";  // empty, or not a minute 0-59

// The notice for a birth date the calendar cannot place: a lunar year
// outside 1901-2099, or a solar date outside 1900-01-31 ... 2100-12-31.  It
// is broken into short lines so that no date is split where the box wraps.
extern const char* const kOutOfCalendarNotice;

// What is wrong with a date that does not exist, as the notice says it: a
// month outside 1-12, a day below 1, a day beyond the month's length ("农历
// 1990年1月只有29天!"), a leap month the lunar year does not have.  Nothing
// for a date that exists, and for a year outside the calendar (that is
// kOutOfCalendarNotice).
std::optional<std::string> LunarDateNotice(const calendar::LunarDate& date);
std::optional<std::string> SolarDateNotice(int year, int month, int day);

// The birth a successful check has read, as values.
struct Birth {
  platform::Ymd solar;        // the solar birth date
  calendar::LunarDate lunar;  // its lunar date, within the calendar's table
  int hour = 0;               // the clock hour of the hour item, 0-23
  int minute = 0;             // 0-59; read only for the readings of the moment

  platform::DateValue SolarDay() const;
};

// Checks the panel and fills the record.  Returns nothing when a check
// failed: its notice has been shown and the fields of the earlier checks are
// stored.  The checks, in order: surname, given name, blood type (with
// `withBloodType`), year, month, day, hour (empty, then not an item of the
// hour list), minute (with `withLunarNumbers`); then the date: a date that
// does not exist or lies outside the calendar gets its notice.
//
// `withLunarNumbers` marks the readings of the birth moment (the eight
// characters and the single sections): they read the minute, and the lunar
// numbers and the hour number are stored in the record.
//
// Year, month or day text that is no integer throws platform::ConvertError
// (in the solar path platform::DateError); the main window shows such an
// error in its error box.
std::optional<Birth> ReadBirthInput(const BirthInputPanel& panel, BirthRecord& record,
                                    bool withBloodType, bool withLunarNumbers);

// Shows the beginning of the report: line 0 is deleted and inserted again,
// which leaves the text unchanged and brings the view to the top.
void RewindReport(ReportPane& pane);

// The frame of a report command: check, write, show the pane, rewind.  The
// writer, write(record, birth, pane), runs only after a successful check.
template <typename Writer>
bool RunReportCommand(const BirthInputPanel& panel, BirthRecord& record, ReportPane& pane,
                      bool withBloodAndLunar, Writer&& write) {
  const std::optional<Birth> birth = ReadBirthInput(panel, record, withBloodAndLunar, withBloodAndLunar);
  if (!birth) return false;
  write(record, *birth, pane);
  pane.ShowPane();
  RewindReport(pane);
  return true;
}

}  // namespace birth

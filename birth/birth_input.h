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
  bool solarCalendar = true;  // the first item of ComDate is selected
};

// The notice shown (title 提示) for a birth date the calendar cannot place:
// a lunar year outside 1901-2099, a lunar day the month does not have, or a
// solar date outside 1900-01-31 … 2100-12-31.
extern const char* const kOutOfCalendarNotice;

// The birth a successful check has read, as values.
struct Birth {
  platform::Ymd solar;        // the solar birth date
  calendar::LunarDate lunar;  // its lunar date, within the calendar's table
  // The clock hour of the hour item (its bytes 4-5), when they are a number
  // 0-23; a report that needs the hour stops without it.
  std::optional<int> hour;

  platform::DateValue SolarDay() const;
};

// Checks the panel and fills the record.  Returns nothing when a check
// failed: its notice has been shown and the fields of the earlier checks are
// stored.  Text that is no integer in the lunar path, or a solar date that
// names no existing day, throws (platform::ConvertError /
// platform::DateError); the main window shows such an error in its error box.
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

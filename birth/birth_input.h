// The birth record and the shared first and last steps of the three main
// report commands (eight characters, name, constellation): check the input
// panel and derive the record; bring the report pane back to its top.
#pragma once

#include <string>

#include "birth/report_pane.h"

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

// Checks the panel and fills the record.  Returns false when a check failed:
// its notice has been shown and the fields of the earlier checks are stored.
// Text that is no integer in the lunar path, or a solar date that names no
// existing day, throws (platform::ConvertError / platform::DateError); the
// main window shows such an error in its error box.
bool ReadBirthInput(const BirthInputPanel& panel, BirthRecord& record, bool withBloodType,
                    bool withLunarNumbers);

// Shows the beginning of the report: line 0 is deleted and inserted again,
// which leaves the text unchanged and brings the view to the top.
void RewindReport(ReportPane& pane);

// The frame of a report command: check, write, show the pane, rewind.  The
// writer runs only after a successful check.
template <typename Writer>
bool RunReportCommand(const BirthInputPanel& panel, BirthRecord& record, ReportPane& pane,
                      bool withBloodAndLunar, Writer&& write) {
  if (!ReadBirthInput(panel, record, withBloodAndLunar, withBloodAndLunar)) return false;
  write(record, pane);
  pane.ShowPane();
  RewindReport(pane);
  return true;
}

}  // namespace birth

// The constellation report, the outlook page "星座运程" and the six topic
// pages, written into the report pane from the birth record.
#pragma once

#include <string>

#include "birth/birth_input.h"
#include "birth/report_pane.h"

namespace constellation {

// The separator of the constellation report: 70 hyphens.
extern const char* const kStarSeparator;
// The closing line of the report.
extern const char* const kStarClosing;

// The reading of the current year for a sign: the year's cyclic name and
// stem element, the tone of that element, the nature of the sign's element
// group and how the two meet.  Empty for a text that is no sign name.
std::string YearOutlookText(const std::string& sign, int year);

// Replaces the pane's content with the report.  A failing topic query ends
// it silently (textdb::SilentAbort), keeping the lines written so far.
void WriteConstellationReport(const birth::BirthRecord& record, const birth::Birth& birth,
                              birth::ReportPane& pane);

// The command "星座算命" / "星座详批": the birth prologue, the report, the pane
// made visible, the rewind.  False when a check failed (its notice shown).
bool RunConstellationCommand(const birth::BirthInputPanel& panel, birth::BirthRecord& record,
                             birth::ReportPane& pane);

// "星座运程": nothing when Surname, GivenName or Constellation is empty.
// Returns whether it wrote.
bool WriteConstellationOutlook(const birth::BirthRecord& record, birth::ReportPane& pane);

// The topic command of a kind (0-4, 6): nothing when Surname, GivenName or
// Constellation is empty.  情商解析 and 身体保健 rewind the pane afterwards.
// A failing query ends it silently after the first three lines.  Returns
// whether it wrote.
bool RunTopicCommand(int kind, const birth::BirthRecord& record, birth::ReportPane& pane);

}  // namespace constellation

// The name report (姓名详批) and the three-talent reading (三才吉凶), written
// into the report pane from the birth record.
#pragma once

#include <string>

#include "birth/birth_input.h"
#include "birth/report_pane.h"

namespace textdb {
class Query;
}

namespace names {

// The separator line of the name report: 65 hyphens.
extern const char* const kNameSeparator;
// The closing line of the name report.
extern const char* const kNameClosing;

// Replaces the pane's content with the name report of the record's names.
// A failing stroke, grade or number lookup ends it silently
// (textdb::SilentAbort) after the lines already written; a failing
// three-talent paragraph lookup raises its database error.
void WriteNameReport(const birth::BirthRecord& record, const birth::Birth& birth, birth::ReportPane& pane);

// The command "姓名算命" / "姓名详批": the birth prologue, the report, the pane
// made visible, the rewind.  False when a check failed (its notice shown).
// A silent stop or error of the report leaves the command before the pane is
// shown.
bool RunNameCommand(const birth::BirthInputPanel& panel, birth::BirthRecord& record, birth::ReportPane& pane);

// The statement of the three-talent paragraph of the name report (table
// sancai2009 of the main text database); the key stands between fixed
// quotes.
std::string ThreeTalentParagraphStatement(const std::string& key);

// "三才吉凶": nothing when Surname or GivenName is empty.  Otherwise the
// key of the record's names and its reading, read on `query` (the main
// window's query on the main text database), replace the pane's content.
// A failing lookup stops silently before the pane is touched.  The pane is
// neither shown nor rewound.  Returns whether it wrote.
bool WriteThreeTalentReading(const birth::BirthRecord& record, textdb::Query& query, birth::ReportPane& pane);

}  // namespace names

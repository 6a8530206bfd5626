// What a report command does with the report pane it filled: prints its
// lines; with --json writes them as a JSON document; with --pdf FILE prints
// the pane into a PDF file as the window's print link lays it out (letter
// paper, 12.7 mm margins, the pane's font).
#pragma once

#include "birth/report_pane.h"
#include "cli/command.h"
#include "cli/json.h"

namespace cli {

// The option every report command accepts.
Param PdfParam();

// The pane's lines on standard output, or, with --pdf FILE, in FILE only.
// With --json the document is `fields` followed by "complete" (false for a
// report that stopped early) and "lines", the pane's lines.  A file that
// cannot be written is a WriteFailed naming it.  A report that stopped
// early throws Incomplete after its lines.
void WritePane(const birth::MemoryPane& pane, const Args& args, Json fields = Json::Object());

}  // namespace cli

// What a report command does with the report pane it filled: prints its
// lines, or with --pdf FILE prints the pane into a PDF file as the window's
// print link lays it out (letter paper, 12.7 mm margins, the pane's font).
#pragma once

#include "birth/report_pane.h"
#include "cli/command.h"

namespace cli {

// The option every report command accepts.
inline constexpr const char* kPdfOption = "pdf";
// Its lines for the commands' help.
extern const char* const kPdfUsage;

// The pane's lines on standard output, or, with --pdf FILE, in FILE only.
// A missing file name is a UsageError; a file that cannot be written throws
// an error naming it.
void WritePane(const birth::MemoryPane& pane, const Args& args);

}  // namespace cli

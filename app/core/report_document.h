// The report pane as the system's one document: load a text file into it,
// and the page settings of its print link.
#pragma once

#include <string>
#include <vector>

#include "birth/report_pane.h"
#include "print/print_link.h"

namespace app {

// The lines of a GBK text file's content: split at CR LF, LF or CR; a line
// break at the very end closes the last line and starts no new one.
std::vector<std::string> TextFileLines(const std::string& content);

// Replaces the pane's text with the lines of the file at `path` (a file name
// in the system's own encoding).  Any failure (the file
// cannot be read) clears the pane and returns false; nothing is shown.  The
// pane's visibility is left as it is.
bool LoadReportFile(const std::string& path, birth::ReportPane& pane);

// The print link of the report pane (print/print_link.h).
using PrintLink = print::PrintLink;

}  // namespace app

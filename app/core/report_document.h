// The report pane as the system's one document: load a text file into it,
// and the page settings of its print link.
#pragma once

#include <string>
#include <vector>

#include "birth/report_pane.h"

namespace app {

// The lines of a GBK text file's content: split at CR LF, LF or CR; a line
// break at the very end closes the last line and starts no new one.
std::vector<std::string> TextFileLines(const std::string& content);

// Replaces the pane's text with the lines of the file at `path` (a file name
// in the system's own encoding).  Any failure (the file
// cannot be read) clears the pane and returns false; nothing is shown.  The
// pane's visibility is left as it is.
bool LoadReportFile(const std::string& path, birth::ReportPane& pane);

// The print link of the report pane: its page and its font, which follows
// the pane's font.
struct PrintLink {
  double paperWidthMm = 215.9;  // letter
  double paperHeightMm = 279.4;
  double marginLeftMm = 12.7, marginTopMm = 12.7, marginRightMm = 12.7, marginBottomMm = 12.7;
  double headerMm = 6.35, footerMm = 6.35;
  bool landscape = false;  // the paper turned on its side
  std::string fontName = "宋体";
  int fontPoints = 9;
};

}  // namespace app

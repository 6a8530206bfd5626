// The print link of the report pane: the page and the font a report is
// printed with.  The window keeps one for its run (the page setup changes
// it, the pane's font size follows into it); the command-line tool prints
// with the one every run starts with.
#pragma once

#include <string>

namespace print {

struct PrintLink {
  double paperWidthMm = 215.9;  // letter
  double paperHeightMm = 279.4;
  double marginLeftMm = 12.7, marginTopMm = 12.7, marginRightMm = 12.7, marginBottomMm = 12.7;
  double headerMm = 6.35, footerMm = 6.35;
  bool landscape = false;  // the paper turned on its side
  std::string fontName = "宋体";
  int fontPoints = 9;
};

}  // namespace print

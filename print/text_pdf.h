// A text printed into a PDF file, for callers without Qt: the command-line
// tool writes a report this way.  The printing runs on Qt's offscreen
// platform, so no display is needed.
#pragma once

#include <string>
#include <vector>

#include "print/print_link.h"

namespace print {

// Prints the GBK lines into the PDF file at `path` (a name in the system's
// own encoding) on the link's page, in the Song face (the link's font) at the link's point size.  The
// file is written whole or not at all (platform/files.h).  False when it
// cannot be written, with the reason (GBK) in `why` when given.
bool WriteTextPdf(const std::vector<std::string>& lines, const std::string& path, const PrintLink& link,
                  std::string* why = nullptr);

}  // namespace print

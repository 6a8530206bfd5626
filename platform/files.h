// Writing a file the user asked for.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Writes `content` to the file at `path` (a name in the system's own
// encoding), replacing any file of that name.  The bytes go to a new file
// beside it first, which then takes the name, so the file is written whole
// or not at all: a failure never leaves a cut-short file behind, and an
// earlier file of that name stays as it was.  A name that is a device or a
// pipe is written into directly.  Returns false on failure.
bool WriteFileWhole(const std::string& path, std::string_view content);

}  // namespace platform

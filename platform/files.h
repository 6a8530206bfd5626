// Writing a file the user asked for: a saved reading, a printed PDF, a
// calendar file.  Every file the program writes goes through here.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Writes `content` to the file at `path` (a name in the system's own
// encoding), replacing any file of that name.  The bytes go to a new file
// beside it first, which then takes the name, so the file is written whole
// or not at all: a failure (a full disk, a file-size limit, a folder that
// cannot be written) never leaves a cut-short file behind, an earlier file
// of that name stays as it was, and two writers at once each leave a whole
// file.  A file replaced keeps its permissions; a name that is a symbolic
// link writes the file it points to; a device or a pipe of that name
// (/dev/stdout) is written into, never replaced.  Returns false on failure,
// with the system's error number in `error` when given.
bool WriteFileWhole(const std::string& path, std::string_view content, int* error = nullptr);

// Why a write failed, in Chinese (GBK), from the error number of
// WriteFileWhole: 文件夹不存在, 磁盘已满 ...
std::string WriteErrorText(int error);

// `name` ending in `extension` (".txt", ".pdf"): kept as it is when it ends
// in it already (letters in either case), else with the extension added.
std::string WithExtension(const std::string& name, std::string_view extension);

// True when a file, a folder or anything else of that name exists (a
// dangling link counts).
bool NameTaken(const std::string& path);

}  // namespace platform

// The installation's manifest: the size and the SHA-256 digest of each of
// the four databases and the seven rule files as the build wrote them, in
// the file manifest.sha256 beside the program.  One line per file:
//
//   <64 hexadecimal digits>  <size in bytes>  <name under the program's folder>
//
// Lines starting with '#' are comments.  A file whose bytes no longer give
// its recorded digest was changed after the installation (a damaged disk, a
// copy cut short, an edit) and its readings cannot be trusted: the start-up
// check names it (textdb/installation.h) and the spirit-star rules refuse a
// changed rule file each time they read one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace textdb {

inline constexpr const char* kManifestName = "manifest.sha256";

struct ManifestEntry {
  std::string name;  // "VelFile.dll", "shensha/rizhu.txt"
  std::uint64_t size = 0;
  std::string sha256;  // lower-case hexadecimal
};

// The manifest in `folder` (ending in '/' or not).  Nothing when it is
// missing or cannot be read; a line that is not of the form above makes the
// whole manifest unreadable as well (`malformed` says so when given).
std::optional<std::vector<ManifestEntry>> ReadManifest(const std::string& folder, bool* malformed = nullptr);

// The entry of `name`, or nullptr.
const ManifestEntry* FindEntry(const std::vector<ManifestEntry>& manifest, std::string_view name);

// Whether `bytes` are the file the entry records.
bool Matches(const ManifestEntry& entry, std::string_view bytes);

// The manifest's text for these entries (the build writes the same).
std::string ManifestText(const std::vector<ManifestEntry>& entries);

// Why a rule file read by a reading cannot be used, or nothing: its bytes
// differ from the manifest in the program's folder.  A folder without a
// manifest passes here (the start-up check names a missing manifest).
std::optional<std::string> RuleFileMismatch(const std::string& ruleName, std::string_view bytes);

}  // namespace textdb

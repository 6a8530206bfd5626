/*
 * Parses, queries, compares and writes the manifest, and checks rule files against the one in the
 * program's folder. ReadManifest turns lines into entries, and FindEntry and Matches test bytes
 * against one entry. ManifestText writes the lines that ReadManifest reads back. RuleFileMismatch
 * uses a copy that ProgramManifest rereads only when the file's stat stamp changes.
 */
#include "textdb/manifest.h"

#include <sys/stat.h>

#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/sha256.h"
#include "platform/system.h"

namespace textdb {
namespace {

bool IsDigest(std::string_view s) {
  // Only lower-case hexadecimal passes, so an upper-case digest makes the whole manifest
  // malformed.
  if (s.size() != 64) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c)) && !(c >= 'a' && c <= 'f')) return false;
  return true;
}

}  // namespace

std::optional<std::vector<ManifestEntry>> ReadManifest(const std::string& folder, bool* malformed) {
  if (malformed) *malformed = false;
  std::string path = folder;
  // Both "app" and "app/" give app/manifest.sha256, and an empty folder leaves the bare name.
  if (!path.empty() && path.back() != '/') path += '/';
  path += kManifestName;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<ManifestEntry> entries;
  std::string line;
  while (std::getline(in, line)) {
    // Drops a carriage return so that CRLF line ends parse the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string digest, size, name, extra;
    ManifestEntry e;
    // A line is valid only with exactly three fields, a proper digest, and a size that from_chars
    // consumes whole, so "12x" or a fourth field fails it.
    const bool ok = static_cast<bool>(fields >> digest >> size >> name) && !(fields >> extra) && IsDigest(digest) &&
                    std::from_chars(size.data(), size.data() + size.size(), e.size).ptr == size.data() + size.size();
    if (!ok) {
      if (malformed) *malformed = true;
      return std::nullopt;
    }
    e.name = std::move(name);
    e.sha256 = std::move(digest);
    entries.push_back(std::move(e));
  }
  if (in.bad()) return std::nullopt;
  return entries;
}

const ManifestEntry* FindEntry(const std::vector<ManifestEntry>& manifest, std::string_view name) {
  for (const ManifestEntry& e : manifest)
    if (e.name == name) return &e;
  return nullptr;
}

bool Matches(const ManifestEntry& entry, std::string_view bytes) {
  // Compares the size first, so a file of the wrong length is never hashed.
  return bytes.size() == entry.size && platform::Sha256Hex(bytes) == entry.sha256;
}

std::string ManifestText(const std::vector<ManifestEntry>& entries) {
  std::string text = "# SHA-256, size in bytes and name of each file of the installation\n";
  for (const ManifestEntry& e : entries) text += e.sha256 + "  " + std::to_string(e.size) + "  " + e.name + "\n";
  return text;
}

namespace {

// The manifest of the program's folder, read again only when its file
// changes: a report reads the rule files 27 times, and the digests of their
// bytes are what must be computed each time, not the manifest.
const std::optional<std::vector<ManifestEntry>>& ProgramManifest() {
  struct Cached {
    std::string folder;
    struct stat stamp {};
    bool read = false;
    std::optional<std::vector<ManifestEntry>> entries;
  };
  static Cached cache;
  const std::string folder = platform::ExecutableDir();
  struct stat now {};
  const bool exists = ::stat((folder + kManifestName).c_str(), &now) == 0;
  // The cache is reused only for the same folder and a manifest that still exists with equal
  // device, inode, size and nanosecond modification time. A missing manifest never counts as the
  // same, so the cache is reset on each call.
  const bool same = cache.read && cache.folder == folder && exists && now.st_ino == cache.stamp.st_ino &&
                    now.st_dev == cache.stamp.st_dev && now.st_size == cache.stamp.st_size &&
                    now.st_mtim.tv_sec == cache.stamp.st_mtim.tv_sec &&
                    now.st_mtim.tv_nsec == cache.stamp.st_mtim.tv_nsec;
  if (!same) {
    cache.folder = folder;
    cache.stamp = now;
    cache.read = exists;
    cache.entries = exists ? ReadManifest(folder) : std::nullopt;
  }
  return cache.entries;
}

}  // namespace

std::optional<std::string> RuleFileMismatch(const std::string& ruleName, std::string_view bytes) {
  const std::string name = "shensha/" + ruleName;
  const auto& manifest = ProgramManifest();
  // No manifest, or a malformed one, lets every rule file pass.
  if (!manifest) return std::nullopt;
  const ManifestEntry* entry = FindEntry(*manifest, name);
  if (!entry) return name + " 不在安装清单里";
  if (!Matches(*entry, bytes)) return name + " 的内容与安装时不符";
  return std::nullopt;
}

}  // namespace textdb

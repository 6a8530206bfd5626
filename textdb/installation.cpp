#include "textdb/installation.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "platform/ascii.h"
#include "platform/gbk.h"
#include "platform/sha256.h"
#include "platform/system.h"
#include "textdb/connection.h"
#include "textdb/manifest.h"

namespace textdb {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRuleFolder = "shensha";

// Why a file cannot serve at all, or nothing: it must be a non-empty
// regular file (a link to one will do) that opens for reading.
std::optional<std::string> FileProblem(const fs::path& path, std::uintmax_t& size) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) return "文件缺失";
  if (ec) return "无法读取";
  if (status.type() == fs::file_type::directory) return "是文件夹，不是文件";
  if (status.type() != fs::file_type::regular) return "不是普通文件";
  size = fs::file_size(path, ec);
  if (ec) return "无法读取";
  std::ifstream in(path, std::ios::binary);
  char first;
  if (!in || (size > 0 && !in.read(&first, 1))) return "无法读取";
  if (size == 0) return "文件为空";
  return std::nullopt;
}

std::uint32_t BigEndian(const unsigned char* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
  return v;
}

// The database header: the file format's mark, and a file as long as the
// page count the header records (a cut file is shorter).
std::optional<std::string> HeaderProblem(const fs::path& path, std::uintmax_t size) {
  unsigned char h[100] = {};
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return "不是有效的数据库文件";
  static const char kMark[] = "SQLite format 3";  // followed by a zero byte
  for (std::size_t i = 0; i < sizeof kMark; ++i)
    if (h[i] != static_cast<unsigned char>(kMark[i])) return "不是有效的数据库文件";
  std::uint32_t pageSize = BigEndian(h + 16, 2);
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return "不是有效的数据库文件";
  // Bytes 18 and 19, the versions for writing and reading: 1 for the
  // rollback journal the build writes, 2 for WAL mode, which would need
  // -wal and -shm files created beside the database.
  if (h[18] == 2 || h[19] == 2) return "数据库被改成了 WAL 模式，不是安装时的文件";
  if (h[18] != 1 || h[19] != 1) return "不是有效的数据库文件";
  // The page count at offset 28 holds when the change counter at 24 equals
  // the one at 92.
  const std::uint32_t pages = BigEndian(h + 28, 4);
  if (BigEndian(h + 24, 4) == BigEndian(h + 92, 4) && pages > 0 &&
      size < static_cast<std::uintmax_t>(pages) * pageSize)
    return "文件不完整";
  return std::nullopt;
}

std::string QuotedName(const std::string& name) {
  std::string out = "\"";
  for (char c : name) {
    out += c;
    if (c == '"') out += '"';
  }
  return out + '"';
}

class Database {
 public:
  // Immutable, as the lookups open it: nothing is created beside the file,
  // and a stray journal there is neither read nor rolled back.
  explicit Database(const fs::path& path) {
    ok_ = sqlite3_open_v2(ImmutableUri(path.string()).c_str(), &db_,
                          SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK;
  }
  ~Database() { sqlite3_close(db_); }
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  bool ok() const { return ok_; }

  // Runs `sql` and calls row(statement) for each row; the SQLite result
  // code at the end (SQLITE_DONE when all went well).
  template <class Row>
  int Each(const std::string& sql, Row&& row) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) row(st);
    sqlite3_finalize(st);
    return rc;
  }

 private:
  sqlite3* db_ = nullptr;
  bool ok_ = false;
};

// The reason for a failed SQLite call on the file as a whole.
std::string FileDamage(int rc) {
  return (rc & 0xff) == SQLITE_NOTADB ? "不是有效的数据库文件" : "数据库已损坏";
}

// The manifest of the folder, or nothing after naming what is wrong with it.
std::optional<std::vector<ManifestEntry>> Manifest(const fs::path& folder, std::vector<InstallationProblem>& out) {
  bool malformed = false;
  auto manifest = ReadManifest(folder.string(), &malformed);
  if (!manifest) {
    std::error_code ec;
    const bool present = fs::exists(folder / kManifestName, ec);
    out.push_back({kManifestName, malformed ? "内容无法识别" : present ? "无法读取" : "文件缺失"});
  }
  return manifest;
}

// The manifest's entry for `name`, or nothing after naming its absence.
const ManifestEntry* Entry(const std::vector<ManifestEntry>& manifest, const std::string& name,
                           std::vector<InstallationProblem>& out) {
  const ManifestEntry* e = FindEntry(manifest, name);
  if (!e) out.push_back({kManifestName, "没有 " + name + " 的记录"});
  return e;
}

// Whether the file's bytes give the recorded digest, read in pieces.
bool FileMatches(const fs::path& path, std::uintmax_t size, const ManifestEntry& entry) {
  if (size != entry.size) return false;
  std::ifstream in(path, std::ios::binary);
  platform::Sha256 digest;
  std::string buffer(1 << 16, '\0');
  std::uintmax_t total = 0;
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const std::size_t n = static_cast<std::size_t>(in.gcount());
    digest.Update(std::string_view(buffer.data(), n));
    total += n;
  }
  if (in.bad() || total != entry.size) return false;
  static const char* const kDigits = "0123456789abcdef";
  std::string hex;
  for (std::uint8_t b : digest.Finish()) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex == entry.sha256;
}

constexpr const char* kChanged = "内容与安装时不符";

void CheckDatabase(const fs::path& folder, const std::string& file, const std::vector<ManifestEntry>* manifest,
                   std::vector<InstallationProblem>& out) {
  const fs::path path = folder / file;
  std::uintmax_t size = 0;
  std::optional<std::string> problem = FileProblem(path, size);
  if (!problem) problem = HeaderProblem(path, size);
  if (problem) {
    out.push_back({file, *problem});
    return;
  }
  if (manifest) {
    if (const ManifestEntry* e = Entry(*manifest, file, out); e && !FileMatches(path, size, *e))
      out.push_back({file, kChanged});
  }
  Database db(path);
  if (!db.ok()) {
    out.push_back({file, "无法打开"});
    return;
  }
  for (const ShippedTable& t : ShippedTables()) {
    if (t.file != file) continue;
    std::set<std::string> have;
    const int rc = db.Each("PRAGMA table_info(" + QuotedName(t.table) + ")", [&](sqlite3_stmt* st) {
      have.insert(platform::AsciiLower(gbk::FromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)))));
    });
    if (rc != SQLITE_DONE) {
      out.push_back({file, FileDamage(rc)});
      return;
    }
    if (have.empty()) {
      out.push_back({file, "缺少表 " + t.table});
      continue;
    }
    bool columnsOk = true;
    for (const std::string& c : t.columns) {
      if (!have.count(platform::AsciiLower(c))) {
        out.push_back({file, "表 " + t.table + " 缺少列 " + c});
        columnsOk = false;
      }
    }
    if (!columnsOk) continue;
    // The first and the last row: the two ends of the table's tree, where a
    // damaged page is most likely met without reading the whole table.
    int rows = 0;
    int first = SQLITE_DONE;
    for (const char* order : {"", " DESC"}) {
      const int r = db.Each("SELECT rowid FROM " + QuotedName(t.table) + " ORDER BY rowid" + order + " LIMIT 1",
                            [&](sqlite3_stmt*) { ++rows; });
      if (r != SQLITE_DONE && first == SQLITE_DONE) first = r;
    }
    if (first != SQLITE_DONE) {
      out.push_back({file, "表 " + t.table + " 已损坏"});
    } else if (rows == 0 && t.hasRows) {
      out.push_back({file, "表 " + t.table + " 没有数据"});
    }
  }
}

void CheckRuleFiles(const fs::path& folder, const std::vector<ManifestEntry>* manifest,
                    std::vector<InstallationProblem>& out) {
  const fs::path rules = folder / kRuleFolder;
  std::error_code ec;
  const fs::file_status status = fs::status(rules, ec);
  if (status.type() == fs::file_type::not_found) {
    out.push_back({kRuleFolder, "文件夹缺失"});
    return;
  }
  if (status.type() != fs::file_type::directory) {
    out.push_back({kRuleFolder, "不是文件夹"});
    return;
  }
  for (const std::string& name : ShippedRuleFiles()) {
    const std::string shown = std::string(kRuleFolder) + "/" + name;
    std::uintmax_t size = 0;
    if (const auto problem = FileProblem(rules / name, size)) {
      out.push_back({shown, *problem});
    } else if (manifest) {
      // The rule files are small: their digests are always compared.
      if (const ManifestEntry* e = Entry(*manifest, shown, out); e && !FileMatches(rules / name, size, *e))
        out.push_back({shown, kChanged});
    }
  }
}

std::vector<std::string> DatabaseFiles() {
  std::vector<std::string> files;
  for (const ShippedTable& t : ShippedTables())
    if (files.empty() || files.back() != t.file) files.push_back(t.file);
  return files;
}

}  // namespace

std::vector<InstallationProblem> CheckInstallation(const std::string& folder, CheckDepth depth) {
  const fs::path dir = folder.empty() ? fs::path(platform::ExecutableDir()) : fs::path(folder);
  std::vector<InstallationProblem> problems;
  const auto manifest = Manifest(dir, problems);
  const std::vector<ManifestEntry>* entries = manifest ? &*manifest : nullptr;
  for (const std::string& file : DatabaseFiles())
    CheckDatabase(dir, file, depth == CheckDepth::Thorough ? entries : nullptr, problems);
  CheckRuleFiles(dir, entries, problems);
  return problems;
}

std::vector<std::string> InstallationFiles() {
  std::vector<std::string> files = DatabaseFiles();
  for (const std::string& name : ShippedRuleFiles()) files.push_back(std::string(kRuleFolder) + "/" + name);
  files.push_back(kManifestName);
  return files;
}

std::string InstallationMessage(const std::vector<InstallationProblem>& problems) {
  std::vector<std::string> files;
  for (const InstallationProblem& p : problems) {
    bool seen = false;
    for (const std::string& f : files) seen = seen || f == p.file;
    if (!seen) files.push_back(p.file);
  }
  std::string text = "数据文件缺失或已损坏：";
  for (std::size_t i = 0; i < files.size(); ++i) text += (i ? "、" : "") + files[i];
  text += "（请重新安装本软件）";
  for (const InstallationProblem& p : problems) text += "\n  " + p.file + "：" + p.reason;
  return text;
}

}  // namespace textdb

#include "textdb/installation.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "platform/system.h"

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
  // The page count at offset 28 holds when the change counter at 24 equals
  // the one at 92.
  const std::uint32_t pages = BigEndian(h + 28, 4);
  if (BigEndian(h + 24, 4) == BigEndian(h + 92, 4) && pages > 0 &&
      size < static_cast<std::uintmax_t>(pages) * pageSize)
    return "文件不完整";
  return std::nullopt;
}

std::string LowerAscii(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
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
  explicit Database(const fs::path& path) {
    ok_ = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK;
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

void CheckDatabase(const fs::path& folder, const std::string& file, std::vector<InstallationProblem>& out) {
  const fs::path path = folder / file;
  std::uintmax_t size = 0;
  std::optional<std::string> problem = FileProblem(path, size);
  if (!problem) problem = HeaderProblem(path, size);
  if (problem) {
    out.push_back({file, *problem});
    return;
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
      have.insert(LowerAscii(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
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
      if (!have.count(LowerAscii(c))) {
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

void CheckRuleFiles(const fs::path& folder, std::vector<InstallationProblem>& out) {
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
    std::uintmax_t size = 0;
    if (const auto problem = FileProblem(rules / name, size))
      out.push_back({std::string(kRuleFolder) + "/" + name, *problem});
  }
}

}  // namespace

std::vector<InstallationProblem> CheckInstallation(const std::string& folder) {
  const fs::path dir = folder.empty() ? fs::path(platform::ExecutableDir()) : fs::path(folder);
  std::vector<InstallationProblem> problems;
  std::vector<std::string> files;
  for (const ShippedTable& t : ShippedTables())
    if (files.empty() || files.back() != t.file) files.push_back(t.file);
  for (const std::string& file : files) CheckDatabase(dir, file, problems);
  CheckRuleFiles(dir, problems);
  return problems;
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

/*
 * Gives each test a fresh temporary folder as the executable's folder for the object's lifetime,
 * and Exec writes SQLite databases into it from GBK statements.
 */
#include "tests/textdb_fixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>

#include <unistd.h>

#include "platform/gbk.h"
#include "platform/system.h"

namespace textdb_test {

DbFolder::DbFolder() {
  // The process id and this counter keep folders of parallel processes and successive fixtures
  // apart.
  static std::atomic<int> counter{0};
  namespace fs = std::filesystem;
  fs::path p = fs::path(testing::TempDir()) /
               ("textdb_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  fs::remove_all(p);
  fs::create_directories(p);
  path_ = p.string() + "/";
  programDir_.emplace(path_);
}

DbFolder::~DbFolder() {
  // The previous folder is restored before the files are deleted.
  programDir_.reset();
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void DbFolder::Exec(const std::string& file, const std::string& gbkSql) const {
  sqlite3* db = nullptr;
  if (sqlite3_open((path_ + file).c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    throw std::runtime_error("cannot create " + file);
  }
  char* err = nullptr;
  // Tests write GBK; SQLite receives UTF-8, in one transaction.
  const std::string sql = "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;" + gbk::ToUtf8(gbkSql) + ";COMMIT;";
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
  std::string msg = err ? err : "";
  sqlite3_free(err);
  sqlite3_close(db);
  if (rc != SQLITE_OK) throw std::runtime_error("fixture statement failed: " + msg);
}

}  // namespace textdb_test

// One of the databases the build wrote beside the executables, opened
// read-only with SQLite itself, for tests that check the shipped tables.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/gbk.h"

namespace built_db {

class BuiltDb {
 public:
  explicit BuiltDb(const std::string& file) {
    const std::filesystem::path p = std::filesystem::path(ZORVATH_TEST_BIN_DIR) / file;
    ok_ = sqlite3_open_v2(p.string().c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
  }
  ~BuiltDb() { sqlite3_close(db_); }
  BuiltDb(const BuiltDb&) = delete;
  BuiltDb& operator=(const BuiltDb&) = delete;
  bool ok() const { return ok_; }

  // Every row of `sql` (UTF-8), its one parameter, if it has one, bound to
  // the GBK text `arg`; the fields come back as GBK, as the program reads
  // them.  A statement that does not prepare is a test failure.
  std::vector<std::vector<std::string>> Rows(const std::string& sql, const std::string& arg = "") {
    std::vector<std::vector<std::string>> rows;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
      return rows;
    }
    if (sqlite3_bind_parameter_count(st) > 0) {
      const std::string utf8 = gbk::ToUtf8(arg);
      sqlite3_bind_text(st, 1, utf8.c_str(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int i = 0; i < sqlite3_column_count(st); ++i) {
        const unsigned char* s = sqlite3_column_text(st, i);
        row.push_back(gbk::FromUtf8(s ? reinterpret_cast<const char*>(s) : ""));
      }
      rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    return rows;
  }

  // Column name -> declared type.
  std::map<std::string, std::string> Columns(const std::string& table) {
    std::map<std::string, std::string> cols;
    for (auto& row : Rows("select name, type from pragma_table_info('" + table + "')")) cols[row[0]] = row[1];
    return cols;
  }

 private:
  sqlite3* db_ = nullptr;
  bool ok_ = false;
};

}  // namespace built_db

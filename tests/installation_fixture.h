// Whole installations for the tests that run a copy of zorvath-cli: the tool
// checks its databases and rule files before any reading, so a folder that
// holds only the fixture tables a test needs must be completed first.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "textdb/installation.h"
#include "textdb/manifest.h"

namespace install_test {

namespace fs = std::filesystem;

inline fs::path BuiltDir() { return fs::path(ZORVATH_TEST_BIN_DIR); }

// Completes the installation in `dir` around the files a test wrote there:
// the built databases, the rule folder and the manifest it lacks are linked
// in, and each
// database it wrote gets every missing table, with one row of empty values.
// The tables the test wrote are left as they are.
inline void CompleteInstallation(const std::string& dir) {
  const fs::path folder(dir);
  for (const textdb::ShippedTable& t : textdb::ShippedTables()) {
    const fs::path file = folder / t.file;
    if (!fs::exists(fs::symlink_status(file))) fs::create_symlink(BuiltDir() / t.file, file);
    if (fs::is_symlink(file)) continue;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK) << file;
    const std::string name = "\"" + t.table + "\"";
    bool exists = false;
    sqlite3_exec(
        db, ("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '" + t.table + "' COLLATE NOCASE").c_str(),
        [](void* found, int, char**, char**) {
          *static_cast<bool*>(found) = true;
          return 0;
        },
        &exists, nullptr);
    if (!exists) {
      std::string columns;
      for (const std::string& c : t.columns) columns += (columns.empty() ? "\"" : ", \"") + c + "\"";
      char* err = nullptr;
      const std::string sql = "CREATE TABLE " + name + " (" + columns + "); INSERT INTO " + name + " DEFAULT VALUES;";
      const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
      EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
      sqlite3_free(err);
    }
    sqlite3_close(db);
  }
  const fs::path rules = folder / "shensha";
  if (!fs::exists(fs::symlink_status(rules))) fs::create_directory_symlink(BuiltDir() / "shensha", rules);
  // The built manifest: it records the built rule files, and the quick check
  // a reading makes does not weigh the databases.
  const fs::path manifest = folder / textdb::kManifestName;
  if (!fs::exists(fs::symlink_status(manifest))) fs::create_symlink(BuiltDir() / textdb::kManifestName, manifest);
}

}  // namespace install_test

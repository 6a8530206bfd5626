#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "tests/textdb_fixture.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"

namespace {

// Lookups reuse connections between queries, and a window's query keeps
// its own; a file changed or removed in between must still be read as it
// is now.
TEST(TextDbConnections, LookupsSeeTheFileAsItIsNow) {
  textdb_test::DbFolder folder;
  folder.Exec("dream.dll", "create table t (k text, v text); insert into t values ('甲', '一')");
  const std::string c = textdb::DreamDbConnection();
  const std::string sql = "select v from t where k = '甲'";
  textdb::Query owned(c);
  auto ownedLookup = [&] {
    return textdb::Lookup<std::string>(owned, sql, textdb::FailStyle::Raise, "",
                                       [](const textdb::Query& q) { return q.Fields(0).AsString(); });
  };
  EXPECT_EQ(textdb::LookupText(c, sql, textdb::FailStyle::Raise), "一");
  EXPECT_EQ(textdb::LookupText(c, sql, textdb::FailStyle::Raise), "一");
  EXPECT_EQ(ownedLookup(), "一");

  folder.Exec("dream.dll", "update t set v = '二'");
  EXPECT_EQ(textdb::LookupText(c, sql, textdb::FailStyle::Raise), "二");
  EXPECT_EQ(ownedLookup(), "二");

  folder.Exec("dream.dll", "drop table t; create table t (k text, v text); insert into t values ('甲', '三')");
  EXPECT_EQ(textdb::LookupText(c, sql, textdb::FailStyle::Raise), "三");
  EXPECT_EQ(ownedLookup(), "三");

  std::filesystem::remove(folder.Path() + "dream.dll");
  EXPECT_THROW(textdb::LookupText(c, sql, textdb::FailStyle::Raise), textdb::DbError);
  EXPECT_EQ(textdb::LookupText(c, sql, textdb::FailStyle::Swallow, 0, "无"), "无");
  EXPECT_THROW(ownedLookup(), textdb::DbError);
}

// The files are only ever read.  A file left in WAL mode gets no -wal or
// -shm beside it, a stray -journal neither stops the lookups nor is touched,
// and the folder's name is taken byte for byte, whatever it holds.
TEST(TextDbConnections, LookupsWriteNothingBesideTheFile) {
  namespace fs = std::filesystem;
  textdb_test::DbFolder folder;
  const std::string dir = folder.Path() + "\xE5\xBA\x93 #1?a=b&c%20d'/";
  fs::create_directories(dir);
  // Every file of the folder: its name, with its size, a hash of its bytes
  // and its time.
  auto snapshot = [&] {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir)) {
      std::ifstream in(e.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      files[e.path().filename().string()] = std::to_string(bytes.str().size()) + " bytes, hash " +
                                            std::to_string(std::hash<std::string>()(bytes.str())) + ", time " +
                                            std::to_string(fs::last_write_time(e.path()).time_since_epoch().count());
    }
    return files;
  };
  const struct Case {
    const char* file;
    const char* journalMode;
    const char* stray;  // the name of a stray file put beside it, or null
  } cases[] = {
      {"wal.dll", "WAL", nullptr},
      {"journal.dll", "DELETE", "journal.dll-journal"},
  };
  for (const Case& c : cases) {
    folder.Exec(dir.substr(folder.Path().size()) + c.file,
                "create table t (k text, v text); insert into t values ('甲', '一')");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir + c.file).c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, (std::string("PRAGMA journal_mode=") + c.journalMode).c_str(), nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    if (c.stray) std::ofstream(dir + c.stray, std::ios::binary) << "left over by an interrupted copy";
    const auto before = snapshot();

    const std::string connection = textdb::ConnectionFor(dir + c.file);
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(textdb::LookupText(connection, "select v from t where k = '甲'", textdb::FailStyle::Raise), "一")
          << c.file;
    textdb::Query owned(connection);
    owned.SetSql("select count(*) from t");
    owned.Open();
    EXPECT_EQ(owned.Fields(0).AsInteger(), 1) << c.file;
    EXPECT_EQ(snapshot(), before) << c.file;
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/textdb_fixture.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"

namespace {

// Lookups reuse connections between queries; a file changed or removed in
// between must still be read as it is now.
TEST(TextDbConnections, LookupsSeeTheFileAsItIsNow) {
  textdb_test::DbFolder folder;
  folder.Exec("dream.dll", "create table t (k text, v text); insert into t values ('甲', '一')");
  const std::string c = textdb::DreamDbConnection();
  const std::string sql = "select v from t where k = '甲'";
  EXPECT_EQ(textdb::LookupText(c, sql, textdb::FailStyle::Raise), "一");
  EXPECT_EQ(textdb::LookupText(c, sql, textdb::FailStyle::Raise), "一");

  folder.Exec("dream.dll", "update t set v = '二'");
  EXPECT_EQ(textdb::LookupText(c, sql, textdb::FailStyle::Raise), "二");

  folder.Exec("dream.dll", "drop table t; create table t (k text, v text); insert into t values ('甲', '三')");
  EXPECT_EQ(textdb::LookupText(c, sql, textdb::FailStyle::Raise), "三");

  std::filesystem::remove(folder.Path() + "dream.dll");
  EXPECT_THROW(textdb::LookupText(c, sql, textdb::FailStyle::Raise), textdb::DbError);
  EXPECT_EQ(textdb::LookupText(c, sql, textdb::FailStyle::Swallow, 0, "无"), "无");
}

}  // namespace

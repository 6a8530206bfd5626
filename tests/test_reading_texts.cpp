// The shipped texts of the sign topics, the mobile-number keys and the QQ
// pairing sums, read from the built databases with the keys the program
// queries them by.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "constellation/sign.h"
#include "platform/gbk.h"

namespace fs = std::filesystem;

namespace {

class BuiltDb {
 public:
  explicit BuiltDb(const std::string& file) {
    const fs::path p = fs::path(ZORVATH_TEST_BIN_DIR) / file;
    ok_ = sqlite3_open_v2(p.string().c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
  }
  ~BuiltDb() { sqlite3_close(db_); }
  BuiltDb(const BuiltDb&) = delete;
  BuiltDb& operator=(const BuiltDb&) = delete;
  bool ok() const { return ok_; }

  // Every row of `sql`, its parameter (if it has one) bound to the GBK text
  // `arg`;
  // the fields come back as GBK.
  std::vector<std::vector<std::string>> Rows(const std::string& sql, const std::string& arg) {
    std::vector<std::vector<std::string>> rows;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
      return rows;
    }
    const std::string utf8 = gbk::ToUtf8(arg);
    sqlite3_bind_text(st, 1, utf8.c_str(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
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

 private:
  sqlite3* db_ = nullptr;
  bool ok_ = false;
};

// Characters of a GBK text once the paragraph marks are gone.
std::size_t ReadCharCount(std::string text) {
  for (const char* mark : {"</p>", "<p>"}) {
    for (std::size_t at; (at = gbk::Find(text, mark)) != std::string::npos;) text.erase(at, std::string(mark).size());
  }
  return gbk::CharCount(text);
}

TEST(ShippedReadingTexts, EveryTopicTableHoldsOneTextPerSign) {
  BuiltDb db("VelFile.dll");
  ASSERT_TRUE(db.ok());
  for (const char* table : {"ndeq", "aiqing", "mingren", "baojian", "qingxv", "shiye"}) {
    EXPECT_EQ(db.Rows(std::string("select count(*) from ") + table, "").at(0).at(0), "12")
        << table;
    for (const char* sign : constellation::kSignNames) {
      const auto rows = db.Rows(std::string("select content from ") + table + " where title = ?1", sign);
      ASSERT_EQ(rows.size(), 1u) << table << " " << gbk::ToUtf8(sign);
      const std::string& text = rows[0][0];
      EXPECT_EQ(text, gbk::Trim(text)) << table << " " << gbk::ToUtf8(sign);
      const std::size_t n = ReadCharCount(text);
      EXPECT_TRUE(n >= 150 && n <= 500) << table << " " << gbk::ToUtf8(sign) << ": " << n << " characters";
    }
  }
}

// The class of each number of the cycle of eighty-one, numbers 1 to 81.
const char* CycleClass(int number) {
  static const std::vector<int> lucky = {1,  3,  5,  6,  7,  8,  11, 13, 15, 16, 17, 18, 21, 23, 24, 25, 29, 31,
                                         32, 33, 35, 37, 39, 41, 45, 47, 48, 52, 57, 63, 65, 67, 68, 73, 81};
  static const std::vector<int> luckyButBad = {40, 42, 43, 50, 51, 53, 55, 61, 71, 75, 77, 78, 80};
  static const std::vector<int> badButLucky = {27, 38, 58};
  auto in = [number](const std::vector<int>& v) {
    for (int n : v)
      if (n == number) return true;
    return false;
  };
  if (in(lucky)) return "吉";
  if (in(luckyButBad)) return "吉带凶";
  if (in(badButLucky)) return "凶带吉";
  return "凶";
}

TEST(ShippedReadingTexts, MobileKeysFollowTheCycleOfEightyOne) {
  BuiltDb db("dream.dll");
  ASSERT_TRUE(db.ok());
  EXPECT_EQ(db.Rows("select count(*) from shouji", "").at(0).at(0), "80");
  // Key k reads the k-th number of the cycle; key 0 (a tail divisible by 80)
  // reads the 80th.
  for (int key = 0; key < 80; ++key) {
    const auto rows = db.Rows("select title,jx,content from shouji where num = ?1", std::to_string(key));
    ASSERT_EQ(rows.size(), 1u) << "key " << key;
    const int number = key == 0 ? 80 : key;
    EXPECT_EQ(rows[0][1], CycleClass(number)) << "key " << key;
    // The verdict line is four phrases.
    std::size_t commas = 0;
    for (std::size_t at = 0; (at = gbk::Find(rows[0][0], "，", at)) != std::string::npos; at += 2) ++commas;
    EXPECT_EQ(commas, 3u) << "key " << key;
    const std::size_t n = gbk::CharCount(rows[0][2]);
    EXPECT_TRUE(n >= 60 && n <= 200) << "key " << key << ": " << n << " characters";
  }
}

TEST(ShippedReadingTexts, QQPairingAnswersEverySumExactlyOnce) {
  BuiltDb db("VelBirth.dll");
  ASSERT_TRUE(db.ok());
  for (int sum = 0; sum <= 100; ++sum) {
    const auto rows = db.Rows("select intro from QQpd where bihua like ?1", "%," + std::to_string(sum) + ",%");
    ASSERT_EQ(rows.size(), 1u) << "sum " << sum;
    const std::size_t n = gbk::CharCount(rows[0][0]);
    EXPECT_TRUE(n >= 60 && n <= 200) << "sum " << sum << ": " << n << " characters";
  }
}

}  // namespace

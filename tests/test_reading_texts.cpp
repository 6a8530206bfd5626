// The shipped texts of the sign topics, the mobile-number keys and the QQ
// pairing sums, read from the built databases with the keys the program
// queries them by.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calendar/sign.h"
#include "platform/gbk.h"
#include "tests/built_db.h"

namespace fs = std::filesystem;

namespace {

using built_db::BuiltDb;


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
    for (const char* sign : calendar::kSignNames) {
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

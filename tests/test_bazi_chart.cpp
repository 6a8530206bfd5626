#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "bazi/fourpillars.h"
#include "platform/gbk.h"
#include "platform/system.h"

namespace {

namespace fs = std::filesystem;
using bazi::PillarText;

std::string Pillars(const bazi::FourPillars& c) {
  return PillarText(c.year) + " " + PillarText(c.month) + " " + PillarText(c.day) + " " +
         PillarText(c.hour);
}

// A program folder, optionally with a Tgcode.dll holding JQ rows.
class ChartFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zorvath_chart_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    programDir_.emplace(dir_.string());
  }
  void TearDown() override {
    programDir_.reset();
    fs::remove_all(dir_);
  }
  void AddJieRow(int year, const char* term, const char* instant) {
    AddJieValue(year, term, std::string("'") + instant + "'");
  }
  // A row whose SJ is the SQL literal `value`.
  void AddJieValue(int year, const char* term, const std::string& value) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir_ / "Tgcode.dll").c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "create table if not exists JQ (YearA integer, JQ text, SJ datetime)", nullptr,
                 nullptr, nullptr);
    const std::string sql = "insert into JQ values (" + std::to_string(year) + ", '" +
                            gbk::ToUtf8(term) + "', " + value + ")";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }

  fs::path dir_;
  std::optional<platform::ScopedProgramDir> programDir_;
};

TEST_F(ChartFolder, PillarsOfKnownBirths) {
  struct Case { int y, m, d, h, min; const char* pillars; } cases[] = {
      {2000, 1, 1, 0, 30, "己卯 丙子 戊午 壬子"},
      {2000, 1, 1, 23, 30, "己卯 丙子 戊午 壬子"},  // no day change at 23:00
      {2008, 8, 8, 20, 0, "戊子 庚申 庚辰 丙戌"},
      // Without a JQ row a birth on 4 February is already in the new year.
      {1990, 2, 4, 8, 0, "庚午 戊寅 庚子 庚辰"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Pillars(bazi::ComputeFourPillars(c.y, c.m, c.d, c.h, c.min, "男")), c.pillars)
        << c.y << "-" << c.m << "-" << c.d << " " << c.h;
  EXPECT_EQ(PillarText(bazi::ComputeFourPillars(1949, 10, 1, 12, 0, "男").day), "甲子");
  EXPECT_EQ(PillarText(bazi::ComputeFourPillars(1900, 2, 20, 12, 0, "男").day), "甲子");
}

TEST_F(ChartFolder, JieInstantMovesABirthBeforeItToThePreviousMonth) {
  AddJieRow(1990, "立春", "1990-02-04 10:14:00");
  const auto before = bazi::ComputeFourPillars(1990, 2, 4, 8, 0, "男");
  EXPECT_TRUE(before.beforeJieInstant);
  EXPECT_EQ(Pillars(before), "己巳 丁丑 庚子 庚辰");
  const auto after = bazi::ComputeFourPillars(1990, 2, 4, 11, 0, "男");
  EXPECT_FALSE(after.beforeJieInstant);
  EXPECT_EQ(Pillars(after), "庚午 戊寅 庚子 壬午");
  // A row of another year, or of a term that opens no month, is not read.
  AddJieRow(1990, "立春", "1991-02-04 16:08:00");
  AddJieRow(1991, "雨水", "1991-02-04 23:00:00");
  EXPECT_FALSE(bazi::ComputeFourPillars(1991, 2, 4, 8, 0, "男").beforeJieInstant);
}

// Instants that are no dates (numbers beyond the years 1-9999) never
// count as a moment: beside a good row they change nothing, alone on the
// birth day they leave the fixed day table to decide.
TEST_F(ChartFolder, JieInstantThatIsNoDateIsLeftOut) {
  AddJieValue(1990, "立春", "1e300");
  AddJieValue(1990, "惊蛰", "-1e300");
  AddJieRow(1990, "立春", "1990-02-04 10:14:00");
  EXPECT_TRUE(bazi::BornBeforeJieInstant(1990, platform::EncodeDateTime(1990, 2, 4, 8, 0, 0)));
  AddJieValue(1991, "立春", "9e999");
  EXPECT_FALSE(bazi::BornBeforeJieInstant(1991, platform::EncodeDateTime(1991, 2, 4, 8, 0, 0)));
}

TEST_F(ChartFolder, DirectionConceptionLuckAndRows) {
  // 2024 is a 甲 (yang) year: a man counts forward, a woman backward.
  const auto man = bazi::ComputeFourPillars(2024, 3, 10, 12, 0, "男");
  const auto woman = bazi::ComputeFourPillars(2024, 3, 10, 12, 0, "女");
  EXPECT_TRUE(man.male);
  EXPECT_FALSE(man.backward);
  EXPECT_FALSE(woman.male);
  EXPECT_TRUE(woman.backward);
  for (const auto* c : {&man, &woman}) {
    EXPECT_EQ(c->luck[0], c->month);
    EXPECT_EQ(PillarText(c->month), "丁卯");
    EXPECT_EQ(PillarText(c->conception), "戊午");
  }
  EXPECT_EQ(PillarText(man.luck[1]), "戊辰");
  EXPECT_EQ(PillarText(woman.luck[1]), "丙寅");
  EXPECT_EQ(PillarText(woman.luck[9]), "戊午");
}

TEST_F(ChartFolder, HiddenStemRowsAreThePillarsOwnBranches) {
  // Births where the calendar month or the lunar year of the coming jie day
  // would name another branch than the pillar's own.
  struct Case { int y, m, d; const char* pillars; } cases[] = {
      {1990, 1, 3, "己巳丙子"},   // before 小寒: 子 month, not the calendar's 丑
      {2024, 2, 2, "癸卯乙丑"},   // before 立春: 丑 month, not 寅
      {2023, 1, 25, "壬寅癸丑"},  // after the lunar new year, before 立春: 寅 year
      {2023, 1, 5, "壬寅壬子"},   // before 小寒 in a January
  };
  for (const Case& k : cases) {
    const auto c = bazi::ComputeFourPillars(k.y, k.m, k.d, 12, 0, "男");
    EXPECT_EQ(PillarText(c.year) + PillarText(c.month), k.pillars) << k.y << "-" << k.m << "-" << k.d;
    const bazi::Pillar* own[4] = {&c.year, &c.month, &c.day, &c.hour};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.hiddenRow[i], own[i]->branch) << k.y << "-" << k.m << "-" << k.d;
  }
}

TEST_F(ChartFolder, LuckStartAgeFromDaysToTheJieTerm) {
  struct Case { int y, m, d; const char* sex; int age; } cases[] = {
      {2024, 2, 3, "女", 1},   // 癸 year, woman forward: 立春 next day
      {2024, 2, 5, "女", 1},   // 甲 year, woman backward: 立春 the day before
      {2024, 2, 6, "男", 10},  // forward, 惊蛰 on 5 March: 28 days
      // Forward from 小暑 to 立秋 on 7 August, 32 and 31 days: more than ten
      // years, so the cycle starts at 10 (not wrapped round to 1).
      {2024, 7, 6, "男", 10},
      {2024, 7, 7, "男", 10},
      {2024, 7, 9, "男", 10},  // 29 days
      {2024, 7, 10, "男", 10},  // 28 days
      {2024, 7, 11, "男", 9},  // 27 days
  };
  for (const auto& c : cases)
    EXPECT_EQ(bazi::ComputeFourPillars(c.y, c.m, c.d, 12, 0, c.sex).luckStartAge, c.age)
        << c.y << "-" << c.m << "-" << c.d;
}

TEST_F(ChartFolder, BirthdayTextIsKept) {
  EXPECT_FALSE(bazi::ComputeFourPillars(2000, 7, 1, 8, 0, "男").birthdayText.empty());
}

}  // namespace

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "birth/birth_input.h"
#include "platform/errors.h"
#include "tests/birth_panel.h"
#include "textdb/notice.h"

namespace {

birth::BirthInputPanel Panel(const char* y, const char* m, const char* d, const char* hour = "子 0") {
  return birth_test::BirthPanel(y, m, d, hour);
}

class BirthInput : public ::testing::Test {
 protected:
  textdb::RecordingNotifier notices_;
  textdb::ScopedNotifier scope_{&notices_};
  birth::BirthRecord r_;
};

TEST_F(BirthInput, SolarAndLunarEntriesOfTheSameDay) {
  ASSERT_TRUE(birth::ReadBirthInput(Panel("1990", "1", "1"), r_, true, true));
  EXPECT_EQ(r_.SolarDate, "1990-1-1");
  EXPECT_EQ(r_.LunarText, "己巳(蛇年)十二月初五");
  EXPECT_EQ(r_.ZodiacAnimal, "蛇");
  EXPECT_EQ(r_.Constellation, "摩羯座");
  EXPECT_EQ(r_.LunarYear + "/" + r_.LunarMonth + "/" + r_.LunarDay + "/" + r_.HourNumber, "1989/12/5/0");

  auto lunar = Panel("1989", "12", "5");
  lunar.solarCalendar = false;
  birth::BirthRecord r;
  ASSERT_TRUE(birth::ReadBirthInput(lunar, r, true, true));
  EXPECT_EQ(r.SolarDate, "1990-01-01");
  EXPECT_EQ(r.BirthYear + "|" + r.BirthMonth + "|" + r.BirthDay, "1990|01|01");
  EXPECT_EQ(r.LunarText, r_.LunarText);
  EXPECT_EQ(r.LunarDay, "5");
  EXPECT_TRUE(notices_.notices.empty());
}

TEST_F(BirthInput, LeapMonthAndHourNumbers) {
  ASSERT_TRUE(birth::ReadBirthInput(Panel("2023", "3", "22", "巳 10"), r_, true, true));
  EXPECT_EQ(r_.LunarText, "癸卯(兔年)闰二月初一");
  EXPECT_EQ(r_.LunarMonth, "2");
  EXPECT_EQ(r_.HourNumber, "10");
  ASSERT_TRUE(birth::ReadBirthInput(Panel("2023", "3", "22", "子 23"), r_, true, true));
  EXPECT_EQ(r_.HourNumber, "23");
}

// The birth as values, whatever form the lists' texts take.
TEST_F(BirthInput, TheBirthAsValues) {
  struct Case {
    const char *y, *m, *d, *hour;
    bool solar;
    platform::Ymd date;
    calendar::LunarDate lunar;
    std::optional<int> clockHour;
  } cases[] = {
      {"1990", "1", "1", "子 0", true, {1990, 1, 1}, {1989, 12, 5, false}, 0},
      {"01990", "01", "001", "巳 10", true, {1990, 1, 1}, {1989, 12, 5, false}, 10},  // leading zeros
      {"1989", "12", "5", "子 23", false, {1990, 1, 1}, {1989, 12, 5, false}, 23},
      {"2023", "3", "22", "子 05", true, {2023, 3, 22}, {2023, 2, 1, true}, 5},
      {"2023", "3", "22", "子 99", true, {2023, 3, 22}, {2023, 2, 1, true}, std::nullopt},  // no hour of a day
      {"2023", "3", "22", "子 x", true, {2023, 3, 22}, {2023, 2, 1, true}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.y) + "-" + c.m + "-" + c.d + " " + c.hour);
    auto panel = Panel(c.y, c.m, c.d, c.hour);
    panel.solarCalendar = c.solar;
    birth::BirthRecord r;
    const std::optional<birth::Birth> b = birth::ReadBirthInput(panel, r, false, false);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->solar, c.date);
    EXPECT_EQ(b->lunar, c.lunar);
    EXPECT_EQ(b->hour, c.clockHour);
    EXPECT_EQ(b->SolarDay(), platform::EncodeDate(c.date.year, c.date.month, c.date.day));
  }
}

TEST_F(BirthInput, ChecksRunInOrderAndKeepEarlierFields) {
  struct Case { void (*blank)(birth::BirthInputPanel&); bool blood; const char* notice; } cases[] = {
      {[](birth::BirthInputPanel& p) { p.nameA = "  "; }, true, "姓不能为空!"},
      {[](birth::BirthInputPanel& p) { p.nameB = ""; }, true, "姓不能为空!"},
      {[](birth::BirthInputPanel& p) { p.xuxing = ""; }, true, "血型不能为空!"},
      {[](birth::BirthInputPanel& p) { p.sYear = ""; }, true, "请选择出生年!"},
      {[](birth::BirthInputPanel& p) { p.sMonth = ""; }, true, "请选择出生月!"},
      {[](birth::BirthInputPanel& p) { p.sDay = ""; }, true, "请选择出生日!"},
      {[](birth::BirthInputPanel& p) { p.sHour = ""; }, true, "请选择出生小时!"},
  };
  for (const auto& c : cases) {
    notices_.notices.clear();
    auto p = Panel("1990", "1", "1");
    p.nameA = "李";
    c.blank(p);
    birth::BirthRecord r;
    EXPECT_FALSE(birth::ReadBirthInput(p, r, c.blood, c.blood));
    ASSERT_EQ(notices_.notices.size(), 1u);
    EXPECT_EQ(notices_.notices[0], c.notice);
  }
  // An empty given name: the new surname is already stored.
  auto p = Panel("1990", "1", "1");
  p.nameA = "王";
  p.nameB = "";
  EXPECT_FALSE(birth::ReadBirthInput(p, r_, true, true));
  EXPECT_EQ(r_.Surname, "王");
  // Without the blood-type check an empty list passes.
  p = Panel("1990", "1", "1");
  p.xuxing = "";
  EXPECT_TRUE(birth::ReadBirthInput(p, r_, false, false));
}

TEST_F(BirthInput, NameCommandKeepsTheLunarNumbersOfTheLastChart) {
  ASSERT_TRUE(birth::ReadBirthInput(Panel("1990", "1", "1"), r_, true, true));
  auto p = Panel("2000", "6", "15");
  p.xuxing = "O型";
  ASSERT_TRUE(birth::ReadBirthInput(p, r_, false, false));
  EXPECT_EQ(r_.BloodType, "A型");
  EXPECT_EQ(r_.LunarYear, "1989");
  EXPECT_EQ(r_.SolarDate, "2000-6-15");
}

TEST_F(BirthInput, BadDatesRaiseAndOutOfRangeDatesGiveANotice) {
  EXPECT_THROW(birth::ReadBirthInput(Panel("1990", "2", "30"), r_, true, true), platform::DateError);
  auto lunar = Panel("19x0", "1", "1");
  lunar.solarCalendar = false;
  EXPECT_THROW(birth::ReadBirthInput(lunar, r_, true, true), platform::ConvertError);

  struct Case { const char *y, *m, *d; bool solar; } cases[] = {
      {"1900", "1", "15", true},   // before the first lunar new year of the table
      {"2101", "1", "1", true},    // after the table
      {"1900", "5", "1", false},   // lunar year 1900
      {"2023", "1", "30", false},  // the first month of 2023 has 29 days
  };
  for (const auto& c : cases) {
    notices_.notices.clear();
    auto in = Panel(c.y, c.m, c.d);
    in.solarCalendar = c.solar;
    birth::BirthRecord r;
    EXPECT_FALSE(birth::ReadBirthInput(in, r, true, true)) << c.y << "-" << c.m << "-" << c.d;
    ASSERT_EQ(notices_.notices.size(), 1u);
    EXPECT_EQ(notices_.notices[0], birth::kOutOfCalendarNotice);
    EXPECT_TRUE(r.LunarText.empty());
  }
}

TEST(RewindReport, KeepsTheTextAndScrollsToTheTop) {
  birth::MemoryPane pane;
  pane.lines = {"一", "二", "三"};
  birth::RewindReport(pane);
  EXPECT_EQ(pane.lines, (std::vector<std::string>{"一", "二", "三"}));
  EXPECT_EQ(pane.rewinds, 1);
  birth::MemoryPane empty;
  birth::RewindReport(empty);
  EXPECT_TRUE(empty.lines.empty());
}

}  // namespace

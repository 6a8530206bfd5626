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
    int clockHour;
  } cases[] = {
      {"1990", "1", "1", "子 0", true, {1990, 1, 1}, {1989, 12, 5, false}, 0},
      {"01990", "01", "001", "巳 10", true, {1990, 1, 1}, {1989, 12, 5, false}, 10},  // leading zeros
      {"1989", "12", "5", "子 23", false, {1990, 1, 1}, {1989, 12, 5, false}, 23},
      {"2023", "3", "22", "亥 22", true, {2023, 3, 22}, {2023, 2, 1, true}, 22},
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

// Every input wrong at once: each notice in turn as the inputs are
// corrected one by one, so each check runs before the next.
TEST_F(BirthInput, ChecksRunInOrderAndKeepEarlierFields) {
  birth::BirthInputPanel p;
  p.nameA = "  ";
  p.sHour = "午 99";
  p.fengzhong = "x";
  const struct Step {
    const char* notice;
    void (*correct)(birth::BirthInputPanel&);
  } steps[] = {
      {"姓不能为空!", [](birth::BirthInputPanel& q) { q.nameA = "李"; }},
      {"名不能为空!", [](birth::BirthInputPanel& q) { q.nameB = "四"; }},
      {"血型不能为空!", [](birth::BirthInputPanel& q) { q.xuxing = "B型"; }},
      {"请选择出生年!", [](birth::BirthInputPanel& q) { q.sYear = "1990"; }},
      {"请选择出生月!", [](birth::BirthInputPanel& q) { q.sMonth = "2"; }},
      {"请选择出生日!", [](birth::BirthInputPanel& q) { q.sDay = "30"; }},
      {"请选择出生时辰!", [](birth::BirthInputPanel& q) { q.sHour = " "; }},  // then empty
      {"请选择出生小时!", [](birth::BirthInputPanel& q) { q.sHour = "巳 10"; }},
      {"请选择出生分钟!", [](birth::BirthInputPanel& q) { q.fengzhong = "59"; }},
      {"公历1990年2月只有28天!", [](birth::BirthInputPanel& q) { q.sDay = "28"; }},
  };
  for (const Step& step : steps) {
    notices_.notices.clear();
    birth::BirthRecord r;
    EXPECT_FALSE(birth::ReadBirthInput(p, r, true, true));
    EXPECT_EQ(notices_.notices, std::vector<std::string>{step.notice});
    step.correct(p);
  }
  notices_.notices.clear();
  const std::optional<birth::Birth> b = birth::ReadBirthInput(p, r_, true, true);
  ASSERT_TRUE(b);
  EXPECT_TRUE(notices_.notices.empty());
  EXPECT_EQ(b->hour, 10);
  EXPECT_EQ(b->minute, 59);
  EXPECT_EQ(r_.HourItem + "/" + r_.HourNumber, "巳 10/10");

  // The name and constellation reports read no minute: it is not checked.
  p.fengzhong = "x";
  EXPECT_TRUE(birth::ReadBirthInput(p, r_, false, false));
  EXPECT_FALSE(birth::ReadBirthInput(p, r_, true, true));
  // An empty given name: the new surname is already stored.
  p = Panel("1990", "1", "1");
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

// Only the items of the hour list are hours: the branch and the clock hour
// of a typed text could disagree.
TEST(HourItems, TheTwentyFourItemsAndNothingElse) {
  const std::vector<std::string>& items = birth::HourItems();
  ASSERT_EQ(items.size(), 24u);
  EXPECT_EQ(items.front(), "子 0");
  EXPECT_EQ(items[10], "巳 10");
  EXPECT_EQ(items.back(), "子 23");
  for (int h = 0; h < 24; ++h) EXPECT_EQ(birth::HourOfItem(items[static_cast<std::size_t>(h)]), h);
  for (const char* text : {"", "巳10", "子 10", "午 99", "子 05", "子  0", "子 0 ", "abc", "11", "子", "午 -1"})
    EXPECT_EQ(birth::HourOfItem(text), std::nullopt) << text;

  struct Case { const char* text; std::optional<int> minute; } minutes[] = {
      {"0", 0}, {"59", 59}, {" 7 ", 7}, {"05", 5},
      {"", std::nullopt}, {"60", std::nullopt}, {"-1", std::nullopt}, {"x", std::nullopt}, {"1.5", std::nullopt},
      {"$10", std::nullopt}, {"99999999999", std::nullopt}};
  for (const Case& c : minutes) EXPECT_EQ(birth::MinuteOfText(c.text), c.minute) << c.text;
}

// A date that does not exist gets the notice that says why; a date outside
// the calendar gets the range notice; text that is no number is an error.
TEST_F(BirthInput, ImpossibleDatesSayWhatIsWrong) {
  struct Case {
    const char *y, *m, *d;
    bool solar;
    const char* notice;  // nullptr: the range notice
  } cases[] = {
      {"1990", "1", "30", false, "农历1990年1月只有29天!"},
      {"2023", "1", "30", false, "农历2023年1月只有29天!"},
      {"1990", "13", "1", false, "农历没有13月!"},
      {"1990", "0", "1", false, "农历没有0月!"},
      {"1990", "1", "0", false, "农历没有0日!"},
      {"1990", "2", "30", true, "公历1990年2月只有28天!"},
      {"2000", "2", "30", true, "公历2000年2月只有29天!"},
      {"1990", "4", "31", true, "公历1990年4月只有30天!"},
      {"1990", "13", "1", true, "公历没有13月!"},
      {"1990", "1", "00", true, "公历没有0日!"},
      {"1900", "1", "15", true, nullptr},   // before the first lunar new year of the table
      {"2101", "1", "1", true, nullptr},    // after the table
      {"0", "1", "1", true, nullptr},       // a year no calendar has
      {"1900", "5", "1", false, nullptr},   // lunar year 1900
      {"2100", "1", "1", false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.y) + "-" + c.m + "-" + c.d + (c.solar ? " solar" : " lunar"));
    notices_.notices.clear();
    auto in = Panel(c.y, c.m, c.d);
    in.solarCalendar = c.solar;
    birth::BirthRecord r;
    EXPECT_FALSE(birth::ReadBirthInput(in, r, true, true));
    EXPECT_EQ(notices_.notices, std::vector<std::string>{c.notice ? c.notice : birth::kOutOfCalendarNotice});
    EXPECT_TRUE(r.LunarText.empty());
  }

  // Text that is no number stays the platform's conversion error.
  EXPECT_THROW(birth::ReadBirthInput(Panel("1990", "2", "3x"), r_, true, true), platform::DateError);
  auto lunar = Panel("19x0", "1", "1");
  lunar.solarCalendar = false;
  EXPECT_THROW(birth::ReadBirthInput(lunar, r_, true, true), platform::ConvertError);
}

// The leap month, which the panel never names, and the range notice, whose
// lines are broken where no date is split.
TEST(DateNotices, LeapMonthsAndTheRangeNotice) {
  struct Case { calendar::LunarDate date; std::optional<std::string> notice; } cases[] = {
      {{2023, 2, 30, true}, "农历2023年闰2月只有29天!"},
      {{2023, 3, 1, true}, "农历2023年没有闰3月!"},
      {{1990, 6, 1, true}, "农历1990年没有闰6月!"},  // 1990 has a leap fifth month
      {{1990, 5, 29, true}, std::nullopt},
      {{1990, 5, 30, true}, "农历1990年闰5月只有29天!"},
      {{2023, 2, 29, true}, std::nullopt},
      {{1906, 4, 30, true}, std::nullopt},  // a 30-day leap month
      {{1990, 12, 30, false}, std::nullopt},
      {{1900, 1, 1, false}, std::nullopt},  // outside the calendar: the range notice
  };
  for (const Case& c : cases)
    EXPECT_EQ(birth::LunarDateNotice(c.date), c.notice) << c.date.year << "-" << c.date.month << "-" << c.date.day;
  EXPECT_EQ(birth::SolarDateNotice(2024, 2, 29), std::nullopt);

  std::vector<std::string> lines;
  std::string notice = birth::kOutOfCalendarNotice;
  for (std::size_t at; (at = notice.find('\n')) != std::string::npos; notice.erase(0, at + 1))
    lines.push_back(notice.substr(0, at));
  lines.push_back(notice);
  EXPECT_EQ(lines, (std::vector<std::string>{"出生日期超出万年历的范围!", "万年历可查农历1901年至2099年，",
                                             "公历1900年1月31日至2100年12月31日。"}));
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

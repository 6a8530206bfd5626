/*
 * Checks the birthday text, which is the day-of-month text followed directly by the text keyed
 * month*100+day. Invalid dates give an empty result. A second test checks the two tables: their
 * sizes, their endings, and that no text appears twice.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bazi/birthday.h"
#include "platform/datetime.h"

namespace {

using bazi::BirthdayText;
using bazi::DateText;
using bazi::DayOfMonthText;

TEST(BirthdayText, JoinsTheDayTextAndTheDateTextDirectly) {
  // DateText(131) is empty, so 31 January yields the day text alone.
  EXPECT_EQ(BirthdayText(2001, 1, 31, 8), std::string(DayOfMonthText(31)));
  EXPECT_EQ(BirthdayText(2000, 2, 29, 8), std::string(DayOfMonthText(29)) + std::string(DateText(229)));
  const std::string jan1 = BirthdayText(1990, 1, 1, 0), jul1 = BirthdayText(1990, 7, 1, 0);
  const std::size_t dayLength = DayOfMonthText(1).size();
  // Both are day 1, so they share the day-text prefix; the date parts make them differ.
  EXPECT_EQ(jan1.substr(0, dayLength), jul1.substr(0, dayLength));
  EXPECT_NE(jan1, jul1);
  EXPECT_EQ(BirthdayText(1990, 13, 1, 0), "");
  EXPECT_EQ(BirthdayText(1990, 1, 0, 0), "");
  EXPECT_EQ(BirthdayText(1990, 0, 32, 0), "");
}

TEST(BirthdayText, TablesHoldEveryDateWithTheirLengthsAndEndings) {
  // One set spans both loops, so a date text may not repeat a day text either.
  std::set<std::string> seen;
  for (int day = 1; day <= 31; ++day) {
    const std::string_view t = DayOfMonthText(day);
    EXPECT_GE(t.size(), 69u) << day;
    EXPECT_LE(t.size(), 134u) << day;
    EXPECT_EQ(t.back(), '.') << day;
    EXPECT_TRUE(seen.insert(std::string(t)).second) << "day text repeated: " << day;
  }
  int dates = 0, blankEndings = 0;
  for (int month = 1; month <= 12; ++month) {
    // The loop runs over 2000, a leap year, so 29 February is included: 366 keys minus the empty
    // 131 leaves 365.
    for (int day = 1; day <= platform::DaysInMonth(2000, month); ++day) {
      const int key = month * 100 + day;
      const std::string_view t = DateText(key);
      if (key == 131) {
        EXPECT_TRUE(t.empty());
        continue;
      }
      ++dates;
      EXPECT_GE(t.size(), 63u) << key;
      EXPECT_LE(t.size(), 244u) << key;
      // A blank ending is exactly one trailing space, not two.
      const bool blank = !t.empty() && t.back() == ' ' && t[t.size() - 2] != ' ';
      // A stop ending is when the last two bytes equal the 。 literal.
      const bool stop = t.size() >= 2 && t.substr(t.size() - 2) == "。";
      EXPECT_TRUE(blank || stop) << key;
      blankEndings += blank;
      EXPECT_TRUE(seen.insert(std::string(t)).second) << "date text repeated: " << key;
    }
  }
  EXPECT_EQ(dates, 365);
  EXPECT_EQ(blankEndings, 256);
  EXPECT_EQ(bazi::kDateTexts1Count + bazi::kDateTexts2Count, 365u);
}

}  // namespace

/*
 * Tests the platform date value: a day count with 1899-12-30 as zero and the time of day as the
 * fraction, valid only for the years 1 to 9999. It covers encoding and decoding, the guard that
 * makes formatters return empty text and decoders throw for any value or text outside those years,
 * the strict process date format against the lenient date-time reader, rounding to the second,
 * StrToInt, and the Chinese messages of conversion errors.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/datetime.h"
#include "platform/errors.h"

namespace {

using namespace platform;

// E.g. 1900-01-31 is 32: two days to 1900-01-01, then 30 more.
TEST(DateValue, KnownDayNumbers) {
  struct Case { int y, m, d, day; } cases[] = {
      {1899, 12, 30, 0}, {1900, 1, 31, 32}, {2101, 1, 1, 73416}, {2000, 2, 5, 36561}, {1, 1, 1, -693593},
      {9999, 12, 31, 2958465},
  };
  for (auto c : cases) {
    EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.day) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(DecodeDate(c.day), (Ymd{c.y, c.m, c.d}));
  }
  // -0.5 decodes to the day before day 0, so the date part rounds down, not toward zero.
  EXPECT_EQ(DecodeDate(-0.5), (Ymd{1899, 12, 29}));
}

// Date values cover the years 1-9999; any other number is no date and
// never reaches a whole-number conversion.
TEST(DateValue, OutsideTheYearsIsNoDate) {
  // kEndDateValue is one past the last day, an exclusive bound.
  EXPECT_EQ(kFirstDateValue, EncodeDate(kFirstYear, 1, 1));
  EXPECT_EQ(kEndDateValue, EncodeDate(kLastYear, 12, 31) + 1);
  EXPECT_EQ(FormatDateTime(kFirstDateValue), "0001-01-01 00:00:00");
  // Milliseconds are dropped, not rounded, when formatting.
  EXPECT_EQ(FormatDateTime(EncodeDateTime(9999, 12, 31, 23, 59, 59, 999)), "9999-12-31 23:59:59");
  const double inf = std::numeric_limits<double>::infinity();
  // Just below the first value, the end value itself, huge values, infinities and NaN are all
  // refused by every function listed in the loop.
  for (double bad : {kFirstDateValue - 1e-9, kEndDateValue, 1e300, -1e300, inf, -inf,
                     std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(IsDateValue(bad)) << bad;
    EXPECT_EQ(FormatDate(bad), "") << bad;
    EXPECT_EQ(FormatDateTime(bad), "") << bad;
    EXPECT_THROW(DatePart(bad), DateError) << bad;
    EXPECT_THROW(DecodeDate(bad), DateError) << bad;
    EXPECT_THROW(DecodeTime(bad), DateError) << bad;
    EXPECT_THROW(DayOfWeek(bad), DateError) << bad;
  }
  // The readers refuse the same years.
  for (const char* text : {"0-12-31", "0000-12-31", "10000-1-1"}) {
    EXPECT_FALSE(ParseDate(text)) << text;
    EXPECT_FALSE(ParseDateTime(text)) << text;
  }
  EXPECT_EQ(ParseDate("1-1-1"), kFirstDateValue);
}

TEST(DateValue, ProcessDateFormat) {
  // The process format is year-month-day with dashes, leading zeros optional; an impossible day
  // such as 2007-2-29, slashes, or missing or extra parts all fail.
  EXPECT_EQ(ParseDate("2008-2-29"), EncodeDate(2008, 2, 29));
  EXPECT_EQ(ParseDate("1990-01-05"), ParseDate("1990-1-5"));
  for (const char* bad : {"2007-2-29", "1990/1/5", "1990-13-1", "1990-1", "", "abc", "1990-1-5-1", "1990--5"})
    EXPECT_FALSE(ParseDate(bad)) << bad;
  // StrToDate throws DateError on the same text that ParseDate refuses.
  EXPECT_THROW(StrToDate("2007-2-29"), DateError);
}

TEST(DateValue, FormatsAndTimes) {
  DateValue v = EncodeDateTime(2024, 2, 4, 16, 27, 5);
  EXPECT_EQ(FormatDate(v), "2024-02-04");
  EXPECT_EQ(FormatDateTime(v), "2024-02-04 16:27:05");
  EXPECT_EQ(ParseDateTime("2024-2-4 16:27:05"), v);
  // DatePart drops the time of day.
  EXPECT_EQ(DatePart(v), EncodeDate(2024, 2, 4));
}

// The one reader of stored and written date-times.
TEST(DateValue, ReadsDateTimesInEveryStoredForm) {
  // Dash or slash with the year first, month/day/year, a T separator and surrounding whitespace
  // all read to the same value.
  const DateValue v = EncodeDateTime(2024, 2, 4, 16, 27, 5);
  for (const char* text : {"2024-2-4 16:27:05", " 2024/02/04 16:27:05\t", "2/4/2024 16:27:5", "2024-02-04T16:27:05"})
    EXPECT_EQ(ParseDateTime(text), v) << text;
  EXPECT_EQ(ParseDateTime("2024-2-4"), EncodeDate(2024, 2, 4));
  // Minutes alone give zero seconds; a fraction of a second becomes milliseconds, e.g. .25 is 250.
  EXPECT_EQ(ParseDateTime("2024-2-4 16:27"), EncodeDateTime(2024, 2, 4, 16, 27, 0));
  EXPECT_EQ(ParseDateTime("2024-2-4 16:27:05.25"), EncodeDateTime(2024, 2, 4, 16, 27, 5, 250));
  // Refused: hour 24, minute 60, an hour without minutes, trailing text, mixed separators, empty
  // text and a time alone.
  for (const char* bad : {"2023-2-29", "2024-2-4 24:00", "2024-2-4 10:60", "2024-2-4 10", "2024-2-4x", "2024-2/4",
                          "", "16:27:05"})
    EXPECT_FALSE(ParseDateTime(bad)) << bad;
  // The stored form rounds to the nearest second, across midnight too.
  EXPECT_EQ(FormatDateTime(RoundToSecond(EncodeDateTime(2024, 2, 4, 23, 59, 59, 600))), "2024-02-05 00:00:00");
  // Without RoundToSecond, formatting truncates: 59.6 seconds still shows 59.
  EXPECT_EQ(FormatDateTime(EncodeDateTime(2024, 2, 4, 23, 59, 59, 600)), "2024-02-04 23:59:59");
}

TEST(Convert, StrToInt) {
  // Spaces around the number are trimmed and a $ prefix reads hex, e.g. $1F is 31; a value beyond
  // the int range throws ConvertError.
  EXPECT_EQ(StrToInt(" 42 "), 42);
  EXPECT_EQ(StrToInt("-7"), -7);
  EXPECT_EQ(StrToInt("$1F"), 31);
  for (const char* bad : {"", "12a", "a", "99999999999", "- 3"}) EXPECT_THROW(StrToInt(bad), ConvertError) << bad;
}

// What the error box shows for text that converts to nothing: the text as
// typed, in Chinese quotes, and what it is not, in Chinese.
TEST(Convert, ErrorsSayWhatIsWrongInChinese) {
  // Returns the what() of any std::exception the call throws, or a marker when it throws nothing.
  auto message = [](auto convert) -> std::string {
    try {
      convert();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "(no error)";
  };
  EXPECT_EQ(message([] { StrToDate("1990-2-30"); }), "“1990-2-30”不是有效的日期。");
  EXPECT_EQ(message([] { StrToInt(""); }), "“”不是有效的整数。");
  EXPECT_EQ(message([] { StrToInt(" 壹 "); }), "“ 壹 ”不是有效的整数。");
  // The factory functions build messages of the same form for numbers and date-times.
  EXPECT_EQ(ConvertError::NotANumber("1,5").what(), std::string("“1,5”不是有效的数值。"));
  EXPECT_EQ(ConvertError::NotADateTime("25:00").what(), std::string("“25:00”不是有效的日期时间。"));
}

}  // namespace

// The platform's date value: days counted from 30 December 1899 (day 0), the
// time of day as the fraction.  Day 32 is 31 January 1900.
//
// A date value names a moment of the years 1 to 9999 (from 0001-01-01
// 00:00:00 to the end of 9999-12-31), the years the date reader accepts and
// the calendar answers with (0001-01-01 stands for a lunar date that has no
// solar day).  Any other number, infinities and NaN included, is no date:
// the readers of dates never produce one, the formatting functions give
// empty text for it and the functions that take a date apart refuse it
// with DateError, so that a damaged value never turns into a wrong date.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

using DateValue = double;

inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 9999;
// 0001-01-01 and the day after 9999-12-31 as date values.
inline constexpr DateValue kFirstDateValue = -693593.0;
inline constexpr DateValue kEndDateValue = 2958466.0;

// True for a value inside the range above (NaN is outside).
bool IsDateValue(DateValue value);

struct Ymd {
  int year = 0;
  int month = 0;
  int day = 0;
  friend bool operator==(const Ymd&, const Ymd&) = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);  // 0 for a month outside 1..12
bool IsValidDate(int year, int month, int day);  // years kFirstYear..kLastYear

// Whole day number of a proleptic Gregorian date (valid dates only; the
// caller checks).  EncodeDate(1899, 12, 30) == 0.
int EncodeDate(int year, int month, int day);
// The date of the whole day of a date value (the fraction is dropped, days
// before day 0 round toward minus infinity).  DateError for no date.
Ymd DecodeDate(DateValue value);
// Hour, minute, second and millisecond of the fraction.  DateError for no
// date.
struct Hms {
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};
Hms DecodeTime(DateValue value);
DateValue EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond = 0);
// Whole day number of a value (floor).  DateError for no date.
int DatePart(DateValue value);
// The weekday of the day of a value: 1 = Sunday ... 7 = Saturday.  DateError
// for no date.
int DayOfWeek(DateValue value);

// The process date format: year, month and day joined by "-", each with or
// without leading zeros.  Text that names no existing day, or is not of that
// shape, gives nullopt.
std::optional<DateValue> ParseDate(std::string_view text);
// The same, throwing DateError::NotADate (the error that an event loop shows,
// “2007-2-29”不是有效的日期。).
DateValue StrToDate(std::string_view text);

// "yyyy-MM-dd" (fixed width); empty text for no date.
std::string FormatDate(DateValue value);
std::string FormatDate(const Ymd& ymd);
// "yyyy-MM-dd HH:mm:ss" (the milliseconds are dropped; RoundToSecond first
// for the nearest second); empty text for no date.
std::string FormatDateTime(DateValue value);
DateValue RoundToSecond(DateValue value);
// The one reader of dates with a time of day, as the databases hold them and
// the statements write them: y-m-d, y/m/d (a four-digit year first) or
// m/d/y, leading zeros optional, then optionally blanks (or a T) and h:m or
// h:m:s, the seconds with an optional fraction.  Surrounding blanks are
// ignored.  A day that does not exist, or a time outside the day, gives
// nullopt.
std::optional<DateValue> ParseDateTime(std::string_view text);

}  // namespace platform

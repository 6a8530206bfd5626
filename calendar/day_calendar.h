// The day calendar of the solar years 1901-2050 behind the perpetual
// calendar: the lunar month and day of every solar day, their names, the
// lunar festivals, the solar terms, the public holidays, the animal of the
// year and the western sign of a day.
//
// It works from two tables of its own (below), not from the lunar year table
// of calendar/lunar.h: the two calendars are kept apart on purpose and need
// not agree on every day; where they differ, these tables stand for the
// perpetual calendar.
//
// Every function is pure.  A date is a platform date value; its time of day
// is ignored.  Dates outside 1901-2050 have no row: LunarCode answers 0 and
// the names built on it are empty text.  Names are GBK text.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/datetime.h"

namespace calendar {

inline constexpr int kFirstTableYear = 1901;
inline constexpr int kLastTableYear = 2050;
inline constexpr int kTableYears = kLastTableYear - kFirstTableYear + 1;

// Four bytes a year, written b0 b1 b2 b3 from the high byte down:
//   b0 bit 7   1 January lies in the twelfth lunar month (set) or the
//              eleventh (clear);
//   b0 bits 6-0  the lunar day of 1 January;
//   b1 b2      the lengths of the sixteen lunar months from the month of
//              1 January on, bit 15 first; a set bit is a 30-day month;
//   b3         the year's leap month, 0 for none.
extern const std::uint32_t CalendarYearTable[kTableYears];

// Twelve bytes a year, January first.  High nibble h: the month's first
// solar term falls on day 15 - h; low nibble l: its second on day 15 + l.
// Built from the solar-term astronomy (see term_days.cpp).
extern const std::array<std::array<std::uint8_t, 12>, kTableYears> TermDayTable;

// The month characters of the lunar month titles, index 1-12: 正 二 … 十 冬 腊.
// The day titles, the term names and the branches and animals of the year
// are those of calendar/lunar.h.
extern const char* const MonthTitles[13];

// 1-366.
int DayOfYear(platform::DateValue date);
// The length of the date's month.
int DaysInMonth(platform::DateValue date);
// The date (year, month, day) with the day cut to the length of the month
// (and raised to 1 when below).  The month must be 1-12.
platform::DateValue ClampedDate(int year, int month, int day);

// The lunar month and day as one number: month * 100 + day in an ordinary
// month, -(month * 100 + day) in a leap month; 0 outside 1901-2050.
int LunarCode(platform::DateValue date);

// 正月 … 十月, 冬月, 腊月; a leap month is 闰 and the month character
// without 月 (闰二).  Empty text outside the table.
std::string LunarMonthTitle(platform::DateValue date);
// 初一 … 三十; empty text outside the table.
std::string LunarDayTitle(platform::DateValue date);
// 春节, 元宵节, 端午节, 七夕节, 中秋节, 重阳节, 腊八节 on their lunar days, 除夕
// on the last day before the first month; empty text otherwise.
std::string LunarFestival(platform::DateValue date);
// The solar term falling on the day, or empty text.
std::string SolarTermTitle(platform::DateValue date);
// The public holiday on `day` of the month and year of `date`, or empty text.
std::string PublicHoliday(int day, platform::DateValue date);
// The animal of the year (辰龙 …); a January-September day still in the
// eleventh or twelfth lunar month keeps the previous year's animal.
std::string YearAnimal(platform::DateValue date);
// The western sign of `day` in the month of `date` (水瓶座 from 20 January …).
std::string SignOfDay(int day, platform::DateValue date);

}  // namespace calendar

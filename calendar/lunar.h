// The Chinese lunisolar calendar of the lunar years 1900-2100: conversion of
// a solar date to a lunar date and back, the instants of the 24 solar terms,
// the term that falls on a day, and the Chinese names of a cyclic year, a
// lunar month and a lunar day.
//
// Every function is pure: it reads only its arguments and the constant
// tables below.  Names are GBK text.
#pragma once

#include <cstdint>
#include <string>

#include "calendar/ganzhi.h"
#include "platform/datetime.h"

namespace calendar {

// A day of the lunar calendar.  `isLeap` marks the leap month that follows
// the ordinary month of the same number.  The nothing value (all zero, not
// leap) stands for a solar date outside the table.
struct LunarDate {
  std::int32_t year = 0;
  std::int32_t month = 0;  // 1-12
  std::int32_t day = 0;    // 1-30
  bool isLeap = false;

  bool IsNothing() const { return year == 0 && month == 0 && day == 0 && !isLeap; }
  friend bool operator==(const LunarDate&, const LunarDate&) = default;
};

// First and last lunar year of the table.
inline constexpr int kFirstLunarYear = 1900;
inline constexpr int kLastLunarYear = 2100;

// One word per lunar year 1900-2100.  Bits 15..4: months 1..12, a set bit
// for a 30-day month.  Bits 3..0: the leap month, 0 for none; 0xF also means
// none and marks that the previous year's leap month has 30 days.
extern const std::uint16_t LunarYearTable[kLastLunarYear - kFirstLunarYear + 1];

// Day numbers of the solar range that SolarToLunar answers: 31 January 1900
// up to and including 31 December 2100.
inline constexpr int kFirstLunarDay = 32;     // 1900-01-31
inline constexpr int kEndLunarDay = 73416;    // 2101-01-01, the first day outside

// Name tables (GBK, two bytes a character); the stems and branches are in
// calendar/ganzhi.h.
extern const char* const Animals[12];
extern const char* const Digits[11];      // index 0 (日) is never used by the names
extern const char* const DayPrefixes[3];  // 初 十 廿

struct SolarTerm {
  const char* name;
  int minutes;  // offset from the first term of the year (小寒)
};
// The 24 terms in the order of the year from 小寒; terms 2k and 2k + 1 fall in
// solar month k + 1.
extern const SolarTerm SolarTerms[24];

// --- Table functions.  A year outside 1900-2100 has no row: every one of
// them then answers 0.

// The leap month of year y, 1-12, or 0 when the year has none.
int LeapMonth(int y);
// 29 or 30 for the leap month of year y, 0 when it has none.
int LeapMonthDays(int y);
// 29 or 30 for ordinary month m of year y.  A month below 1 is counted as
// month 1; a month above 12 names no month and gives 0.
int MonthDays(int y, int m);
// The length of lunar year y in days, leap month included.
int YearDays(int y);

// --- Conversions.

// The lunar date of the day of `date` (its time of day is ignored); the
// nothing value before 31 January 1900, after 31 December 2100 and for a
// value that is not a number.
LunarDate SolarToLunar(platform::DateValue date);

// True for a lunar date of the years 1901-2099 whose month is 1-12 and whose
// day lies within that month; with isLeap, the month must be the year's leap
// month and the day within it.
bool IsValidLunarDate(const LunarDate& date);

// The solar date (a whole day) of a valid lunar date; 1 January 0001 for a
// date that IsValidLunarDate refuses.
platform::DateValue LunarToSolar(const LunarDate& date);
// The value LunarToSolar answers for a lunar date it cannot place.
platform::DateValue NoSolarDate();

// The date and time of term n of solar year y by the fixed mean-term formula.
// n is normally 0-23; other values count on into the neighbouring years
// (term 24 of y is term 0 of y + 1, term -1 is term 23 of y - 1).
platform::DateValue SolarTermInstant(int y, int n);
// The whole day on which term n of year y falls.
int SolarTermDay(int y, int n);

// The name of the solar term that falls on the calendar day of `date` (its
// time of day does not matter), or empty text.  A value that is no date
// (platform/datetime.h) gives empty text.
std::string SolarTermOfDay(platform::DateValue date);

// --- Names.

// Stem + branch + "(" + animal + "年)", ten bytes, e.g. 甲子(鼠年) for n = 0.
// Callers pass n = lunar year - 1864; negative n counts backwards through the
// cycle (n = -1 is 癸亥(猪年)).
std::string CyclicYearName(int n);
// 一月 … 十二月, with 闰 before it for a leap month; a month outside 1-12 gives
// 月 alone (闰月 with isLeap).
std::string LunarMonthName(int m, bool isLeap);
// 初一 … 初十, 十一 … 十九, 二十, 廿一 … 廿九, 三十; empty text outside 1-30.
std::string LunarDayName(int d);

// Cyclic-year name + month name + day name of a lunar date, e.g.
// 己巳(蛇年)十二月初五; empty text for the nothing value.
std::string LunarDateText(const LunarDate& date);

}  // namespace calendar

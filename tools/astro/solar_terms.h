// The 24 solar terms: their instants in Beijing time (UTC+8) and the days
// they fall on.
//
// Terms are numbered 1-24 in calendar order from January: 1 小寒 (apparent
// solar longitude 285 degrees), 2 大寒 (300), 3 立春 (315) ... 24 冬至 (270).
// Odd numbers are the jie terms that open a month, even numbers the zhongqi.
// In every year of the Gregorian calendar term 1 falls in early January and
// term 24 in late December, so a year's 24 terms all lie inside that year.
#pragma once

#include <ostream>
#include <string_view>

#include "platform/datetime.h"

namespace astro {

inline constexpr int kTermCount = 24;

// GBK name of term 1-24 ("小寒" ...), empty for any other number.
std::string_view TermName(int term);

// Term number of a GBK name, 0 for a text that names no term.
int TermOfName(std::string_view name);

// True for the twelve month-opening terms (the odd numbers).
constexpr bool IsJie(int term) { return term >= 1 && term <= kTermCount && term % 2 == 1; }

// Apparent solar longitude of a term, in degrees.
constexpr double TermLongitude(int term) {
  return static_cast<double>((285 + 15 * (term - 1)) % 360);
}

// The instant of `term` (1-24) of `year` (1-9999, the years of a date
// value) as a Julian Ephemeris
// Day.  The instants are good to a few seconds around 2000 and to better than
// a minute over 1900-2100; further away the uncertain rotation of the Earth
// (Delta T) dominates.  A term or year out of range throws
// std::out_of_range; so do the three functions below.
double TermInstantJde(int year, int term);

// The instant as a date value of Beijing time (UTC+8), rounded to the
// nearest second.
platform::DateValue TermInstant(int year, int term);

// The Beijing calendar date of the term.
platform::Ymd TermDate(int year, int term);

// The byte of the term-day table for a year and month (1-12): the high
// nibble h puts the month's first term on day 15 - h, the low nibble l its
// second term on day 15 + l.
unsigned char TermDayByte(int year, int month);

// Writes the terms of the years from-to as the source of table JQ: UTF-8,
// a comment, the header "YearA:int<TAB>JQ:text<TAB>SJ:datetime", then one
// row per term in time order: the year, the term name and the Beijing
// instant "yyyy-MM-dd HH:mm:ss".  Only the jie terms unless `all`.
void WriteTermTable(std::ostream& out, int from, int to, bool all);

}  // namespace astro

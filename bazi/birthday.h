// Birthday readings: a short character sketch chosen by the day of the month
// and the calendar date of a solar birth date.  Both tables are compiled in;
// every text is GBK.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bazi {

// The reading of a solar birth date: the day-of-month text followed directly
// by the text of the calendar date (month * 100 + day), nothing in between.
// Only the month and the day matter; year and hour are accepted because the
// chart passes the whole birth moment.  Empty for a month outside 1-12 or a
// day outside 1-31.  A day that the month does not have (30 February) still
// gets its day-of-month text; 31 January has no date text of its own.
std::string BirthdayText(int year, int month, int day, int hour);

// The text of people born on `day` of any month (1-31), ending in "."; an
// empty view for any other day.
std::string_view DayOfMonthText(int day);

// The text of people born on the date with key month * 100 + day; an empty
// view when the key has no entry.
std::string_view DateText(int key);

// The 31 day-of-month texts, day 1 first.
extern const char* const DayOfMonthTexts[31];

// One calendar-date text.  The date texts are kept in two tables, January to
// June and July to December; each table is in key order.
struct DateTextEntry {
  int key;           // month * 100 + day
  const char* text;  // GBK
};

extern const DateTextEntry kDateTexts1[];  // January - June
extern const std::size_t kDateTexts1Count;
extern const DateTextEntry kDateTexts2[];  // July - December
extern const std::size_t kDateTexts2Count;

}  // namespace bazi

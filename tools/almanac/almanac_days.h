// The facts of the sky and of the lunar calendar that a day's almanac rules
// need: the jie month and the year by 立春, the sun's branch, the 土王用事
// spans, the days of the equinoxes, solstices and 立 terms, the 伏 and 社
// days, and the lunar date.
//
// Term days are the Beijing calendar days of the same instants as table JQ
// (tools/astro); a day on which a jie term falls belongs wholly to the month
// that term opens.  Lunar dates come from the program's own lunar calendar
// (calendar/lunar.h), so the almanac agrees with every other lunar date the
// program shows.
#pragma once

#include <vector>

#include "almanac/xieji_rules.h"

namespace almanac {

// First and last Gregorian year the calendar can serve: the lunar table
// covers 31 January 1900 to 31 December 2100.
inline constexpr int kFirstYear = 1901;
inline constexpr int kLastYear = 2100;

class DayCalendar {
 public:
  // Computes the terms for the Gregorian years first..last (within
  // kFirstYear..kLastYear; std::out_of_range otherwise).
  DayCalendar(int firstYear, int lastYear);

  // Whole day numbers (platform date values) of 1 January of the first year
  // and 31 December of the last.
  int FirstDay() const { return firstDay_; }
  int LastDay() const { return lastDay_; }

  // The facts of a day inside the span; std::out_of_range outside it.
  DayFacts FactsOf(int dayNumber) const;

 private:
  struct TermDay {
    int day;   // whole day number of the term's Beijing date
    int year;  // Gregorian year of the term (its number 1-24 counts from 小寒)
    int term;
  };
  std::vector<TermDay> jie_;    // the twelve month-opening terms, in time order
  std::vector<TermDay> zhong_;  // the twelve zhongqi, in time order
  std::vector<int> turns_;      // days of 春分 夏至 秋分 冬至
  std::vector<int> seasonStarts_;  // days of 立春 立夏 立秋 立冬
  std::vector<int> fuShe_;      // first days of the 伏 spans and the 社 days
  struct Span {
    int first;  // first day of 土王用事
    int end;    // the day of the 立 term that ends it
  };
  std::vector<Span> earthRule_;
  int firstDay_ = 0;
  int lastDay_ = 0;
};

}  // namespace almanac

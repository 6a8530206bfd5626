/*
 * Finds the western zodiac sign of a date by testing it against a table of month-day ranges, each
 * encoded in the date's own year, and exports the twelve sign names in order from 白羊座.
 */
#include "calendar/sign.h"

namespace calendar {
namespace {

struct SignRange {
  const char* name;
  int fromMonth, fromDay, toMonth, toDay;
};

// Capricorn has two ranges so that no range crosses the end of the year.
constexpr SignRange kRanges[] = {
    {"摩羯座", 12, 22, 12, 31}, {"摩羯座", 1, 1, 1, 19},   {"水瓶座", 1, 20, 2, 18},
    {"双鱼座", 2, 19, 3, 20},   {"白羊座", 3, 21, 4, 20},  {"金牛座", 4, 21, 5, 20},
    {"双子座", 5, 21, 6, 21},   {"巨蟹座", 6, 22, 7, 22},  {"狮子座", 7, 23, 8, 22},
    {"处女座", 8, 23, 9, 22},   {"天秤座", 9, 23, 10, 22}, {"天蝎座", 10, 23, 11, 21},
    {"射手座", 11, 22, 12, 21},
};

}  // namespace

const char* const kSignNames[12] = {"白羊座", "金牛座", "双子座", "巨蟹座", "狮子座", "处女座",
                                    "天秤座", "天蝎座", "射手座", "摩羯座", "水瓶座", "双鱼座"};

std::string ConstellationOf(platform::DateValue date) {
  const int year = platform::DecodeDate(date).year;
  // Ranges are tested in table order and the first one holding the date wins; for 2024-01-05 the
  // first Capricorn range (2024-12-22 to 12-31) fails and the second (2024-01-01 to 01-19) holds.
  for (const SignRange& r : kRanges) {
    const double from = platform::EncodeDate(year, r.fromMonth, r.fromDay);
    const double to = platform::EncodeDate(year, r.toMonth, r.toDay);
    if (from <= date && date <= to) return r.name;
  }
  return std::string();
}

}  // namespace calendar

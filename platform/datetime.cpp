/*
 * Converts between calendar dates, date values and text. The whole part of a DateValue counts days
 * from 1899-12-30, and the fraction is the time of day. EncodeDate subtracts kEpochOffset from a
 * proleptic Gregorian day count, and DecodeDate adds it back before converting to year, month and
 * day. Decoders first check the range through RequireDateValue, which throws DateError. The
 * parsers read a date as three numbers, reject impossible days and leftover text by returning
 * nullopt, and StrToDate turns that into an exception.
 */
#include "platform/datetime.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/errors.h"
#include "platform/gbk.h"

namespace platform {
namespace {

// Days from 0001-01-01 to y-m-d (proleptic Gregorian), 0001-01-01 being 0.
long DaysFromCivilOrigin(int y, int m, int d) {
  // Howard Hinnant's days_from_civil, shifted to an epoch of 1970-01-01.
  y -= m <= 2;
  // An era is 400 years, or 146097 days. Subtracting 399 for a negative year makes the division
  // round down instead of toward zero.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Months are counted from March, so February ends the shifted year and a leap day falls last.
  // March gives day 0 of the year and January (m + 9 = 10) gives (1530 + 2) / 5 = 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long>(doe) - 719468;
}

Ymd CivilFromDays(long z) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long y = static_cast<long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  // The shifted year starts in March, so January and February belong to the next calendar year.
  return Ymd{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Only differences of day counts are used, so the counting origin cancels out: 1899-12-30 encodes
// as 0 and 1900-01-01 as 2.
const long kEpochOffset = DaysFromCivilOrigin(1899, 12, 30);

// Every conversion of a date value to whole numbers passes here first: a
// number outside the range would not fit them.
void RequireDateValue(DateValue value) {
  if (!IsDateValue(value)) throw DateError("日期超出范围（只能是1年至9999年之间的日期）");
}

// Reads 1 to `maxDigits` decimal digits at s[i].
bool ReadNumber(std::string_view s, std::size_t& i, int& value, std::size_t maxDigits) {
  const std::size_t start = i;
  long v = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9' && i - start < maxDigits) v = v * 10 + (s[i++] - '0');
  if (i == start) return false;
  value = static_cast<int>(v);
  return true;
}

// A date at s[i]: three numbers joined by one separator, '-' or (with
// `slashes`) '/'.  With '/' and a first number of other than four digits
// the order is month, day, year.  The day must exist.
std::optional<Ymd> ReadDate(std::string_view s, std::size_t& i, bool slashes) {
  int a = 0, b = 0, c = 0;
  const std::size_t aStart = i;
  if (!ReadNumber(s, i, a, 9)) return std::nullopt;
  const std::size_t aDigits = i - aStart;
  if (i >= s.size() || (s[i] != '-' && !(slashes && s[i] == '/'))) return std::nullopt;
  const char sep = s[i++];
  if (!ReadNumber(s, i, b, 9) || i >= s.size() || s[i] != sep) return std::nullopt;
  ++i;
  if (!ReadNumber(s, i, c, 9)) return std::nullopt;
  // With '-' the order is always year, month, day. "12/25/2023" gives 2023-12-25, while
  // "2023/12/25" keeps year first.
  const Ymd d = sep == '-' || aDigits == 4 ? Ymd{a, b, c} : Ymd{c, a, b};
  // A month outside 1 to 12 gets 0 days from DaysInMonth, so it fails here just like 2023-02-29.
  if (!IsValidDate(d.year, d.month, d.day)) return std::nullopt;
  return d;
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(int year, int month, int day) {
  return year >= kFirstYear && year <= kLastYear && day >= 1 && day <= DaysInMonth(year, month);
}

bool IsDateValue(DateValue value) { return value >= kFirstDateValue && value < kEndDateValue; }

int EncodeDate(int year, int month, int day) {
  return static_cast<int>(DaysFromCivilOrigin(year, month, day) - kEpochOffset);
}

int DatePart(DateValue value) {
  RequireDateValue(value);
  // floor rounds down, so -0.25 is day -1 (29 December 1899). DecodeTime then takes the fraction
  // 0.75, which is 18:00.
  return static_cast<int>(std::floor(value));
}

Ymd DecodeDate(DateValue value) { return CivilFromDays(DatePart(value) + kEpochOffset); }

Hms DecodeTime(DateValue value) {
  RequireDateValue(value);
  double frac = value - std::floor(value);
  long long ms = std::llround(frac * 86400000.0);
  // A fraction just below 1 can round to a full day, so it is held at 23:59:59.999 instead of
  // giving hour 24.
  if (ms >= 86400000) ms = 86399999;
  Hms t;
  t.hour = static_cast<int>(ms / 3600000);
  t.minute = static_cast<int>(ms / 60000 % 60);
  t.second = static_cast<int>(ms / 1000 % 60);
  t.millisecond = static_cast<int>(ms % 1000);
  return t;
}

DateValue EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond) {
  return EncodeDate(year, month, day) +
         (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond) / 86400000.0;
}

int DayOfWeek(DateValue value) {
  // Day 0, 30 December 1899, was a Saturday.
  const int r = DatePart(value) % 7;
  // The % result is negative for days before day 0, so 7 is added back. Day 0 gives 7 (Saturday,
  // with Sunday as 1), and day -1 gives 6.
  return (r + 6 + (r < 0 ? 7 : 0)) % 7 + 1;
}

std::optional<DateValue> ParseDate(std::string_view text) {
  text = gbk::TrimmedView(text);
  std::size_t i = 0;
  const std::optional<Ymd> d = ReadDate(text, i, false);
  // Only '-' dates are accepted, and nothing may follow the date.
  if (!d || i != text.size()) return std::nullopt;
  return static_cast<DateValue>(EncodeDate(d->year, d->month, d->day));
}

DateValue StrToDate(std::string_view text) {
  if (auto v = ParseDate(text)) return *v;
  throw DateError::NotADate(text);
}

std::string FormatDate(const Ymd& ymd) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", ymd.year, ymd.month, ymd.day);
  return buf;
}

// Out of range gives empty text instead of the DateError the decoders throw.
std::string FormatDate(DateValue value) { return IsDateValue(value) ? FormatDate(DecodeDate(value)) : std::string(); }

std::string FormatDateTime(DateValue value) {
  if (!IsDateValue(value)) return {};
  Ymd d = DecodeDate(value);
  Hms t = DecodeTime(value);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, t.hour,
                t.minute, t.second);
  return buf;
}

std::optional<DateValue> ParseDateTime(std::string_view text) {
  text = gbk::TrimmedView(text);
  std::size_t i = 0;
  const std::optional<Ymd> d = ReadDate(text, i, true);
  if (!d) return std::nullopt;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  if (i < text.size()) {
    const std::size_t blanks = i;
    while (i < text.size() && (text[i] == ' ' || text[i] == 'T')) ++i;
    if (i == blanks) return std::nullopt;
    if (!ReadNumber(text, i, hour, 2) || i >= text.size() || text[i++] != ':') return std::nullopt;
    if (!ReadNumber(text, i, minute, 2)) return std::nullopt;
    if (i < text.size() && text[i] == ':') {
      ++i;
      if (!ReadNumber(text, i, second, 2)) return std::nullopt;
      if (i < text.size() && text[i] == '.') {
        ++i;
        const std::size_t start = i;
        if (!ReadNumber(text, i, millisecond, 3)) return std::nullopt;
        // The fraction is scaled to milliseconds: ".5" gives 500 and ".05" gives 50.
        for (std::size_t k = i - start; k < 3; ++k) millisecond *= 10;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;  // finer digits are dropped
      }
    }
    // Text holding only a date skips this block and encodes midnight.
    if (i != text.size() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  }
  return EncodeDateTime(d->year, d->month, d->day, hour, minute, second, millisecond);
}

// Rounds to the nearest 1/86400 of a day, which is one second.
DateValue RoundToSecond(DateValue value) { return std::round(value * 86400.0) / 86400.0; }

}  // namespace platform

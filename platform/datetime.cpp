#include "platform/datetime.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "platform/errors.h"

namespace platform {
namespace {

// Days from 0001-01-01 to y-m-d (proleptic Gregorian), 0001-01-01 being 0.
long DaysFromCivilOrigin(int y, int m, int d) {
  // Howard Hinnant's days_from_civil, shifted to an epoch of 1970-01-01.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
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
  return Ymd{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

const long kEpochOffset = DaysFromCivilOrigin(1899, 12, 30);

bool ParseInt(std::string_view s, int& out) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc();
}

std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t p = s.find(sep, start);
    parts.push_back(s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
    if (p == std::string_view::npos) break;
    start = p + 1;
  }
  return parts;
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= 0x20) s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= 0x20) s.remove_suffix(1);
  return s;
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && day >= 1 && day <= DaysInMonth(year, month);
}

int EncodeDate(int year, int month, int day) {
  return static_cast<int>(DaysFromCivilOrigin(year, month, day) - kEpochOffset);
}

int DatePart(DateValue value) { return static_cast<int>(std::floor(value)); }

Ymd DecodeDate(DateValue value) { return CivilFromDays(DatePart(value) + kEpochOffset); }

Hms DecodeTime(DateValue value) {
  double frac = value - std::floor(value);
  long long ms = std::llround(frac * 86400000.0);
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
  return (r + 6 + (r < 0 ? 7 : 0)) % 7 + 1;
}

std::optional<DateValue> ParseDate(std::string_view text) {
  text = TrimBlanks(text);
  auto parts = Split(text, '-');
  if (parts.size() != 3) return std::nullopt;
  int y, m, d;
  if (!ParseInt(parts[0], y) || !ParseInt(parts[1], m) || !ParseInt(parts[2], d)) return std::nullopt;
  if (!IsValidDate(y, m, d)) return std::nullopt;
  return static_cast<DateValue>(EncodeDate(y, m, d));
}

DateValue StrToDate(std::string_view text) {
  if (auto v = ParseDate(text)) return *v;
  throw DateError("'" + std::string(text) + "' is not a valid date");
}

std::string FormatDate(const Ymd& ymd) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", ymd.year, ymd.month, ymd.day);
  return buf;
}

std::string FormatDate(DateValue value) { return FormatDate(DecodeDate(value)); }

std::string FormatDateTime(DateValue value) {
  Ymd d = DecodeDate(value);
  Hms t = DecodeTime(value);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, t.hour,
                t.minute, t.second);
  return buf;
}

std::optional<DateValue> ParseDateTime(std::string_view text) {
  text = TrimBlanks(text);
  std::size_t sp = text.find_first_of(" T");
  auto date = ParseDate(text.substr(0, sp));
  if (!date || sp == std::string_view::npos) return date;
  auto parts = Split(TrimBlanks(text.substr(sp + 1)), ':');
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  int h, mi, s = 0;
  if (!ParseInt(parts[0], h) || !ParseInt(parts[1], mi)) return std::nullopt;
  if (parts.size() == 3 && !ParseInt(parts[2], s)) return std::nullopt;
  if (h > 23 || mi > 59 || s > 59) return std::nullopt;
  return *date + ((h * 60.0 + mi) * 60.0 + s) / 86400.0;
}

}  // namespace platform

/*
 * Parses and formats date-time texts. ParseMoment reads a date, picks the field order from the
 * separator and the first number's length, validates it and adds an optional time. CanonicalMoment
 * rounds to the second before writing.
 */
#include "textdb/moment.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace textdb {
namespace {

bool ReadInt(std::string_view s, std::size_t& i, int& value, int maxDigits) {
  std::size_t start = i;
  long v = 0;
  // Stops after maxDigits digits and leaves any further digit to the caller, so "20240" read with
  // 4 gives 2024.
  while (i < s.size() && s[i] >= '0' && s[i] <= '9' && i - start < static_cast<std::size_t>(maxDigits)) {
    v = v * 10 + (s[i] - '0');
    ++i;
  }
  if (i == start) return false;
  value = static_cast<int>(v);
  return true;
}

}  // namespace

std::optional<platform::DateValue> ParseMoment(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  std::size_t i = 0;
  int a = 0, b = 0, c = 0;
  std::size_t aStart = i;
  if (!ReadInt(s, i, a, 4)) return std::nullopt;
  std::size_t aDigits = i - aStart;
  if (i >= s.size() || (s[i] != '-' && s[i] != '/')) return std::nullopt;
  char sep = s[i++];
  if (!ReadInt(s, i, b, 2)) return std::nullopt;
  if (i >= s.size() || s[i] != sep) return std::nullopt;
  ++i;
  if (!ReadInt(s, i, c, 4)) return std::nullopt;
  int year, month, day;
  // A four-digit first number or a dash means year first, otherwise month, day, year, so
  // "3/4/2024" and "2024/3/4" are both 4 March 2024.
  if (aDigits == 4 || sep == '-') {
    year = a;
    month = b;
    day = c;
  } else {
    month = a;
    day = b;
    year = c;
  }
  if (!platform::IsValidDate(year, month, day)) return std::nullopt;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  if (i < s.size()) {
    std::size_t blanks = i;
    while (i < s.size() && (s[i] == ' ' || s[i] == 'T')) ++i;
    if (i == blanks) return std::nullopt;
    if (!ReadInt(s, i, hour, 2)) return std::nullopt;
    if (i >= s.size() || s[i] != ':') return std::nullopt;
    ++i;
    if (!ReadInt(s, i, minute, 2)) return std::nullopt;
    if (i < s.size() && s[i] == ':') {
      ++i;
      if (!ReadInt(s, i, second, 2)) return std::nullopt;
      if (i < s.size() && s[i] == '.') {
        ++i;
        std::size_t start = i;
        int frac = 0;
        if (!ReadInt(s, i, frac, 3)) return std::nullopt;
        // Pads the fraction to milliseconds: ".5" gives 500 and ".05" gives 50, and digits past
        // the third are skipped.
        for (std::size_t k = i - start; k < 3; ++k) frac *= 10;
        millisecond = frac;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
      }
    }
    // Leftover text, or any field out of range, rejects the whole text.
    if (i != s.size()) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  }
  return platform::EncodeDateTime(year, month, day, hour, minute, second, millisecond);
}

std::string CanonicalMoment(platform::DateValue value) {
  // Round to the whole second first so that 23:59:59.9 becomes the next day.
  double seconds = std::round(value * 86400.0);
  platform::DateValue rounded = seconds / 86400.0;
  platform::Ymd d = platform::DecodeDate(rounded);
  // The second of the day is the rounded total less the whole days DatePart gives, and the clamps
  // keep it within 0..86399.
  long long secOfDay = static_cast<long long>(seconds) - static_cast<long long>(platform::DatePart(rounded)) * 86400LL;
  if (secOfDay < 0) secOfDay = 0;
  if (secOfDay >= 86400) secOfDay = 86399;
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day,
                static_cast<int>(secOfDay / 3600), static_cast<int>(secOfDay / 60 % 60),
                static_cast<int>(secOfDay % 60));
  return buf;
}

}  // namespace textdb

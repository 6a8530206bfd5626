/*
 * Builds the conversion errors that name the offending text in Chinese quotes, and converts text
 * to int by the platform's rules, throwing ConvertError::NotAnInteger for anything it cannot fully
 * read.
 */
#include "platform/errors.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/gbk.h"

namespace platform {
namespace {

std::string Quoted(std::string_view text) { return "“" + std::string(text) + "”"; }

}  // namespace

DateError DateError::NotADate(std::string_view text) { return DateError(Quoted(text) + "不是有效的日期。"); }

ConvertError ConvertError::NotAnInteger(std::string_view text) {
  return ConvertError(Quoted(text) + "不是有效的整数。");
}

ConvertError ConvertError::NotANumber(std::string_view text) {
  return ConvertError(Quoted(text) + "不是有效的数值。");
}

ConvertError ConvertError::NotADateTime(std::string_view text) {
  return ConvertError(Quoted(text) + "不是有效的日期时间。");
}

int StrToInt(const std::string& text) {
  const std::string_view s = gbk::TrimmedView(text);
  bool neg = false;
  std::size_t i = 0;
  // The sign is read before any hex prefix, so "-$1F" gives -31 while "$-1F" throws.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  long long v = 0;
  bool any = false;
  for (; i < s.size(); ++i) {
    int d;
    char c = s[i];
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else { any = false; break; }
    v = v * base + d;
    any = true;
    // Stopping at INT_MAX + 1 keeps long digit runs from overflowing and still lets "-2147483648"
    // through; "2147483648" reaches the range check unsigned and throws.
    if (v > static_cast<long long>(INT_MAX) + 1) { any = false; break; }
  }
  // Empty text, a bare sign or a bare "$" or "0x" leaves `any` false and throws.
  if (any && i == s.size()) {
    if (neg) v = -v;
    if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
  }
  // The message quotes the caller's text untrimmed.
  throw ConvertError::NotAnInteger(text);
}

}  // namespace platform

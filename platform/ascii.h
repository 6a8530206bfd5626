// Case of the ASCII letters in GBK text.  Only A-Z and a-z change: a
// double-byte character stays as it is, its trail byte too when that falls in
// the letters (0x41-0x5A, 0x61-0x7A), and no byte depends on the C library's
// locale.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/gbk.h"

namespace platform {

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The length of the character at pos for case folding: 2 for a lead byte
// with a trail byte after it, else 1.
constexpr std::size_t FoldLength(std::string_view s, std::size_t pos) {
  if (pos + 1 >= s.size() || !gbk::IsLeadByte(static_cast<unsigned char>(s[pos]))) return 1;
  const auto trail = static_cast<unsigned char>(s[pos + 1]);
  return trail >= 0x40 && trail != 0x7F && trail != 0xFF ? 2 : 1;
}

inline std::string AsciiLower(std::string_view gbkText) {
  std::string r(gbkText);
  for (std::size_t i = 0; i < r.size();) {
    const std::size_t n = FoldLength(r, i);
    if (n == 1) r[i] = AsciiLower(r[i]);
    i += n;
  }
  return r;
}

// Equal but for the case of ASCII letters; a double-byte character must
// match exactly.
constexpr bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size();) {
    const std::size_t n = FoldLength(a, i);
    if (n == 2 ? a.substr(i, 2) != b.substr(i, 2) : AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    i += n;
  }
  return true;
}

}  // namespace platform

// Reading UTF-8 one character at a time, for the edges where text arrives
// in UTF-8 (terminals, files a user opens).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {

// The length of the well-formed UTF-8 sequence at the start of `s` and its
// code point, or nothing for a byte that starts none (a stray continuation,
// an overlong form, a surrogate, a sequence cut short).
inline std::optional<std::pair<std::size_t, char32_t>> Utf8Char(std::string_view s) {
  if (s.empty()) return std::nullopt;
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(0);
  if (c < 0x80) return std::pair<std::size_t, char32_t>{1, c};
  std::size_t n;
  char32_t cp;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, cp = c & 0x07;
  } else {
    return std::nullopt;
  }
  if (s.size() < n) return std::nullopt;
  for (std::size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  return std::pair<std::size_t, char32_t>{n, cp};
}

}  // namespace platform

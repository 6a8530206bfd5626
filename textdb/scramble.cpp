/*
 * Converts between GBK text and its hexadecimal scrambled form. HexToBytes decodes the digits,
 * DescrambleText runs reversible mixing passes over the bytes, and ScrambleText undoes those
 * passes in reverse order and writes uppercase hexadecimal. A value only round-trips when both
 * sides use the same key and cycle count.
 */
#include "textdb/scramble.h"

#include "platform/system.h"

namespace textdb {
namespace {

// Value of one hexadecimal digit, or -1 for any other character, which HexToBytes treats as a bad
// pair.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

unsigned char At(const std::string& s, std::size_t i) { return static_cast<unsigned char>(s[i]); }
void Put(std::string& s, std::size_t i, unsigned v) { s[i] = static_cast<char>(v & 0xFF); }

}  // namespace

std::string HexToBytes(std::string_view text) {
  std::string bytes;
  const std::size_t n = text.size() / 2;
  bytes.reserve(n);
  for (std::size_t k = 0; k < n; ++k) {
    int h = HexDigit(text[2 * k]);
    int l = HexDigit(text[2 * k + 1]);
    if (h < 0 || l < 0) {
      platform::Beep();
      continue;
    }
    bytes.push_back(static_cast<char>(h * 16 + l));
  }
  return bytes;
}

void DescrambleText(std::string_view text, std::uint16_t key, int cycles, std::string& out) {
  std::string s = HexToBytes(text);
  const std::size_t len = s.size();
  if (len == 0) return;
  const unsigned hi = key >> 8;
  const unsigned lo = key & 0xFF;
  for (int c = 0; c < cycles; ++c) {
    for (std::size_t j = 1; j < len; ++j) Put(s, j, ((At(s, j - 1) + At(s, j)) & 0xFF) ^ hi);
    for (std::size_t j = len - 1; j-- > 0;) Put(s, j, ((At(s, j + 1) + At(s, j)) & 0xFF) ^ lo);
  }
  out = std::move(s);
}

// Worked round trip with both key bytes zero and one cycle: descrambling {1,2} gives {1,3} after
// the forward pass and {4,3} after the backward pass; scrambling {4,3} gives {1,3} and then {1,2}.
// Arithmetic wraps modulo 256 because Put keeps only the low byte.
std::string ScrambleText(std::string_view plain, std::uint16_t key, int cycles) {
  std::string s(plain);
  const std::size_t len = s.size();
  const unsigned hi = key >> 8;
  const unsigned lo = key & 0xFF;
  for (int c = 0; c < cycles; ++c) {
    // Undo the backward pass: front to back, each byte still sees the
    // already-final byte after it.
    for (std::size_t j = 0; j + 1 < len; ++j) Put(s, j, (At(s, j) ^ lo) - At(s, j + 1));
    // Undo the forward pass: back to front.
    for (std::size_t j = len; j-- > 1;) Put(s, j, (At(s, j) ^ hi) - At(s, j - 1));
  }
  static const char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(len * 2);
  for (unsigned char b : s) {
    hex.push_back(kDigits[b >> 4]);
    hex.push_back(kDigits[b & 0x0F]);
  }
  return hex;
}

}  // namespace textdb

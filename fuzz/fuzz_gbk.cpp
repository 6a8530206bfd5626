// GBK text: conversion to and from UTF-8, the trims and the
// character-aligned search.  The input is a needle, a line break, then the
// text searched (no line break: the whole input is the text).
#include <vector>

#include "fuzz/harness.h"
#include "platform/gbk.h"

namespace {

using fuzz::Expect;

// Byte positions where a character starts, then the end of the text.
std::vector<std::size_t> Boundaries(std::string_view text) {
  // A lead byte with at least one byte after it starts a two-byte character; a lead byte at the
  // very end counts alone. For "A", lead, x the result is {0, 1, 3}, and the final entry makes
  // size() - 1 the character count.
  std::vector<std::size_t> b;
  std::size_t pos = 0;
  while (pos < text.size()) {
    b.push_back(pos);
    const auto c = static_cast<unsigned char>(text[pos]);
    pos += gbk::IsLeadByte(c) && pos + 1 < text.size() ? 2 : 1;
  }
  b.push_back(text.size());
  return b;
}

// Checks only the byte structure: the lead byte gives a length of 1 to 4, and each following byte
// must be of the form 10xxxxxx.
bool ValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

// Space and every control byte count as blank.
bool Blank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

void CheckSearch(std::string_view text, std::string_view needle) {
  const std::vector<std::size_t> bounds = Boundaries(text);
  Expect(gbk::CharCount(text) == bounds.size() - 1, "CharCount counts the characters");
  // The starts include one past the end and, for a text opening with a two-byte character, a start
  // inside it, where the match must move on to the next character start.
  for (std::size_t from : {std::size_t{0}, std::size_t{1}, text.size() / 2, text.size(), text.size() + 1}) {
    // The first character start at or after `from` where the needle begins.
    std::size_t expected = std::string_view::npos;
    for (std::size_t b : bounds) {
      if (b < from) continue;
      // An empty needle matches at from itself whenever from is within the text, even
      // mid-character: for "ab", from 2 gives 2, while from 3 finds no bound and expects npos.
      if (needle.empty() ? from <= text.size() : text.substr(b).starts_with(needle)) {
        expected = needle.empty() ? from : b;
        break;
      }
    }
    Expect(gbk::Find(text, needle, from) == expected, "Find gives the first match on a character start");
  }
  Expect(gbk::Contains(text, needle) == (gbk::Find(text, needle) != std::string_view::npos),
         "Contains agrees with Find");
}

void CheckTruncate(std::string_view text) {
  for (std::size_t max : {std::size_t{0}, std::size_t{1}, std::size_t{5}, std::size_t{18}, text.size()}) {
    const std::string t = gbk::Truncate(text, max);
    Expect(t.size() <= max && text.starts_with(t), "Truncate gives a prefix within the limit");
    const std::vector<std::size_t> bounds = Boundaries(text);
    bool onBoundary = false;
    for (std::size_t b : bounds) onBoundary = onBoundary || b == t.size();
    Expect(onBoundary, "Truncate never splits a character");
    // Only the first byte of a character split by the limit may be lost: for "A" plus a two-byte
    // character and max 2, the result is "A", and 1 + 1 >= 2 holds.
    Expect(t.size() + 1 >= std::min(max, text.size()), "Truncate drops at most one byte of a split character");
  }
}

// Takes the whole input, needle line included, so line breaks inside the text are trimmed too.
void CheckTrim(std::string_view text) {
  const std::string t = gbk::Trim(text);
  Expect(t == gbk::TrimmedView(text), "Trim and TrimmedView agree");
  Expect(t.empty() || (!Blank(t.front()) && !Blank(t.back())), "Trim leaves no blank at either end");
  Expect(text.find(t) != std::string_view::npos, "Trim gives a part of the text");
  const std::string l = gbk::TrimLeft(text), r = gbk::TrimRight(text);
  Expect(text.ends_with(l) && (l.empty() || !Blank(l.front())), "TrimLeft removes the leading blanks only");
  Expect(text.starts_with(r) && (r.empty() || !Blank(r.back())), "TrimRight removes the trailing blanks only");
}

void CheckConversion(std::string_view text) {
  const std::string utf8 = gbk::ToUtf8(text);
  Expect(ValidUtf8(utf8), "ToUtf8 gives valid UTF-8");
  // ASCII passes through both ways: a stray lead byte must not swallow a
  // quote or a separator after it.
  std::size_t asciiIn = 0, asciiOut = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (c < 0x80) {
      ++asciiIn;
      ++i;
    } else {
      // A lead byte pairs only with a following byte from 0x40 to 0xFE other than 0x7F; a quote
      // (0x22) after a stray lead byte stays alone and is counted as ASCII.
      i += gbk::IsLeadByte(c) && next >= 0x40 && next != 0x7F && next != 0xFF ? 2 : 1;
    }
  }
  for (char c : utf8) asciiOut += static_cast<unsigned char>(c) < 0x80;
  Expect(asciiOut == asciiIn, "ToUtf8 keeps every single-byte character");
  // EF BF BD is U+FFFD, the replacement character; only text converted without one must convert
  // back exactly.
  if (utf8.find("\xEF\xBF\xBD") == std::string::npos) {
    Expect(gbk::Representable(utf8), "text converted from GBK converts back");
    Expect(gbk::FromUtf8(utf8) == text, "GBK -> UTF-8 -> GBK gives the text back");
  }
}

void CheckFromUtf8(std::string_view input) {
  const std::string g = gbk::FromUtf8(input);
  const bool representable = gbk::Representable(input);
  if (representable && ValidUtf8(input)) Expect(gbk::ToUtf8(g) == input, "UTF-8 -> GBK -> UTF-8 gives the text back");
  // FromUtf8 may drop or shorten characters but never lengthens the text.
  Expect(g.size() <= input.size(), "FromUtf8 gives no more bytes than it was given");
}

}  // namespace

void fuzz::FuzzOne(std::string_view input) {
  // The text runs from after the first line break; without one the needle is empty and the whole
  // input is the text.
  const std::size_t nl = input.find('\n');
  const std::string_view needle = nl == std::string_view::npos ? std::string_view() : input.substr(0, nl);
  const std::string_view text = nl == std::string_view::npos ? input : input.substr(nl + 1);
  CheckSearch(text, needle);
  CheckTruncate(text);
  CheckTrim(input);
  CheckConversion(text);
  CheckFromUtf8(input);
  // pos reaches text.size() itself, where CharLength must be 0.
  for (std::size_t pos = 0; pos <= text.size(); ++pos) {
    const std::size_t len = gbk::CharLength(text, pos);
    Expect(pos == text.size() ? len == 0 : len == 1 || len == 2, "CharLength is 1 or 2 inside the text");
    Expect(pos + len <= text.size(), "CharLength stays inside the text");
  }
}

// GBK text: the program's internal encoding.
//
// Every string the program handles is GBK (code page 936): a byte below 0x80
// is one character; a lead byte 0x81..0xFE starts a two-byte character whose
// trail byte is 0x40..0xFE (never 0x7F).  Lengths and positions count bytes.
// Conversion to UTF-8 happens only at the edges (terminal, SQLite, Qt).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gbk {

// True for a byte that starts a two-byte character.
constexpr bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Byte length of the character that starts at pos (1 or 2; 1 for a lone lead
// byte at the end of the text).
std::size_t CharLength(std::string_view text, std::size_t pos);

// UTF-8 -> GBK.  Characters GBK cannot hold become '?'; invalid UTF-8 bytes
// become '?' as well.  Never throws.
std::string FromUtf8(std::string_view utf8);

// GBK -> UTF-8.  Bytes that do not form a GBK character become U+FFFD; a
// lead byte without a trail byte after it is replaced alone, so the byte
// that follows it is kept.
std::string ToUtf8(std::string_view text);

// True when every character of the UTF-8 text has a GBK form.
bool Representable(std::string_view utf8);

// The platform's trim: removes leading and trailing blanks and control
// characters (every byte up to 0x20).  Trail bytes are never below 0x40, so
// a double-byte character is never cut.
std::string Trim(std::string_view text);
std::string TrimRight(std::string_view text);
std::string TrimLeft(std::string_view text);
// The same three as views into `text`: the one trim of blanks in the program.
std::string_view TrimmedView(std::string_view text);
std::string_view TrimmedLeftView(std::string_view text);
std::string_view TrimmedRightView(std::string_view text);

// Character-aligned search: the first byte position at or after `from` where
// `needle` starts on a character boundary, or npos.  A plain byte search
// would find 鬃 (D7 D7) inside 甲子 (BC D7 D7 D3); this one does not.
std::size_t Find(std::string_view text, std::string_view needle, std::size_t from = 0);
inline bool Contains(std::string_view text, std::string_view needle) {
  return Find(text, needle) != std::string_view::npos;
}

// Number of characters (not bytes).
std::size_t CharCount(std::string_view text);

// The first `maxBytes` bytes of text, shortened by one byte if that would
// split a double-byte character.
std::string Truncate(std::string_view text, std::size_t maxBytes);

}  // namespace gbk

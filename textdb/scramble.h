// The scrambled text columns.  Four columns of the main text database hold
// their text as scrambled bytes written in hexadecimal, two digits a byte;
// DescrambleText turns such a value back into GBK text.  ScrambleText is its
// inverse, used by the database builder to store those columns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace textdb {

// The key and cycle count every caller uses.
inline constexpr std::uint16_t kScrambleKey = 0x5C1A;
inline constexpr int kScrambleCycles = 7;

// Reads the text two characters at a time as hexadecimal bytes (digits 0-9,
// A-F in either case).  A last odd character is ignored.  A pair that is not
// a hexadecimal number beeps (platform::Beep) and adds nothing; decoding goes
// on with the next pair.
std::string HexToBytes(std::string_view text);

// Decodes the hexadecimal text, then runs `cycles` rounds of a forward pass
// (each byte from the second on becomes the sum with the byte before it,
// XOR the key's high byte) and a backward pass (each byte from the last but
// one down becomes the sum with the byte after it, XOR the key's low byte).
// An empty decoding leaves out untouched; otherwise out receives the bytes.
void DescrambleText(std::string_view text, std::uint16_t key, int cycles, std::string& out);

// The inverse: scrambles the bytes of `plain` so that DescrambleText with the
// same key and cycles gives them back, and writes them as uppercase
// hexadecimal.  An empty text gives an empty text.
std::string ScrambleText(std::string_view plain, std::uint16_t key, int cycles);

}  // namespace textdb

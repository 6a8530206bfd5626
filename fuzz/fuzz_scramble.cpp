// Hexadecimal decoding and descrambling of the scrambled text columns.
#include <cctype>

#include "fuzz/harness.h"
#include "platform/system.h"
#include "textdb/scramble.h"

namespace {

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

std::string Upper(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

}  // namespace

void fuzz::FuzzOne(std::string_view input) {
  int beeps = 0;
  platform::ScopedBeep countBeeps([&] { ++beeps; });

  // Every pair is a byte or a beep; a last odd character is ignored.
  std::size_t goodPairs = 0;
  for (std::size_t k = 0; k + 1 < input.size(); k += 2) goodPairs += IsHex(input[k]) && IsHex(input[k + 1]);
  const std::string bytes = textdb::HexToBytes(input);
  Expect(bytes.size() == goodPairs, "HexToBytes keeps one byte per hexadecimal pair");
  Expect(static_cast<std::size_t>(beeps) == input.size() / 2 - goodPairs, "HexToBytes beeps once per bad pair");

  // The keys the columns use and a few others, including cycle counts of
  // zero and below.
  const std::uint16_t keys[] = {textdb::kScrambleKey, 0, 0xFFFF};
  const int cycles[] = {textdb::kScrambleCycles, 0, 1, -3};
  for (std::uint16_t key : keys) {
    for (int c : cycles) {
      std::string out = "untouched";
      textdb::DescrambleText(input, key, c, out);
      if (goodPairs == 0) {
        Expect(out == "untouched", "an empty decoding leaves the output alone");
        continue;
      }
      Expect(out.size() == goodPairs, "descrambling keeps the length");
      // Scrambling the result gives back the good pairs in upper case.
      std::string hex;
      for (std::size_t k = 0; k + 1 < input.size(); k += 2)
        if (IsHex(input[k]) && IsHex(input[k + 1])) hex += Upper(input.substr(k, 2));
      Expect(textdb::ScrambleText(out, key, c) == hex, "scrambling undoes descrambling");
    }
  }

  // The input as plain text: scrambled and descrambled it comes back.
  const std::string hex = textdb::ScrambleText(input, textdb::kScrambleKey, textdb::kScrambleCycles);
  Expect(hex.size() == input.size() * 2, "scrambled text is two digits a byte");
  std::string back;
  textdb::DescrambleText(hex, textdb::kScrambleKey, textdb::kScrambleCycles, back);
  Expect(back == input, "descrambling undoes scrambling");
}

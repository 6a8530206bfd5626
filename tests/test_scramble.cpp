/*
 * Tests the hex decoding and the keyed scramble in textdb. Hex decoding beeps once for each bad
 * pair. Descrambling is checked against fixed outputs and on empty and one-byte input. Scrambling
 * then descrambling gives back each text for several keys and cycle counts, including zero cycles.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/system.h"
#include "textdb/scramble.h"

namespace {

using textdb::DescrambleText;
using textdb::HexToBytes;
using textdb::ScrambleText;

// Counts beeps for as long as it lives. count is declared before beep_, so it is already zero when
// the ScopedBeep's lambda can first run.
class BeepCounter {
 public:
  int count = 0;

 private:
  platform::ScopedBeep beep_{[this] { ++count; }};
};

TEST(HexToBytes, DecodesPairsSkippingBadOnesWithABeep) {
  struct Case {
    const char* hex;
    std::string bytes;
    int beeps;
  } cases[] = {
      {"41423", "AB", 0},           // odd last character dropped
      {"4G42", "B", 1},             // bad pair beeps, decoding goes on
      {"6a6B", "jk", 0},            // either case
      {"", "", 0},
      {"zz41 1", "A", 2},           // "zz" and " 1" are both bad
      {"00FF", std::string("\x00\xFF", 2), 0},
  };
  // Each case gets a fresh counter, so a case's beeps are never added to the next one's.
  for (const Case& c : cases) {
    BeepCounter beeps;
    EXPECT_EQ(HexToBytes(c.hex), c.bytes) << c.hex;
    EXPECT_EQ(beeps.count, c.beeps) << c.hex;
  }
}

TEST(DescrambleText, KnownValues) {
  // Worked by hand: one cycle on 01 02 -> forward 01 5F -> backward 7A 5F.
  std::string out;
  DescrambleText("0102", 0x5C1A, 1, out);
  EXPECT_EQ(out, "\x7A\x5F");
  DescrambleText("00112233445566", 0x5C1A, 7, out);
  EXPECT_EQ(out, "\x72\x43\x43\x31\xB1\x49\xF3");
  DescrambleText("ff80017F", 0x1234, 3, out);
  EXPECT_EQ(out, "\x55\xE0\x69\x6D");
}

TEST(DescrambleText, EmptyLeavesOutAndOneByteComesBackUnchanged) {
  std::string out = "kept";
  DescrambleText("", 0x5C1A, 7, out);
  EXPECT_EQ(out, "kept");
  DescrambleText("7", 0x5C1A, 7, out);  // one odd digit decodes to nothing
  EXPECT_EQ(out, "kept");
  DescrambleText("C4", 0x5C1A, 7, out);
  EXPECT_EQ(out, "\xC4");
}

TEST(ScrambleText, DescrambleTurnsItBack) {
  std::string every;
  for (int b = 0; b < 256; ++b) every.push_back(static_cast<char>(b));
  const std::string texts[] = {"a", "ab", "甲子", "海中金，生于秋季。\r\n第二行", every, std::string(5000, '\xFE')};
  const struct {
    std::uint16_t key;
    int cycles;
  } keys[] = {{textdb::kScrambleKey, textdb::kScrambleCycles}, {0x0000, 1}, {0xFFFF, 3}, {0x1234, 0}};
  for (const auto& k : keys) {
    for (const std::string& t : texts) {
      std::string hex = ScrambleText(t, k.key, k.cycles);
      // Every byte becomes two uppercase hex digits, so the hex is exactly twice the text's
      // length.
      ASSERT_EQ(hex.size(), t.size() * 2);
      EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos);
      std::string out;
      DescrambleText(hex, k.key, k.cycles, out);
      EXPECT_EQ(out, t) << "key " << k.key << " cycles " << k.cycles << " size " << t.size();
    }
  }
  // An empty text scrambles to empty hex.
  EXPECT_EQ(ScrambleText("", textdb::kScrambleKey, textdb::kScrambleCycles), "");
}

}  // namespace

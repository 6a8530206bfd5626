#include "platform/text_order.h"

#include <cstdint>

#include "platform/gbk.h"
#include "platform/pinyin_table.h"

namespace gbk {
namespace {

// One character's place in the order as one number: its group (1-4 of the
// header) in the top bits, then what orders it within the group.
using Place = std::uint64_t;

Place MakePlace(unsigned group, unsigned pinyin, unsigned strokes, unsigned code) {
  return static_cast<Place>(group) << 48 | static_cast<Place>(pinyin) << 32 | static_cast<Place>(strokes) << 16 |
         code;
}

bool IsTrailByte(unsigned char c) { return c >= 0x40 && c != 0x7F && c != 0xFF; }

// The place of the character at text[pos]; advances pos past it.
Place NextPlace(std::string_view text, std::size_t& pos) {
  const auto c = static_cast<unsigned char>(text[pos]);
  if (c < 0x80) {
    ++pos;
    return MakePlace(1, 0, 0, c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  const auto trail = pos + 1 < text.size() ? static_cast<unsigned char>(text[pos + 1]) : 0;
  if (!IsLeadByte(c) || !IsTrailByte(trail)) {  // a stray byte: among the symbols, before every pair
    ++pos;
    return MakePlace(2, 0, 0, c);
  }
  pos += 2;
  const unsigned code = static_cast<unsigned>(c) << 8 | trail;
  const unsigned strokes = WrittenStrokes(c, trail);
  if (strokes == 0) return MakePlace(2, 0, 0, code);
  if (const unsigned reading = PinyinIndex(c, trail)) return MakePlace(3, reading, strokes, code);
  return MakePlace(4, 0, strokes, code);
}

}  // namespace

int CompareInSortOrder(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const Place x = NextPlace(a, i), y = NextPlace(b, j);
    if (x != y) return x < y ? -1 : 1;
  }
  if (i == a.size() && j == b.size()) return 0;
  return i == a.size() ? -1 : 1;
}

}  // namespace gbk

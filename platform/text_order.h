// The sort order of text, as a Chinese system sorts a list: character by
// character, Chinese characters by their reading.
//
//   1. ASCII characters, in code order, letters without regard to case;
//   2. the other double-byte characters that are no ideographs (punctuation,
//      full-width forms, numbers in circles ...), in GBK code order;
//   3. ideographs with a reading: by the toneless pinyin (a < ai < an < ang
//      < ao < ba ...), then by the strokes as written, then by GBK code, so
//      曲 6 < 屈 8 < 瞿 18 all read qu;
//   4. ideographs without a reading, by strokes, then by code.
//
// A text that is the beginning of another comes before it.  A character of
// several readings sorts by its first one (单 under dan, not shan).  Every
// character has a place of its own, so the order is total: two texts compare
// equal only when they are equal but for the case of their letters.
#pragma once

#include <string_view>

namespace gbk {

// Compares two GBK texts in the sort order above: negative, 0 or positive.
int CompareInSortOrder(std::string_view a, std::string_view b);

}  // namespace gbk

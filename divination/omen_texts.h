// The readings of the omen window, compiled into the program.
#pragma once
#include <array>
#include <string_view>

namespace divination {

// One period's reading of an omen; `right` is empty except on the two
// left/right pages (eye twitching, ear ringing), where `left` is the left side.
// A reading is the meaning alone: the window puts the period ("子时：") and,
// on the two left/right pages, "左" or "右" before it.
struct OmenReading {
  std::string_view left;
  std::string_view right;
};

// Readings of the seven omen pages (0 sneezing, 1 hot face, 2 startled heart,
// 3 barking dog, 4 eye twitching, 5 hot ear, 6 ear ringing), twelve periods
// each, 子 first.
const std::array<std::array<OmenReading, 12>, 7>& OmenReadings();

}  // namespace divination

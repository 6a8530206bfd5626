// Heavenly stems, earthly branches and pillars.  Stems 甲 … 癸 are indexed
// 0-9, branches 子 … 亥 0-11, everywhere in the eight-characters readings.
// All cyclic arithmetic takes the non-negative remainder.
#pragma once

#include <string>
#include <string_view>

#include "calendar/ganzhi.h"

namespace bazi {

// The non-negative remainder of a by n (n > 0).
constexpr int Mod(int a, int n) { return ((a % n) + n) % n; }

struct Pillar {
  int stem = 0;    // 0-9
  int branch = 0;  // 0-11
  friend bool operator==(const Pillar&, const Pillar&) = default;
};

// The names of the stems and branches (calendar/ganzhi.h).
using calendar::BranchIndex;
using calendar::BranchName;
using calendar::StemIndex;
using calendar::StemName;

// Stem character followed by branch character (four bytes), e.g. 甲子.
std::string PillarText(const Pillar& p);
// The pillar whose stem and branch are (n mod 10, n mod 12); 0 is 甲子.
Pillar PillarOfCycle(int n);

// The pair that begins the year name of year y (1864 is 甲子).
Pillar YearGanzhi(int y);

// True exactly for the twelve month-opening terms 小寒 立春 惊蛰 清明 立夏
// 芒种 小暑 立秋 白露 寒露 立冬 大雪.
bool IsJieTerm(std::string_view name);

}  // namespace bazi

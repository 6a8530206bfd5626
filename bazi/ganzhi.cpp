#include "bazi/ganzhi.h"

#include "calendar/lunar.h"

namespace bazi {

std::string PillarText(const Pillar& p) { return StemName(p.stem) + BranchName(p.branch); }

Pillar PillarOfCycle(int n) { return Pillar{Mod(n, 10), Mod(n, 12)}; }

Pillar YearGanzhi(int y) { return PillarOfCycle(y - 4); }

bool IsJieTerm(std::string_view name) {
  // The terms of the year from 小寒 alternate: jie, qi, jie, ...
  for (int n = 0; n < 24; n += 2)
    if (name == calendar::SolarTerms[n].name) return true;
  return false;
}

}  // namespace bazi

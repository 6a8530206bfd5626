#include "bazi/ganzhi.h"

namespace bazi {
namespace {

constexpr const char* kJieTerms[12] = {"小寒", "立春", "惊蛰", "清明", "立夏", "芒种",
                                       "小暑", "立秋", "白露", "寒露", "立冬", "大雪"};

}  // namespace

std::string PillarText(const Pillar& p) { return StemName(p.stem) + BranchName(p.branch); }

Pillar PillarOfCycle(int n) { return Pillar{Mod(n, 10), Mod(n, 12)}; }

Pillar YearGanzhi(int y) { return PillarOfCycle(y - 4); }

bool IsJieTerm(std::string_view name) {
  for (const char* jie : kJieTerms)
    if (name == jie) return true;
  return false;
}

}  // namespace bazi

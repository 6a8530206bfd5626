#include "bazi/ganzhi.h"

namespace bazi {
namespace {

constexpr const char* kStems[10] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr const char* kBranches[12] = {"子", "丑", "寅", "卯", "辰", "巳",
                                       "午", "未", "申", "酉", "戌", "亥"};
constexpr const char* kJieTerms[12] = {"小寒", "立春", "惊蛰", "清明", "立夏", "芒种",
                                       "小暑", "立秋", "白露", "寒露", "立冬", "大雪"};

}  // namespace

std::string StemName(int index) { return index >= 0 && index < 10 ? kStems[index] : ""; }

std::string BranchName(int index) { return index >= 0 && index < 12 ? kBranches[index] : ""; }

int StemIndex(std::string_view text) {
  for (int i = 0; i < 10; ++i)
    if (text == kStems[i]) return i;
  return 0;
}

int BranchIndex(std::string_view text) {
  for (int i = 0; i < 12; ++i)
    if (text == kBranches[i]) return i;
  return 0;
}

std::string PillarText(const Pillar& p) { return StemName(p.stem) + BranchName(p.branch); }

Pillar PillarOfCycle(int n) { return Pillar{Mod(n, 10), Mod(n, 12)}; }

Pillar YearGanzhi(int y) { return PillarOfCycle(y - 4); }

bool IsJieTerm(std::string_view name) {
  for (const char* jie : kJieTerms)
    if (name == jie) return true;
  return false;
}

}  // namespace bazi

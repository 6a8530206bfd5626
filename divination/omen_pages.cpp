#include "divination/omen_pages.h"

#include <algorithm>
#include <utility>

#include "divination/omen_texts.h"

namespace divination {
namespace {

const char* const kMenuItems[kOmenPages] = {"打喷嚏占卜", "面热测占卜", "心惊测占卜", "犬吠测占卜",
                                            "眼跳测占卜", "耳热测占卜", "耳鸣测占卜"};
const char* const kCaptions[kOmenPages] = {"打喷嚏占卜吉凶", "面热测吉凶", "心惊测吉凶", "犬吠测吉凶",
                                           "眼跳测吉凶",     "耳热测吉凶", "耳鸣测吉凶"};

// The sneezing page names clock ranges, from 丑 (1 to 3 in the morning) round
// to 子; each range is the period (i + 1) mod 12.
const char* const kSneezeRanges[12] = {
    "凌晨1 点-凌晨3点", "凌晨3 点-凌晨5点", "早上5 点-早上7点", "早上 7点-早上9点",
    "早上9点-中午11点", "中午11点-下午1点", "下午 1点-下午3点", "下午 3点-下午5点",
    "下午 5点-晚上7点", "晚上 7点-晚上9点", "晚上9点-晚上11点", "晚上11点-凌晨1点",
};

const char* const kBranches[12] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};

using Pairs = std::pair<int, int>[6];
const Pairs kOpposite = {{0, 6}, {1, 7}, {2, 8}, {3, 9}, {4, 10}, {5, 11}};
const Pairs kEarRingingPairs = {{0, 1}, {2, 7}, {3, 8}, {4, 9}, {5, 10}, {6, 11}};

constexpr std::size_t kColumnGap = 4;  // blanks after the widest first entry

std::string PeriodName(int period) { return std::string(kBranches[period]) + "时："; }

// Text lines of one page: rows of cells, two cells a row, each cell one or
// two text lines.  The second cells start after the widest first cell.
std::vector<std::string> TwoColumns(const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>& rows) {
  std::size_t width = 0;
  for (const auto& row : rows)
    for (const std::string& line : row.first) width = std::max(width, line.size());
  width += kColumnGap;
  std::vector<std::string> lines;
  for (const auto& [left, right] : rows) {
    if (!lines.empty()) lines.emplace_back();
    for (std::size_t i = 0; i < left.size(); ++i) {
      std::string line = left[i];
      line.resize(width, ' ');
      lines.push_back(line + right[i]);
    }
  }
  return lines;
}

// A period of a one-reading page: "子时：" and its reading.
std::vector<std::string> OneSided(int page, int period) {
  return {PeriodName(period) + std::string(OmenReadings()[page][period].left)};
}

// A period of a left-and-right page: "子时：左" and the left reading, under
// it "右" and the right reading in the same column.
std::vector<std::string> TwoSided(int page, int period) {
  const OmenReading& r = OmenReadings()[page][period];
  const std::string name = PeriodName(period);
  return {name + "左" + std::string(r.left), std::string(name.size(), ' ') + "右" + std::string(r.right)};
}

}  // namespace

std::string OmenMenuItem(int page) { return page >= 0 && page < kOmenPages ? kMenuItems[page] : ""; }

std::string OmenCaption(int page) { return page >= 0 && page < kOmenPages ? kCaptions[page] : ""; }

std::vector<std::string> OmenPageLines(int page) {
  std::vector<std::string> lines;
  if (page < 0 || page >= kOmenPages) return lines;
  if (page == 0) {
    for (int i = 0; i < 12; ++i) {
      if (i > 0) lines.emplace_back();
      lines.push_back(std::string(kSneezeRanges[i]) + " " + std::string(OmenReadings()[0][(i + 1) % 12].left));
    }
    return lines;
  }
  const bool twoSided = page == 4 || page == 6;
  const Pairs& pairs = page == 6 ? kEarRingingPairs : kOpposite;
  std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> rows;
  for (const auto& [a, b] : pairs)
    rows.emplace_back(twoSided ? TwoSided(page, a) : OneSided(page, a), twoSided ? TwoSided(page, b) : OneSided(page, b));
  return TwoColumns(rows);
}

const std::vector<std::string>& OmenLegendLines() {
  static const std::vector<std::string> lines = {
      "说明：",
      "   子时为23点-1点 丑时为1点-3点 寅时为3点-5点 卯时为5点-7点",
      "   辰时为7点-9点 巳时为9点-11点 午时11点-13点 未时13点-15点",
      "   申时15点-17点 酉时17点-19点 戌时19点-21点 亥时为21点-23点",
  };
  return lines;
}

}  // namespace divination

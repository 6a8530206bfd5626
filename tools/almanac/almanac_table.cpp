#include "tools/almanac/almanac_table.h"

#include <stdexcept>
#include <string_view>

#include "calendar/lunar.h"
#include "platform/datetime.h"
#include "platform/gbk.h"

namespace almanac {
namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {
    "正月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "冬月", "腊月"};

std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', pos);
    out.push_back(line.substr(pos, tab == std::string_view::npos ? tab : tab - pos));
    if (tab == std::string_view::npos) return out;
    pos = tab + 1;
  }
}

}  // namespace

const char* const kHeader =
    "gn:datetime:K\tnn:text\tsuici:text\ttszf:text\twuhang:text\tcong:text\tpzbj:text\tjsyq:text\tyi:text\t"
    "xsyq:text\tji:text";

NayinTable ReadNayinTable(std::istream& in) {
  NayinTable table;
  std::string line;
  int pillarColumn = -1, nayinColumn = -1;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string_view> fields = SplitTabs(line);
    if (pillarColumn < 0) {
      for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view name = fields[i].substr(0, fields[i].find(':'));
        if (name == "jiazi") pillarColumn = static_cast<int>(i);
        if (name == "layin") nayinColumn = static_cast<int>(i);
      }
      if (pillarColumn < 0 || nayinColumn < 0)
        throw std::runtime_error("jiazi source: no columns jiazi and layin in the header");
      continue;
    }
    if (static_cast<int>(fields.size()) <= std::max(pillarColumn, nayinColumn))
      throw std::runtime_error("jiazi source: short line: " + line);
    const std::string pillar = gbk::FromUtf8(fields[pillarColumn]);
    for (int p = 0; p < 60; ++p)
      if (PillarName(p) == pillar) table[p] = gbk::FromUtf8(fields[nayinColumn]);
  }
  for (int p = 0; p < 60; ++p)
    if (table[p].empty()) throw std::runtime_error("jiazi source: no sound element for " + gbk::ToUtf8(PillarName(p)));
  return table;
}

std::string AlmanacMonthName(int month, bool leap) {
  if (month < 1 || month > 12) return {};
  return (leap ? std::string("闰") : std::string()) + std::string(kMonthNames[month - 1]);
}

Entry EntryOf(const DayCalendar& calendar, int day, const NayinTable& nayin) {
  const DayFacts f = calendar.FactsOf(day);
  const SpiritSet spirits = SpiritsOf(f);
  const Verdict verdict = Judge(f, spirits);
  const int branch = BranchOf(f.pillar);
  const int officer = JianChu(MonthBranch(f.month), branch);
  const int daySpirit = DaySpirit(f.month, branch);
  static const char* const kWeekdays[7] = {"日", "一", "二", "三", "四", "五", "六"};

  Entry e;
  e.gn = platform::FormatDate(day);
  e.nn = "农历" + AlmanacMonthName(f.lunarMonth, f.lunarLeap) + calendar::LunarDayName(f.lunarDay) + " 星期" +
         kWeekdays[(day + 6) % 7] + " " + std::string(DaySpiritName(daySpirit)) +
         (IsYellowPath(daySpirit) ? "(黄道)" : "(黑道)");
  e.suici = PillarName(f.lunarYear - 4) + "年 " + PillarName(MonthPillar(f.jieYear, f.month)) + "月 " +
            PillarName(f.pillar) + "日";
  e.tszf = TaiShen(f.pillar);
  e.wuhang = nayin[f.pillar] + " " + std::string(JianChuName(officer)) + "执位";
  e.cong = ClashText(f.pillar);
  e.pzbj = PengZu(f.pillar);
  e.jsyq = SpiritList(spirits, SpiritKind::kLucky);
  e.xsyq = SpiritList(spirits, SpiritKind::kUnlucky);
  e.yi = verdict.yi.none() ? "诸事不宜" : ActivityList(verdict.yi);
  e.ji = verdict.ji.none() ? "诸事不忌" : ActivityList(verdict.ji);
  return e;
}

void WriteTable(std::ostream& out, const DayCalendar& calendar, const NayinTable& nayin) {
  out << "# The almanac of every day, written by zorvath_huangdao from the traditional rules\n"
         "# (tools/almanac).  Regenerated at each build; never edit.\n"
      << kHeader << '\n';
  std::string line;
  for (int day = calendar.FirstDay(); day <= calendar.LastDay(); ++day) {
    const Entry e = EntryOf(calendar, day, nayin);
    line.clear();
    for (const std::string* field : {&e.gn, &e.nn, &e.suici, &e.tszf, &e.wuhang, &e.cong, &e.pzbj, &e.jsyq,
                                     &e.yi, &e.xsyq, &e.ji}) {
      if (!line.empty()) line += '\t';
      line += *field;
    }
    out << gbk::ToUtf8(line) << '\n';
  }
}

}  // namespace almanac

/*
 * Builds the almanac's generated tables from two tab-separated source files: the sound element of
 * each day pillar and the printed day table keyed by month branch and day pillar. It also checks
 * and copies the hour table, and writes a report comparing the printed day table with the rule
 * verdicts. Source text is read as UTF-8 and converted to GBK with gbk::FromUtf8, because the
 * pillar and branch names it is matched against are GBK. Output goes back through gbk::ToUtf8. The
 * DayCalendar and both tables must be built before WriteTable or WriteAgreement runs.
 */
#include "tools/almanac/almanac_table.h"

#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "calendar/ganzhi.h"
#include "calendar/lunar.h"
#include "platform/datetime.h"
#include "platform/gbk.h"

namespace almanac {
namespace {

// Indexed by lunar month minus one; months 11 and 12 use their customary names 冬月 and 腊月.
constexpr std::array<std::string_view, 12> kMonthNames = {
    "正月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "冬月", "腊月"};

// Returns views into `line`, so the caller's string must outlive them. Empty fields are kept and n
// tabs give n+1 fields: "a\t\tb" gives "a", "", "b", and an empty line gives one empty field.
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

// The column order here must match the field order of the loop in WriteTable.
const char* const kHeader =
    "gn:datetime:K\tnn:text\tsuici:text\ttszf:text\twuhang:text\tcong:text\tpzbj:text\tjsyq:text\tyi:text\t"
    "xsyq:text\tji:text\txieji:text";

const char* const kHourHeader =
    "day_ganzhi:text:K\thour_branch:text\thour_ganzhi:text\ttianshen:text\ttianshen_type:text\tluck:text\t"
    "chong:text\tsha:text\tyi:text\tji:text";

// The first line that is neither blank nor a '#' comment is taken as the header and skipped. The
// output is written only after all 720 day-and-hour pairs have been found, so a failing check
// throws before anything reaches `out`.
void WriteHourTable(std::ostream& out, std::istream& in) {
  std::array<bool, 60 * 12> seen{};
  std::string text;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    // Drops the carriage return of CRLF files so that the last field and the comparisons match.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    const std::vector<std::string_view> f = SplitTabs(line);
    if (f.size() != 10) throw std::runtime_error("hour table: not ten fields: " + line);
    int pillar = -1, branch = -1;
    const std::string pillarName = gbk::FromUtf8(f[0]), branchName = gbk::FromUtf8(f[1]);
    for (int p = 0; p < 60; ++p)
      if (PillarName(p) == pillarName) pillar = p;
    for (int b = 0; b < 12; ++b)
      if (branchName == calendar::Branches[b]) branch = b;
    if (pillar < 0 || branch < 0) throw std::runtime_error("hour table: no such day or hour: " + line);
    // Slot is pillar*12+branch; for example pillar 1 with branch 2 gives 14, and the final loop
    // decodes it as at/12 and at%12.
    if (seen[pillar * 12 + branch]) throw std::runtime_error("hour table: given twice: " + line);
    seen[pillar * 12 + branch] = true;
    for (std::string_view field : f)
      if (field.empty()) throw std::runtime_error("hour table: an empty field: " + line);
    // Rows are kept as read, in UTF-8 and in input order, not reordered by pillar.
    text += line;
    text += '\n';
  }
  for (int at = 0; at < 60 * 12; ++at)
    if (!seen[at])
      throw std::runtime_error("hour table: no " + gbk::ToUtf8(calendar::Branches[at % 12]) + " hour of the " +
                               gbk::ToUtf8(PillarName(at / 12)) + " day");
  out << "# The twelve two-hour periods of each day pillar, written by zorvath_huangdao from the\n"
         "# popular almanac's hour table (tools/almanac/tongshu/hours.tsv).  Regenerated at each build.\n"
      << kHourHeader << '\n'
      << text;
}

// Columns are found by the part of each header name before the first ':', so "jiazi:text:K"
// matches "jiazi" and the two columns may stand anywhere. A row whose pillar matches no name is
// ignored, and a repeated pillar overwrites the earlier value.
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
    // The line must reach the later of the two columns, whichever comes first in the header.
    if (static_cast<int>(fields.size()) <= std::max(pillarColumn, nayinColumn))
      throw std::runtime_error("jiazi source: short line: " + line);
    const std::string pillar = gbk::FromUtf8(fields[pillarColumn]);
    for (int p = 0; p < 60; ++p)
      if (PillarName(p) == pillar) table[p] = gbk::FromUtf8(fields[nayinColumn]);
  }
  // An empty sound element counts as missing, so a blank cell fails the same way as an absent row.
  for (int p = 0; p < 60; ++p)
    if (table[p].empty()) throw std::runtime_error("jiazi source: no sound element for " + gbk::ToUtf8(PillarName(p)));
  return table;
}

// Unlike the hour table, the slot here is branch*60+pillar. For example branch 2 with pillar 5
// gives 125, which the final loop decodes as at/60 and at%60.
PrintedTable ReadPrintedTable(std::istream& in) {
  PrintedTable table;
  std::array<bool, 12 * 60> seen{};
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (header) {  // month_branch day_ganzhi yi ji jishen xiongsha
      header = false;
      continue;
    }
    const std::vector<std::string_view> f = SplitTabs(line);
    if (f.size() != 6) throw std::runtime_error("day table: not six fields: " + line);
    const std::string branchName = gbk::FromUtf8(f[0]);
    int branch = -1;
    for (int b = 0; b < 12; ++b)
      if (branchName == calendar::Branches[b]) branch = b;
    int pillar = -1;
    const std::string pillarName = gbk::FromUtf8(f[1]);
    for (int p = 0; p < 60; ++p)
      if (PillarName(p) == pillarName) pillar = p;
    if (branch < 0 || pillar < 0) throw std::runtime_error("day table: no such month branch or day: " + line);
    const int at = branch * 60 + pillar;
    if (seen[at]) throw std::runtime_error("day table: given twice: " + line);
    seen[at] = true;
    PrintedDay& d = table.rows_[at];
    d.yi = gbk::FromUtf8(f[2]);
    d.ji = gbk::FromUtf8(f[3]);
    d.jishen = gbk::FromUtf8(f[4]);
    d.xiongsha = gbk::FromUtf8(f[5]);
    if (d.yi.empty() || d.ji.empty() || d.jishen.empty() || d.xiongsha.empty())
      throw std::runtime_error("day table: an empty list: " + line);
  }
  for (int at = 0; at < 12 * 60; ++at)
    if (!seen[at])
      throw std::runtime_error("day table: no row for the " + gbk::ToUtf8(calendar::Branches[at / 60]) + " month's " +
                               gbk::ToUtf8(PillarName(at % 60)) + " day");
  return table;
}

// Returns an empty string for a month outside 1..12; a leap month gets the 闰 prefix.
std::string AlmanacMonthName(int month, bool leap) {
  if (month < 1 || month > 12) return {};
  return (leap ? std::string("闰") : std::string()) + std::string(kMonthNames[month - 1]);
}

Entry EntryOf(const DayCalendar& calendar, int day, const NayinTable& nayin, const PrintedTable& printed) {
  const DayFacts f = calendar.FactsOf(day);
  const int branch = BranchOf(f.pillar);
  const int officer = JianChu(MonthBranch(f.month), branch);
  const int daySpirit = DaySpirit(f.month, branch);
  static const char* const kWeekdays[7] = {"日", "一", "二", "三", "四", "五", "六"};

  Entry e;
  e.gn = platform::FormatDate(day);
  // (day+6)%7 maps day number 0 to 六 and day 1 to 日.
  e.nn = "农历" + AlmanacMonthName(f.lunarMonth, f.lunarLeap) + calendar::LunarDayName(f.lunarDay) + " 星期" +
         kWeekdays[(day + 6) % 7] + " " + std::string(DaySpiritName(daySpirit)) +
         (IsYellowPath(daySpirit) ? "(黄道)" : "(黑道)");
  // The year pillar follows the lunar year, while the month pillar follows jieYear and the jie
  // month, so the two can name different years around 立春 and the lunar new year.
  e.suici = PillarName(f.lunarYear - 4) + "年 " + PillarName(MonthPillar(f.jieYear, f.month)) + "月 " +
            PillarName(f.pillar) + "日";
  e.tszf = TaiShen(f.pillar);
  e.wuhang = nayin[f.pillar] + " " + std::string(JianChuName(officer)) + "执位";
  e.cong = ClashText(f.pillar);
  e.pzbj = PengZu(f.pillar);
  // The month as the jie terms open it: a jie day belongs to the month its
  // term opens, as the cyclic names count it.
  const PrintedDay& p = printed.Of(MonthBranch(f.month), f.pillar);
  e.jsyq = p.jishen;
  e.yi = p.yi;
  e.xsyq = p.xiongsha;
  e.ji = p.ji;
  e.xieji = SpiritsText(SpiritsOf(f));
  return e;
}

// Each day from FirstDay to LastDay inclusive gives one line. Its twelve fields are joined with
// tabs in GBK, and the whole line is converted to UTF-8 once.
void WriteTable(std::ostream& out, const DayCalendar& calendar, const NayinTable& nayin,
                const PrintedTable& printed) {
  out << "# The almanac of every day, written by zorvath_huangdao from the traditional rules\n"
         "# and the popular almanac's day table (tools/almanac).  Regenerated at each build; never edit.\n"
      << kHeader << '\n';
  std::string line;
  for (int day = calendar.FirstDay(); day <= calendar.LastDay(); ++day) {
    const Entry e = EntryOf(calendar, day, nayin, printed);
    line.clear();
    for (const std::string* field : {&e.gn, &e.nn, &e.suici, &e.tszf, &e.wuhang, &e.cong, &e.pzbj, &e.jsyq,
                                     &e.yi, &e.xsyq, &e.ji, &e.xieji}) {
      if (!line.empty()) line += '\t';
      line += *field;
    }
    out << gbk::ToUtf8(line) << '\n';
  }
}

// For each activity it counts the days on which the printed yi and ji both agree with Judge's
// verdict. It also counts how many printed yi and ji marks the rules share.
void WriteAgreement(std::ostream& out, const DayCalendar& calendar, const PrintedTable& printed) {
  struct Count {
    long same = 0, printedYi = 0, bothYi = 0, printedJi = 0, bothJi = 0;
  };
  std::array<Count, kActivityCount> counts{};
  long days = 0;
  // Matches whole space-separated items only, because compare requires equal length, so "嫁" does
  // not match "嫁娶". The `<=` lets the final item after the last space be tested.
  auto names = [](const std::string& list, std::string_view word) {
    std::size_t pos = 0;
    while (pos <= list.size()) {
      std::size_t end = list.find(' ', pos);
      if (end == std::string::npos) end = list.size();
      if (list.compare(pos, end - pos, word) == 0) return true;
      pos = end + 1;
    }
    return false;
  };
  // `days` advances with `day`, so it ends as the number of days in the span.
  for (int day = calendar.FirstDay(); day <= calendar.LastDay(); ++day, ++days) {
    const DayFacts f = calendar.FactsOf(day);
    const Verdict v = Judge(f, SpiritsOf(f));
    const PrintedDay& p = printed.Of(MonthBranch(f.month), f.pillar);
    for (int a = 0; a < kActivityCount; ++a) {
      const std::string_view name = ActivityName(a);
      const bool yi = names(p.yi, name), ji = names(p.ji, name);
      Count& c = counts[a];
      c.same += (yi == v.yi[a] && ji == v.ji[a]) ? 1 : 0;
      c.printedYi += yi;
      c.bothYi += yi && v.yi[a];
      c.printedJi += ji;
      c.bothJi += ji && v.ji[a];
    }
  }
  char buf[160];
  out << gbk::ToUtf8("事项\t同判\t通书注宜\t其中协纪亦宜\t通书注忌\t其中协纪亦忌") << '\n';
  for (int a = 0; a < kActivityCount; ++a) {
    const Count& c = counts[a];
    // Returns 0 when there is nothing to divide by, such as an activity the printed table never
    // marks yi; %.0f then rounds to whole percents.
    auto pct = [](long part, long whole) { return whole ? 100.0 * part / whole : 0.0; };
    std::snprintf(buf, sizeof buf, "\t%.0f%%\t%ld\t%.0f%%\t%ld\t%.0f%%", pct(c.same, days), c.printedYi,
                  pct(c.bothYi, c.printedYi), c.printedJi, pct(c.bothJi, c.printedJi));
    // The activity name is written before `buf`, which holds only the tab-led numbers, so names of
    // any length fit.
    out << gbk::ToUtf8(std::string(ActivityName(a))) << buf << '\n';
  }
}

}  // namespace almanac

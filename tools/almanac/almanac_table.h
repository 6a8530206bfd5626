// Rows of table huangdao (database VelBirth): one almanac entry per solar
// date, built from the rules of tools/almanac/almanac_rules.h.
#pragma once

#include <array>
#include <istream>
#include <ostream>
#include <string>

#include "tools/almanac/almanac_days.h"

namespace almanac {

// The sound element (纳音) of each pillar, GBK, read from the source of table
// jiazi (data/Tgcode/jiazi.tsv) so that the almanac names it as the
// eight-characters readings do.
using NayinTable = std::array<std::string, 60>;
// Reads the UTF-8 jiazi source: a header with the columns jiazi and layin,
// then one row per pillar.  std::runtime_error when a pillar is missing or
// a line cannot be read.
NayinTable ReadNayinTable(std::istream& utf8Source);

// One entry, GBK text, in the columns of the table.
struct Entry {
  std::string gn;      // the date, yyyy-MM-dd
  std::string nn;      // 农历正月初五 星期三 青龙(黄道)
  std::string suici;   // 甲辰年 丙寅月 甲子日
  std::string tszf;    // 占门碓 外东南
  std::string wuhang;  // 海中金 开执位
  std::string cong;    // 冲马(庚午)煞南
  std::string pzbj;    // 甲不开仓财物耗散 子不问卜自惹祸殃
  std::string jsyq;    // lucky spirits
  std::string yi;      // favourable activities, or 诸事不宜
  std::string xsyq;    // unlucky spirits
  std::string ji;      // unfavourable activities, or 诸事不忌
};

// The lunar month as almanac pages print it: 正月 … 十月, 冬月, 腊月, with
// 闰 before a leap month.
std::string AlmanacMonthName(int month, bool leap);

// The entry of a day of the calendar's span.
Entry EntryOf(const DayCalendar& calendar, int dayNumber, const NayinTable& nayin);

// The header line of the table source, without its line break.
extern const char* const kHeader;

// Writes the table source (UTF-8, format of data/README.md): a comment, the
// header, and the entry of every day of the calendar's span.
void WriteTable(std::ostream& out, const DayCalendar& calendar, const NayinTable& nayin);

}  // namespace almanac

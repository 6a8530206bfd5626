// Rows of table huangdao (database VelBirth): one almanac entry per solar
// date.  The fixed texts (cyclic names, foetus spirit, element and officer,
// clash, Pengzu taboos, day spirit) follow the rules of
// almanac/xieji_rules.h; the lucky and unlucky spirits and the
// favourable and unfavourable activities are those the popular almanac
// prints for the day's month branch and pillar (tools/almanac/tongshu).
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

// The popular almanac's day table (tongshu/days.tsv): for each month branch
// and day pillar the four lists as printed, GBK, in the printed order, with
// the printed words for an empty list (诸事不宜, 无).
struct PrintedDay {
  std::string yi, ji, jishen, xiongsha;
};
class PrintedTable {
 public:
  const PrintedDay& Of(int monthBranch, int pillar) const { return rows_[monthBranch * 60 + pillar]; }

 private:
  friend PrintedTable ReadPrintedTable(std::istream&);
  std::array<PrintedDay, 12 * 60> rows_;
};
// Reads the UTF-8 day table: a header line, then one row per month branch
// and pillar (month_branch, day_ganzhi, yi, ji, jishen, xiongsha).
// std::runtime_error for a line it cannot read, an unknown branch or
// pillar, a row given twice or missing, or an empty list.
PrintedTable ReadPrintedTable(std::istream& utf8Source);

// One entry, GBK text, in the columns of the table.
struct Entry {
  std::string gn;      // the date, yyyy-MM-dd
  std::string nn;      // 农历正月初五 星期三 青龙(黄道)
  std::string suici;   // 甲辰年 丙寅月 甲子日
  std::string tszf;    // 占门碓 外东南
  std::string wuhang;  // 海中金 开执位
  std::string cong;    // 冲马(戊午)煞南
  std::string pzbj;    // 甲不开仓财物耗散 子不问卜自惹祸殃
  std::string jsyq;    // lucky spirits (吉神宜趋)
  std::string yi;      // favourable activities, or 诸事不宜
  std::string xsyq;    // unlucky spirits (凶神宜忌)
  std::string ji;      // unfavourable activities, or 诸事不宜, 无
  std::string xieji;   // the spirits and marks the manual's rules find (SpiritsText)
};

// The lunar month as almanac pages print it: 正月 … 十月, 冬月, 腊月, with
// 闰 before a leap month.
std::string AlmanacMonthName(int month, bool leap);

// The entry of a day of the calendar's span.
Entry EntryOf(const DayCalendar& calendar, int dayNumber, const NayinTable& nayin, const PrintedTable& printed);

// The header line of the table source, without its line break.
extern const char* const kHeader;
extern const char* const kHourHeader;  // of table shichen

// How often the printed lists and the manual's rules agree on each of the
// rules' activities over the calendar's span, as a UTF-8 table: the share of
// days both note the activity alike (宜, 忌 or neither); the days the print
// favours it and the share of those the rules favour it too; the same for
// the days the print forbids it.
void WriteAgreement(std::ostream& out, const DayCalendar& calendar, const PrintedTable& printed);

// Writes the source of table shichen (VelBirth), the twelve two-hour periods
// of each day pillar, from the popular almanac's hour table
// (tongshu/hours.tsv, UTF-8, its columns in its order).  std::runtime_error
// for a line that is not ten fields, an unknown pillar or branch, a period
// given twice or missing.
void WriteHourTable(std::ostream& out, std::istream& hoursUtf8);

// Writes the table source (UTF-8, format of data/README.md): a comment, the
// header, and the entry of every day of the calendar's span.
void WriteTable(std::ostream& out, const DayCalendar& calendar, const NayinTable& nayin,
                const PrintedTable& printed);

}  // namespace almanac

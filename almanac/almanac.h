// The almanac of auspicious days: the entry of one solar date from table
// huangdao (VelBirth.dll), shown as an overview line and seventeen memo
// lines; a glossary of the almanac's terms; and a search of the days that
// favour an activity.
//
// Nothing of an entry is computed here: each day is one row of the table.
// The lookup fails in the error-box style: a database error leaves the
// lookup as textdb::DbError and the caller's error box shows it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/datetime.h"
#include "textdb/query.h"

namespace almanac {

// Fixed texts of the dialog (GBK).
extern const char* const kCaption;         // 黄道吉日
extern const char* const kChooseLabel;     // 选择黄历：
extern const char* const kOverviewLabel;   // 当日统览：
extern const char* const kResultGroup;     // 测算结果：
extern const char* const kGlossaryGroup;   // 黄历名词解释：
extern const char* const kRunCaption;      // 测算
extern const char* const kCloseCaption;    // 关闭
extern const char* const kYearCaption;     // 年
extern const char* const kMonthCaption;    // 月
extern const char* const kDayCaption;      // 日

// The items of the three drop-down boxes: the years 2019-2030, the months
// 01-12 and the days 01-31.  The boxes take any typed text as well.
const std::vector<std::string>& YearItems();
const std::vector<std::string>& MonthItems();
const std::vector<std::string>& DayItems();

// The glossary memo: one term a line, term + " ：" + explanation, the
// explanations of 破土 and 开市 over two lines.
const std::vector<std::string>& GlossaryLines();

// One row of huangdao, every value trimmed.
struct Entry {
  std::string nn;      // overview: lunar date, weekday, day spirit
  std::string suici;   // 岁次
  std::string tszf;    // 每日胎神占方
  std::string wuhang;  // 五行
  std::string cong;    // 冲
  std::string pzbj;    // 彭祖百忌
  std::string jsyq;    // 吉神宜趋
  std::string yi;      // 宜
  std::string xsyq;    // 凶神宜忌
  std::string ji;      // 忌
  std::string xieji;   // the spirits the manual's rules find (SpiritsText), empty if none stored
};

// The two traditions of the lists: the popular almanac as printed (the
// table's own columns), and the rules of the 1741 manual (协纪辨方书),
// worked out from the day's spirits.
enum class Tradition { kTongshu, kXieji };
// "tongshu" and "xieji", the names the command line takes.
const std::vector<std::string>& TraditionNames();

// The entry with the lucky and unlucky spirits and the favourable and
// unfavourable activities the manual's rules give the day; nullopt when the
// row holds no readable spirits or 岁次.
std::optional<Entry> XiejiEntry(const Entry& entry);

// Why each activity of the day's 宜 and 忌 stands there: a first line naming
// the tradition, then one line an activity, 宜 first.  For the manual's
// rules: the 建除 officer, the spirits that favour and forbid it, those
// whose taboo lapses, and the rule of precedence that decided.  For the
// printed almanac: the manual's reading of the same activity beside the
// printed verdict, marked where the two disagree.  Empty when the row holds
// no readable spirits.
std::vector<std::string> WhyLines(const Entry& entry, Tradition tradition);

// The statement of one day: the date text as typed goes between the two #
// of a date literal.  The caller has checked that it names a date.
std::string DayStatement(const std::string& dateText);

// The row of the day on a query connected to VelBirth.dll; nullopt when the
// table has none.  Throws textdb::DbError.
std::optional<Entry> LookupDay(textdb::Query& query, const std::string& dateText);

// date text + two blanks + nn.
std::string OverviewLine(const std::string& dateText, const Entry& entry);
// The nine labelled lines from 岁次 to 忌, an empty line between each two.
std::vector<std::string> MemoLines(const Entry& entry);

// One of the twelve two-hour periods (时辰) of a day, a row of table
// shichen (VelBirth.dll), every value trimmed.
struct Hour {
  std::string branch;    // 子 … 亥
  std::string ganzhi;    // the period's pillar
  std::string tianshen;  // its spirit (值神)
  std::string path;      // 黄道 or 黑道
  std::string luck;      // 吉 or 凶
  std::string chong;     // the clash, (戊午)马
  std::string sha;       // the direction of 煞
  std::string yi;        // favourable activities, or 无
  std::string ji;        // unfavourable activities, or 无
};

// The day pillar of an entry: the last word of 岁次 without its 日 (甲子);
// empty when 岁次 does not end in one.
std::string DayPillarOf(const Entry& entry);
// The statement of the periods of a day pillar.
std::string HoursStatement(const std::string& dayPillar);
// The periods of the day pillar, 子 first, on a query connected to
// VelBirth.dll: twelve of them, or fewer when the table lacks some (the
// caller says the list is incomplete).  Throws textdb::DbError.
std::vector<Hour> LookupHours(textdb::Query& query, const std::string& dayPillar);
// A period as one line: its columns after the day pillar, TAB-separated.
std::string HourLine(const Hour& hour);

// A day that favours an activity.
struct FoundDay {
  platform::DateValue date = 0;
  std::string spirit;  // the day spirit, the last word of nn (青龙(黄道) …)
  std::string yi;
  std::string nn;      // the day's overview text
};

// The dialog without its window: the three boxes, the overview line and the
// memo, and the owned query.
class AlmanacDialog {
 public:
  // Connects the dialog's query to VelBirth.dll.
  AlmanacDialog();

  // Showing: the boxes take today's date (year, two-digit month and day)
  // and the day is looked up at once.
  void Show(platform::DateValue today);
  // "测算": checks the boxes (a notice for a missing or impossible date) and
  // shows the day's entry.  A date without a row leaves what was shown.
  // True when an entry was shown.  Throws textdb::DbError.
  bool Run();

  std::string year, month, day;   // the three boxes (GBK, as typed)
  std::string overview;           // the red overview line
  std::vector<std::string> memo;  // the result memo
  // The lists the memo shows: as printed, or by the manual's rules (the
  // printed ones when the row holds no spirits for the rules).
  Tradition tradition = Tradition::kTongshu;

  // After Run: the twelve periods of the day shown and the reasons of its
  // lists in the chosen tradition.  Throws textdb::DbError.
  void LoadDetails();
  std::vector<Hour> hours;
  std::vector<std::string> why;

  // The search of days: the next kSearchDays days from `today` whose 宜
  // names the activity (in the chosen tradition).  A notice for an empty
  // activity.  True when the search ran.  Throws textdb::DbError.
  bool Search(const std::string& activity, platform::DateValue today);
  std::string searchActivity;  // as sought (GBK)
  platform::DateValue searchFrom = 0, searchTo = 0;
  std::vector<FoundDay> found;
  // The found days as a calendar file at `path` (a name in the system's
  // encoding, ".ics" added when it lacks it); false when it cannot be
  // written, with the system's error number in `error`.
  bool SaveCalendar(const std::string& path, int* error = nullptr) const;
  static std::string CalendarFileName(const std::string& path);

 private:
  textdb::Query query_;
  std::optional<Entry> shown_;  // the row of the day shown
};

inline constexpr int kSearchDays = 90;
extern const char* const kNoActivityMessage;  // 请输入要查的事项!

// The notices of "测算".
extern const char* const kNoYearMessage;       // 请选择年!
extern const char* const kNoMonthMessage;      // 请选择月!
extern const char* const kNoDayMessage;        // 请选择日!
extern const char* const kInvalidDateMessage;  // 请选择有效的日期!

// The activity a typed word searches for: the word itself, but 立卷 (a
// misprint of 立券 that older almanacs and our own lists carried) is 立券.
std::string ActivityWord(const std::string& typed);
// The statement over the days from `from` to `to`, in date order.
std::string RangeStatement(platform::DateValue from, platform::DateValue to, Tradition tradition = Tradition::kTongshu);
// Every day from `from` to `to` whose 宜 names the activity and whose 忌 does
// not, in date order, read with one statement over the range.  Throws
// textdb::DbError.
// By the manual's rules, only its own activities are found.
std::vector<FoundDay> FindDays(const std::string& activity, platform::DateValue from, platform::DateValue to,
                               Tradition tradition = Tradition::kTongshu);

// The found days as an iCalendar file (RFC 5545), UTF-8 with CRLF line
// ends: one all-day event a day, summary 宜 + the activity, the day's
// overview line as description, and a UID made of the day and the activity,
// the same whenever the same day is found for the same activity.
// `stampUtc` (yyyymmddThhmmssZ) is when the file is made.
std::string IcsCalendar(const std::string& activity, const std::vector<FoundDay>& days, const std::string& stampUtc);
// The present moment as an iCalendar UTC stamp, yyyymmddThhmmssZ.
std::string UtcStampNow();

}  // namespace almanac

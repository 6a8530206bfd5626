/*
 * Builds the almanac dialog's data from database rows. It looks up one day's row in huangdao and
 * turns it into an overview line and memo lines, recomputing the 宜 and 忌 lists by the manual's
 * rules when that tradition is chosen. It also loads the day's periods from shichen and searches a
 * date range for days that favour an activity, writing the found days out as iCalendar text.
 * AlmanacDialog holds the boxes, the query and the shown row: Run must succeed before LoadDetails
 * has a row to read, and Search fills `found`, which SaveCalendar writes out. The column tables
 * pair each column name with an Entry or Hour member, so reading and printing share one order.
 */
#include "almanac/almanac.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>

#include "almanac/xieji_rules.h"
#include "calendar/ganzhi.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"
#include "textdb/notice.h"

namespace almanac {

const char* const kCaption = "黄道吉日";
const char* const kChooseLabel = "选择黄历：";
const char* const kOverviewLabel = "当日统览：";
const char* const kResultGroup = "测算结果：";
const char* const kGlossaryGroup = "黄历名词解释：";
const char* const kRunCaption = "测算";
const char* const kCloseCaption = "关闭";
const char* const kYearCaption = "年";
const char* const kMonthCaption = "月";
const char* const kDayCaption = "日";

const char* const kNoYearMessage = "请选择年!";
const char* const kNoMonthMessage = "请选择月!";
const char* const kNoDayMessage = "请选择日!";
const char* const kInvalidDateMessage = "请选择有效的日期!";
const char* const kNoActivityMessage = "请输入要查的事项!";

namespace {

// Zero-padded decimal texts from `from` to `to` inclusive, with the width passed to "%0*d"; for
// example, width 2 from 1 to 12 gives "01" … "12".
std::vector<std::string> Numbers(int from, int to, int width) {
  std::vector<std::string> items;
  for (int n = from; n <= to; ++n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, n);
    items.emplace_back(buf);
  }
  return items;
}

// The labelled columns in the order the memo shows them.
struct Column {
  const char* name;
  const char* label;
  std::string Entry::*value;
};
// One table drives both LookupDay's reading and MemoLines' printing, so a column added here shows
// up in both, in this order.
const Column kColumns[] = {
    {"suici", "岁次:", &Entry::suici},        {"tszf", "每日胎神占方:", &Entry::tszf},
    {"wuhang", "五行:", &Entry::wuhang},      {"cong", "冲:", &Entry::cong},
    {"pzbj", "彭祖百忌:", &Entry::pzbj},      {"jsyq", "吉神宜趋:", &Entry::jsyq},
    {"yi", "宜:", &Entry::yi},                {"xsyq", "凶神宜忌:", &Entry::xsyq},
    {"ji", "忌:", &Entry::ji},
};

std::string TrimmedField(const textdb::Query& q, const char* name) {
  return gbk::Trim(q.FieldByName(name).AsString());
}

// The activities of a 宜 or 忌 list: names separated by blanks.
bool ListNames(const std::string& list, const std::string& name) {
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t end = list.find(' ', start);
    if (end == std::string::npos) end = list.size();
    if (end > start && list.compare(start, end - start, name) == 0) return true;
    start = end + 1;
  }
  return false;
}

// Returns false so that callers can refuse and return in one statement.
bool Refuse(const char* message) {
  textdb::ShowNotice(message);
  return false;
}

// The columns of a period, in the table's order after day_ganzhi.
struct HourColumn {
  const char* name;
  std::string Hour::*value;
};
// Read by LookupHours and joined by HourLine in this order.
const HourColumn kHourColumns[] = {
    {"hour_branch", &Hour::branch}, {"hour_ganzhi", &Hour::ganzhi}, {"tianshen", &Hour::tianshen},
    {"tianshen_type", &Hour::path}, {"luck", &Hour::luck},          {"chong", &Hour::chong},
    {"sha", &Hour::sha},            {"yi", &Hour::yi},              {"ji", &Hour::ji},
};

// 0 (子) … 11 (亥), -1 for a text that is no branch.
int BranchNumber(const std::string& text) {
  for (int b = 0; b < 12; ++b)
    if (text == calendar::Branches[b]) return b;
  return -1;
}

// The branch of one of the sixty pillars, -1 for any other text.
int BranchOfPillar(const std::string& pillar) {
  if (pillar.size() != 4) return -1;
  int stem = -1;
  for (int s = 0; s < 10; ++s)
    if (pillar.compare(0, 2, calendar::Stems[s]) == 0) stem = s;
  const int branch = BranchNumber(pillar.substr(2));
  return stem >= 0 && branch >= 0 && stem % 2 == branch % 2 ? branch : -1;
}

// The words of a list, in order.
std::vector<std::string> Words(const std::string& list) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find(' ', start);
    if (end == std::string::npos) end = list.size();
    if (end > start) out.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// The printed words of a list that name no activity.
bool IsNoActivity(const std::string& word) {
  return word == "诸事不宜" || word == "诸事不忌" || word == "馀事勿取" || word == "无";
}

std::string OrNone(const std::string& names) { return names.empty() ? "无" : names; }

// What the manual's rules need of a day: its jie month and pillar (from
// 岁次) and its spirits (column xieji).
struct Ruled {
  DayFacts facts;
  SpiritSet spirits;
};
// Needs a readable spirit set and exactly three words in 岁次, with the month and day words six
// bytes each: a four-byte pillar plus its mark. The day's number is the p in 0…59 whose PillarName
// begins the day word.
std::optional<Ruled> RuledDay(const std::string& suici, const std::string& xieji) {
  const std::optional<SpiritSet> spirits = SpiritsOfText(xieji);
  // 岁次: year, month and day pillars, each followed by 年, 月, 日.
  const std::vector<std::string> pillars = Words(suici);
  // These size checks guard the substr and compare calls below.
  if (!spirits || pillars.size() != 3 || pillars[1].size() != 6 || pillars[2].size() != 6) return std::nullopt;
  const int monthBranch = BranchOfPillar(pillars[1].substr(0, 4));
  int day = -1;
  for (int p = 0; p < 60; ++p)
    if (pillars[2].compare(0, 4, PillarName(p)) == 0) day = p;
  if (monthBranch < 0 || day < 0) return std::nullopt;
  Ruled r;
  // For example, 寅 (2) gives (2+10)%12+1 = 1, 丑 (1) gives 12 and 子 (0) gives 11.
  r.facts.month = (monthBranch + 10) % 12 + 1;  // 寅 is the first month
  r.facts.pillar = day;
  r.spirits = *spirits;
  return r;
}

// The characters of a text value that iCalendar escapes.
std::string IcsText(const std::string& utf8) {
  std::string out;
  for (char c : utf8) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case ';': out += "\\;"; break;
      case ',': out += "\\,"; break;
      case '\n': out += "\\n"; break;
      case '\r': break;
      default: out += c;
    }
  }
  return out;
}

// A content line, folded after 75 octets (74 after the first fold's blank),
// never inside a UTF-8 character; each piece ends in CRLF.
void IcsLine(std::string& out, const std::string& line) {
  std::size_t pos = 0;
  for (bool first = true;; first = false) {
    const std::size_t room = first ? 75 : 74;
    if (!first) out += ' ';
    if (line.size() - pos <= room) {
      out += line.substr(pos);
      out += "\r\n";
      return;
    }
    std::size_t end = pos + room;
    while (end > pos && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
    out += line.substr(pos, end - pos);
    out += "\r\n";
    pos = end;
  }
}

// yyyymmdd of a day.
std::string BasicDate(platform::DateValue day) {
  const platform::Ymd d = platform::DecodeDate(day);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", d.year, d.month, d.day);
  return buf;
}

// The day spirit: the last word of the overview text.
std::string LastWord(const std::string& text) {
  const std::size_t blank = text.find_last_of(' ');
  return blank == std::string::npos ? text : text.substr(blank + 1);
}

}  // namespace

// Built once, on the first call.
const std::vector<std::string>& YearItems() {
  static const std::vector<std::string> items = Numbers(2019, 2030, 4);
  return items;
}

const std::vector<std::string>& MonthItems() {
  static const std::vector<std::string> items = Numbers(1, 12, 2);
  return items;
}

const std::vector<std::string>& DayItems() {
  static const std::vector<std::string> items = Numbers(1, 31, 2);
  return items;
}

// The date text is spliced into the statement unquoted; Run checks it with ParseDate before
// calling this.
std::string DayStatement(const std::string& dateText) {
  return "Select top 1 * from huangdao where gn = #" + dateText + "#";
}

// With FailStyle::Raise a database error propagates; an empty result (Eof) gives nullopt. xieji is
// read through FindField, so a table without that column leaves it empty.
std::optional<Entry> LookupDay(textdb::Query& query, const std::string& dateText) {
  return textdb::Lookup<std::optional<Entry>>(
      query, DayStatement(dateText), textdb::FailStyle::Raise, std::nullopt,
      [](const textdb::Query& q) -> std::optional<Entry> {
        if (q.Eof()) return std::nullopt;
        Entry e;
        e.nn = TrimmedField(q, "nn");
        for (const Column& c : kColumns) e.*c.value = TrimmedField(q, c.name);
        if (const textdb::Field* xieji = q.FindField("xieji")) e.xieji = gbk::Trim(xieji->AsString());
        return e;
      });
}

std::string OverviewLine(const std::string& dateText, const Entry& entry) { return dateText + "  " + entry.nn; }

// Nine columns with a blank line between each two give seventeen lines.
std::vector<std::string> MemoLines(const Entry& entry) {
  std::vector<std::string> lines;
  for (const Column& c : kColumns) {
    if (!lines.empty()) lines.emplace_back();
    lines.push_back(c.label + entry.*c.value);
  }
  return lines;
}

// The last word of 岁次 must be a four-byte pillar followed by the mark. mark.size() is used because
// its byte length depends on the source encoding.
std::string DayPillarOf(const Entry& entry) {
  const std::string day = LastWord(entry.suici);
  const std::string mark = "日";
  if (day.size() != 4 + mark.size() || day.compare(4, mark.size(), mark) != 0) return {};
  return day.substr(0, 4);
}

std::string HoursStatement(const std::string& dayPillar) {
  return "Select * from shichen where day_ganzhi = '" + dayPillar + "'";
}

// Rows come in any order. Each branch keeps its first row, rows whose branch is none of the twelve
// are dropped, and the result is in branch order, 子 first. Missing branches just shorten the list.
std::vector<Hour> LookupHours(textdb::Query& query, const std::string& dayPillar) {
  // The pillar goes into the statement: only one of the sixty names does.
  if (BranchOfPillar(dayPillar) < 0) return {};
  query.SetSql(HoursStatement(dayPillar));
  query.Open();
  std::array<std::optional<Hour>, 12> byBranch;
  for (; !query.Eof(); query.Next()) {
    Hour h;
    for (const HourColumn& c : kHourColumns) h.*c.value = TrimmedField(query, c.name);
    const int branch = BranchNumber(h.branch);
    if (branch >= 0 && !byBranch[branch]) byBranch[branch] = std::move(h);
  }
  query.Close();
  std::vector<Hour> hours;
  for (std::optional<Hour>& h : byBranch)
    if (h) hours.push_back(std::move(*h));
  return hours;
}

std::string HourLine(const Hour& hour) {
  std::string line;
  for (const HourColumn& c : kHourColumns) {
    if (!line.empty()) line += '\t';
    line += hour.*c.value;
  }
  return line;
}

AlmanacDialog::AlmanacDialog() : query_(textdb::BirthDbConnection()) {}

// Run's result is ignored; a refusal or a missing row has already been dealt with there.
void AlmanacDialog::Show(platform::DateValue today) {
  const platform::Ymd ymd = platform::DecodeDate(today);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d", ymd.year);
  year = buf;
  std::snprintf(buf, sizeof buf, "%02d", ymd.month);
  month = buf;
  std::snprintf(buf, sizeof buf, "%02d", ymd.day);
  day = buf;
  Run();
}

// The boxes are trimmed and checked in year, month, day order. A success replaces shown_ and
// clears hours and why, so LoadDetails must run again for the new day. A missing row returns false
// and keeps everything that was shown before. In the xieji tradition, a row the rules cannot read
// falls back to the printed lists.
bool AlmanacDialog::Run() {
  const std::string y = gbk::Trim(year), m = gbk::Trim(month), d = gbk::Trim(day);
  if (y.empty()) return Refuse(kNoYearMessage);
  if (m.empty()) return Refuse(kNoMonthMessage);
  if (d.empty()) return Refuse(kNoDayMessage);
  // Only text that names a day reaches the statement: digits and "-".
  const std::string dateText = y + "-" + m + "-" + d;
  if (!platform::ParseDate(dateText)) return Refuse(kInvalidDateMessage);
  const std::optional<Entry> entry = LookupDay(query_, dateText);
  if (!entry) return false;
  shown_ = entry;
  const std::optional<Entry> ruled = tradition == Tradition::kXieji ? XiejiEntry(*entry) : std::nullopt;
  overview = OverviewLine(dateText, ruled ? *ruled : *entry);
  memo = MemoLines(ruled ? *ruled : *entry);
  hours.clear();
  why.clear();
  return true;
}

// Clears first, so with no day shown both stay empty. An empty pillar from DayPillarOf makes
// LookupHours return nothing without a query.
void AlmanacDialog::LoadDetails() {
  hours.clear();
  why.clear();
  if (!shown_) return;
  hours = LookupHours(query_, DayPillarOf(*shown_));
  why = WhyLines(*shown_, tradition);
}

// The range includes both ends, kSearchDays days long: from is today's date part and to is from +
// 89. An empty result still returns true.
bool AlmanacDialog::Search(const std::string& activity, platform::DateValue today) {
  const std::string sought = gbk::Trim(activity);
  if (sought.empty()) return Refuse(kNoActivityMessage);
  searchActivity = sought;
  searchFrom = platform::DatePart(today);
  searchTo = searchFrom + kSearchDays - 1;
  found = FindDays(sought, searchFrom, searchTo, tradition);
  return true;
}

std::string AlmanacDialog::CalendarFileName(const std::string& path) { return platform::WithExtension(path, ".ics"); }

bool AlmanacDialog::SaveCalendar(const std::string& path, int* error) const {
  return platform::WriteFileWhole(CalendarFileName(path), IcsCalendar(searchActivity, found, UtcStampNow()), error);
}

// Both ends are inclusive and rows come in date order. The xieji tradition reads 岁次 and xieji in
// place of the printed lists.
std::string RangeStatement(platform::DateValue from, platform::DateValue to, Tradition tradition) {
  const char* columns = tradition == Tradition::kXieji ? "gn,nn,suici,xieji" : "gn,nn,yi,ji";
  return std::string("Select ") + columns + " from huangdao where gn >= #" + platform::FormatDate(from) +
         "# and gn <= #" + platform::FormatDate(to) + "# order by gn";
}

std::string ActivityWord(const std::string& typed) { return typed == "立卷" ? "立券" : typed; }

// In the xieji tradition, an activity the rules do not know returns empty before any query opens.
// Rows that RuledDay cannot read are skipped.
std::vector<FoundDay> FindDays(const std::string& typed, platform::DateValue from, platform::DateValue to,
                               Tradition tradition) {
  const std::string activity = ActivityWord(typed);
  const int ruled = ActivityOfName(activity);
  if (tradition == Tradition::kXieji && ruled < 0) return {};
  textdb::Query query(textdb::BirthDbConnection());
  std::vector<FoundDay> days;
  // A year of rows at a time: the query holds the rows it read, and two
  // centuries of them at once would take some ninety megabytes.
  const int last = platform::DatePart(to);
  for (int first = platform::DatePart(from); first <= last;) {
    // Each statement covers up to 366 days, and the next one starts the day after, so no day is
    // read twice. For example, days 0 to 400 are read as [0,365] and then [366,400].
    const int end = std::min(last, first + 365);
    query.SetSql(RangeStatement(first, end, tradition));
    query.Open();
    for (; !query.Eof(); query.Next()) {
      std::string yi;
      if (tradition == Tradition::kXieji) {
        const std::optional<Ruled> day = RuledDay(TrimmedField(query, "suici"), TrimmedField(query, "xieji"));
        if (!day) continue;
        const Verdict v = Judge(day->facts, day->spirits);
        if (!v.yi[ruled]) continue;
        yi = ActivityList(v.yi);
      } else {
        yi = TrimmedField(query, "yi");
        // The printed 宜 must name the activity and the printed 忌 must not.
        if (!ListNames(yi, activity) || ListNames(TrimmedField(query, "ji"), activity)) continue;
      }
      const std::string nn = TrimmedField(query, "nn");
      days.push_back({query.FieldByName("gn").AsDateTime(), LastWord(nn), yi, nn});
    }
    query.Close();
    first = end + 1;
  }
  return days;
}

const std::vector<std::string>& TraditionNames() {
  static const std::vector<std::string> names = {"tongshu", "xieji"};
  return names;
}

// Copies the entry and replaces only the four list columns; empty activity sets print as the fixed
// phrases 诸事不宜 and 诸事不忌.
std::optional<Entry> XiejiEntry(const Entry& entry) {
  const std::optional<Ruled> day = RuledDay(entry.suici, entry.xieji);
  if (!day) return std::nullopt;
  const Verdict v = Judge(day->facts, day->spirits);
  Entry e = entry;
  e.jsyq = SpiritList(day->spirits, SpiritKind::kLucky);
  e.xsyq = SpiritList(day->spirits, SpiritKind::kUnlucky);
  e.yi = v.yi.none() ? "诸事不宜" : ActivityList(v.yi);
  e.ji = v.ji.none() ? "诸事不忌" : ActivityList(v.ji);
  return e;
}

// Returns empty whenever the row cannot be ruled, even for the printed tradition.
std::vector<std::string> WhyLines(const Entry& entry, Tradition tradition) {
  const std::optional<Ruled> day = RuledDay(entry.suici, entry.xieji);
  if (!day) return {};
  // This always holds a value: XiejiEntry repeats the RuledDay call that just succeeded.
  const std::optional<Entry> shown = tradition == Tradition::kXieji ? XiejiEntry(entry) : entry;
  std::vector<std::string> lines;
  lines.push_back(tradition == Tradition::kXieji ? "依据（协纪辨方书）：" : "依据（通书所印，对照协纪辨方书之推断）：");
  // Goes through 宜 first, then 忌. The printed placeholders are skipped, and an activity unknown to
  // the rules gets a line saying no inference is made.
  for (const auto& [list, printed] : {std::pair{&shown->yi, "宜"}, std::pair{&shown->ji, "忌"}}) {
    for (const std::string& word : Words(*list)) {
      if (IsNoActivity(word)) continue;
      std::string line = printed + word + "　";
      const int a = ActivityOfName(word);
      if (a < 0) {
        lines.push_back(line + "协纪：用事之中无此项，不作推断");
        continue;
      }
      const Reason r = Explain(day->facts, day->spirits, a);
      const char* note = r.note == Reason::Note::kYi ? "宜" : r.note == Reason::Note::kJi ? "忌" : "不注";
      if (tradition == Tradition::kTongshu) line += std::string("协纪：") + note + "　";
      line += "建除：" + std::string(JianChuName(r.officer)) + "日　宜神：" + OrNone(r.favouring) + "　忌神：" +
              OrNone(r.forbidding);
      if (!r.lifted.empty()) line += "　已解：" + r.lifted;
      line += "　依据：" + r.rule;
      // For example, a printed 宜 that the rules leave 不注 is marked 两说不合.
      if (tradition == Tradition::kTongshu && note != std::string(printed)) line += "　※两说不合";
      lines.push_back(line);
    }
  }
  return lines;
}

// The UID joins the date with the hex of the activity's UTF-8 bytes, two lowercase digits each
// (byte 0x4A gives "4a"), so the same day and activity always give the same UID. DTEND is the
// following day, the exclusive end of an all-day event.
std::string IcsCalendar(const std::string& typed, const std::vector<FoundDay>& days, const std::string& stampUtc) {
  const std::string activity = gbk::ToUtf8(ActivityWord(typed));
  std::string hex;
  for (unsigned char c : activity) {
    static constexpr char kDigits[] = "0123456789abcdef";
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  std::string out;
  IcsLine(out, "BEGIN:VCALENDAR");
  IcsLine(out, "VERSION:2.0");
  IcsLine(out, "PRODID:-//Zorvath//Almanac//ZH");
  IcsLine(out, "CALSCALE:GREGORIAN");
  IcsLine(out, "X-WR-CALNAME:" + IcsText(gbk::ToUtf8("宜") + activity));
  for (const FoundDay& day : days) {
    const std::string date = BasicDate(day.date);
    IcsLine(out, "BEGIN:VEVENT");
    IcsLine(out, "UID:" + date + "-" + hex + "@almanac.zorvath");
    IcsLine(out, "DTSTAMP:" + stampUtc);
    IcsLine(out, "DTSTART;VALUE=DATE:" + date);
    IcsLine(out, "DTEND;VALUE=DATE:" + BasicDate(day.date + 1));
    IcsLine(out, "SUMMARY:" + IcsText(gbk::ToUtf8("宜") + activity));
    IcsLine(out, "DESCRIPTION:" + IcsText(gbk::ToUtf8(platform::FormatDate(day.date) + "  " + day.nn)));
    IcsLine(out, "TRANSP:TRANSPARENT");
    IcsLine(out, "END:VEVENT");
  }
  IcsLine(out, "END:VCALENDAR");
  return out;
}

// Uses POSIX gmtime_r to get the time in UTC rather than local time.
std::string UtcStampNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &utc);
  return buf;
}

}  // namespace almanac

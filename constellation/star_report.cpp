/*
 * Writes the constellation pages into a report pane from a filled birth record: the full report,
 * the outlook page and the topic pages. YearOutlookText turns the year's stem into one of five
 * elements and the sign's element group into another, and Meeting picks how the two relate. The
 * full report takes its year from the platform clock, so a clock the caller fixed decides the year
 * read.
 */
#include "constellation/star_report.h"

#include "birth/header.h"
#include "calendar/lunar.h"
#include "calendar/sign.h"
#include "constellation/topics.h"
#include "platform/datetime.h"
#include "platform/errors.h"
#include "platform/gbk.h"
#include "platform/system.h"

namespace constellation {

const char* const kStarSeparator =
    "----------------------------------------------------------------------";
const char* const kStarClosing = "--以上测算紧着参考----------------------------------------------------";

namespace {

// Every page needs all three fields; with any one empty the page writes nothing.
bool HasRecord(const birth::BirthRecord& r) {
  return !r.Surname.empty() && !r.GivenName.empty() && !r.Constellation.empty();
}

// Element groups of the signs, in the order of kSignNames: 0 fire, 1 earth,
// 2 air, 3 water.
constexpr int kGroupOfSign[12] = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3};

// The five elements 木 火 土 金 水 (0-4) and the element each group is read
// as: fire 火, earth 土, air 木 (wind belongs to wood), water 水.
constexpr const char* kElementNames[5] = {"木", "火", "土", "金", "水"};
constexpr int kElementOfGroup[4] = {1, 2, 0, 4};

constexpr const char* kYearTone[5] = {
    "木主生发，这一年万物向荣，适合开新局、学新艺、结新缘，宜早作规划，循序而进。",
    "火主光明，这一年气势外扬，人事往来频繁，机会来得快也去得快，宜把握时机而戒躁进。",
    "土主厚载，这一年重在守成与积累，凡事宜稳扎稳打，修整根基胜于贸然扩张。",
    "金主肃敛，这一年讲究规矩与决断，适合清理旧账、精简事务，也容易招惹口舌，言语宜谨慎。",
    "水主流通，这一年消息灵动、变化较多，宜多看多听、顺势而为，不宜固执一端。",
};

constexpr const char* kGroupNature[4] = {
    "你属火象星座，热情果敢，行动在先，",
    "你属土象星座，踏实务实，重视结果，",
    "你属风象星座，思路敏捷，长于沟通，",
    "你属水象星座，感受细腻，重情重义，",
};

// How the year's element meets the sign's: 0 the same, 1 the year feeds the
// sign, 2 the sign feeds the year, 3 the year restrains the sign, 4 the sign
// restrains the year.
constexpr const char* kMeeting[5] = {
    "与流年之气同类相合，同气相求，伙伴与助力较多，但须防意见相持、彼此争先。",
    "得流年之气相生，如禾苗逢春雨，做事多有助力，宜进修学习、广结善缘。",
    "须向流年付出心力，投入多而回报稍缓，宜量力而行，留意休养身体。",
    "受流年之气相制，压力与考验较多，宜低调守成、凡事三思，逆境之中反能磨炼心志。",
    "能驾驭流年之气，财运与掌控力有所提升，但须防操之过急、得失心过重。",
};

// Indices follow the generating order, so +1 is the element fed and +2 the one restrained; e.g.
// year 金 (3) and sign 木 (0): (3+2)%5 = 0, giving 3, the year restrains the sign.
int Meeting(int yearElement, int signElement) {
  // Generating order 木→火→土→金→水→木; restraining order 木→土→水→火→金→木.
  if (yearElement == signElement) return 0;
  if ((yearElement + 1) % 5 == signElement) return 1;
  if ((signElement + 1) % 5 == yearElement) return 2;
  if ((yearElement + 2) % 5 == signElement) return 3;
  // The four tests above leave only the case where the sign's element plus 2 is the year's.
  return 4;
}

void WriteNamesLine(const birth::BirthRecord& r, birth::ReportPane& pane, const char* tail) {
  pane.Clear();
  pane.Append(r.Surname + r.GivenName + ",您的星座为" + r.Constellation + tail);
  pane.Append("");
  pane.Append("");
}

}  // namespace

std::string YearOutlookText(const std::string& sign, int year) {
  int index = -1;
  for (int i = 0; i < 12; ++i)
    if (sign == calendar::kSignNames[i]) index = i;
  if (index < 0) return std::string();
  // Stem 0 falls on years ending in 4, e.g. 2024 gives ((2020 % 10) + 10) % 10 = 0; the second
  // modulo keeps the stem non-negative for years below 4.
  const int stem = ((year - 4) % 10 + 10) % 10;
  // Two consecutive stems share an element: stems 0-1 are 木, 8-9 are 水, so 2024 reads as 木; for 白羊
  // (火) Meeting(0, 1) gives 1, the year feeds the sign.
  const int yearElement = stem / 2;
  const int group = kGroupOfSign[index];
  const int signElement = kElementOfGroup[group];
  // CyclicYearName takes the year counted from 1864.
  return std::to_string(year) + "年岁次" + calendar::CyclicYearName(year - 1864) + "，流年天干属" +
         kElementNames[yearElement] + "。" + kYearTone[yearElement] + kGroupNature[group] +
         kMeeting[Meeting(yearElement, signElement)];
}

void WriteConstellationReport(const birth::BirthRecord& r, const birth::Birth& birth,
                              birth::ReportPane& pane) {
  const std::string header = birth::BirthHeaderLine(r, birth);
  pane.Clear();
  pane.Append(header);
  pane.Append("");
  pane.Append(kStarSeparator);
  pane.Append("【本年运程】");
  pane.Append(YearOutlookText(r.Constellation, platform::DecodeDate(platform::Today()).year));
  pane.Append(kStarSeparator);
  pane.Append("【星座运程】");
  pane.Append(IqText(r.Constellation));
  // Each topic in kTopicKinds order gets its own separator and heading before its text.
  for (int kind : kTopicKinds) {
    pane.Append(kStarSeparator);
    pane.Append(TopicHeading(kind));
    pane.Append(ConstellationTopic(r.Constellation, kind));
  }
  pane.Append("");
  pane.Append(kStarClosing);
}

bool RunConstellationCommand(const birth::BirthInputPanel& panel, birth::BirthRecord& record,
                             birth::ReportPane& pane) {
  return birth::RunReportCommand(panel, record, pane, false, WriteConstellationReport);
}

bool WriteConstellationOutlook(const birth::BirthRecord& r, birth::ReportPane& pane) {
  if (!HasRecord(r)) return false;
  pane.Clear();
  pane.Append(r.Surname + r.GivenName + ",您的星座为" + r.Constellation + ",经系统分析如下:");
  pane.Append("");
  pane.Append("");
  pane.Append("    " + IqText(r.Constellation));
  return true;
}

bool RunTopicCommand(int kind, const birth::BirthRecord& r, birth::ReportPane& pane) {
  if (!HasRecord(r)) return false;
  WriteNamesLine(r, pane, "...");
  pane.Append(ConstellationTopic(r.Constellation, kind));
  // Only kinds 0 and 3 rewind, and only when the pane holds lines.
  if ((kind == 0 || kind == 3) && pane.LineCount() > 0) birth::RewindReport(pane);
  return true;
}

}  // namespace constellation

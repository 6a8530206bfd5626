/*
 * Turns a birth's typed clock time into the moment a chart counts with, and writes the lines that
 * say how it was taken. ResolveMoment goes from the clock time to standard time (when summer time
 * is chosen and applies), then to true solar time (when chosen with a place). SetupLines then
 * reads that ChartMoment with the same setup.
 */
#include "birth/chart_setup.h"

#include <cmath>
#include <cstdio>

namespace birth {
namespace {

// One minute as a fraction of a DateValue day; the kMinute / 1000 added before decoding lifts a
// value left just below a whole minute by floating arithmetic, so it is not read as the minute
// before.
constexpr double kMinute = 1.0 / 1440.0;

// The moment rounded to the nearest whole minute.
platform::DateValue WholeMinute(platform::DateValue moment) { return std::round(moment * 1440.0) / 1440.0; }

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string ClockText(platform::DateValue moment) {
  const platform::Hms t = platform::DecodeTime(WholeMinute(moment) + kMinute / 1000.0);
  return TwoDigits(t.hour) + ":" + TwoDigits(t.minute);
}

}  // namespace

bool ChartSetup::IsDefault() const {
  // The place counts only together with trueSolarTime, so a place alone still leaves the setup
  // default.
  return !(trueSolarTime && place) && !summerTime && jie == JieSchool::kTable && zishi == ZishiSchool::kKeep &&
         luckAge == LuckAgeSchool::kYears;
}

// Each reads the chart moment with the same small lift as ClockText, so a whole-minute chart time
// never decodes a minute early.
platform::Ymd ChartMoment::Date() const { return platform::DecodeDate(chart + kMinute / 1000.0); }
int ChartMoment::Hour() const { return platform::DecodeTime(chart + kMinute / 1000.0).hour; }
int ChartMoment::Minute() const { return platform::DecodeTime(chart + kMinute / 1000.0).minute; }

platform::DateValue ClockMoment(const Birth& birth) {
  return platform::EncodeDateTime(birth.solar.year, birth.solar.month, birth.solar.day, birth.hour, birth.minute, 0);
}

ChartMoment ResolveMoment(const Birth& birth, const ChartSetup& setup) {
  ChartMoment m;
  m.clock = ClockMoment(birth);
  m.summer = calendar::SummerTimeOf(m.clock);
  // Summer time is taken off only when it is chosen and the clock time falls in it; kSkipped and
  // kTwice both count, and SetupLines adds a warning for each.
  m.summerApplied = setup.summerTime && m.summer != calendar::SummerTime::kNone;
  m.standard = m.summerApplied ? calendar::StandardTimeOf(m.clock) : m.clock;
  m.chart = m.standard;
  if (setup.trueSolarTime && setup.place) {
    m.trueSolarApplied = true;
    // The equation of time is taken at the standard time and only stored; the chart time is
    // rounded to a whole minute.
    m.equationOfTime = calendar::EquationOfTimeMinutes(m.standard);
    m.chart = WholeMinute(calendar::TrueSolarTime(m.standard, setup.place->longitude));
  }
  return m;
}

std::string LongitudeText(double longitude) {
  char text[32];
  // The sign chooses east or west, and the magnitude is printed with one decimal: -73.94 gives
  // 西经73.9°.
  std::snprintf(text, sizeof text, "%.1f", std::fabs(longitude));
  return std::string(longitude < 0 ? "西经" : "东经") + text + "°";
}

std::string MinuteText(platform::DateValue moment) {
  const platform::DateValue m = WholeMinute(moment);
  return platform::FormatDate(m + kMinute / 1000.0) + " " + ClockText(m);
}

std::vector<std::string> SetupLines(const ChartMoment& m, const ChartSetup& setup) {
  std::vector<std::string> lines;
  if (m.summerApplied) {
    std::string line = "夏令时：" + MinuteText(m.clock) + "为夏令时，按北京时间" + ClockText(m.standard) + "排盘";
    if (m.summer == calendar::SummerTime::kSkipped)
      line += "（当日02:00拨快一小时，钟表上没有这一时刻，请核对出生时间）";
    else if (m.summer == calendar::SummerTime::kTwice)
      line += "（当日02:00拨回一小时，这一时刻出现两次，按前一次计）";
    lines.push_back(line);
  }
  if (m.trueSolarApplied) {
    std::string where = LongitudeText(setup.place->longitude);
    if (!setup.place->name.empty()) where = setup.place->name + "，" + where;
    lines.push_back("真太阳时：" + MinuteText(m.chart) + "（" + where + "）");
  }
  // Only the schools that differ from the default are joined, with a full-width comma; when all
  // three are default, no method line is added.
  std::string schools;
  auto add = [&](const char* name) { schools += (schools.empty() ? "" : "，") + std::string(name); };
  if (setup.jie != JieSchool::kTable) add("月令以交节时刻为准");
  if (setup.zishi != ZishiSchool::kKeep) add("晚子时换日");
  if (setup.luckAge != LuckAgeSchool::kYears) add("起运算至月");
  if (!schools.empty()) lines.push_back("排盘方法：" + schools);
  return lines;
}

// Any value other than the one tested gets the default's name.
const char* JieSchoolName(JieSchool school) { return school == JieSchool::kExact ? "交节时刻" : "固定日期"; }
const char* ZishiSchoolName(ZishiSchool school) { return school == ZishiSchool::kLate ? "晚子时换日" : "子时不换日"; }
const char* LuckAgeSchoolName(LuckAgeSchool school) { return school == LuckAgeSchool::kMonths ? "岁月" : "整岁"; }

}  // namespace birth

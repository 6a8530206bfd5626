#include "bazi/report.h"

#include <string_view>

#include "bazi/boneweight.h"
#include "bazi/elements.h"
#include "bazi/fourpillars.h"
#include "bazi/report_texts.h"
#include "bazi/shensha.h"
#include "bazi/tally.h"
#include "calendar/lunar.h"
#include "platform/errors.h"
#include "platform/gbk.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"

namespace bazi {
namespace {

constexpr const char* kRule =
    "<=================================================================================>";
constexpr const char* kDivider =
    "<-----------------------批八字内容分隔线----------------------------->";
constexpr const char* kMonthHeader =
    "流年流月  ：正月 二月 三月 四月 五月 六月 七月 八月 九月 十月 冬月 腊月";
constexpr const char* kShortEnding = "--以上内容紧着参考---------------------------------------------";
constexpr const char* kLongEnding =
    "--以上内容紧着参考----------------------------------------------------------";
constexpr const char* kBoneWeightHeading =
    "--【袁天罡称骨算命】--------------------------------------------------------";
constexpr const char* kBloodTypeHeading =
    "--【血型论命】--------------------------------------------------------------";

const std::string kThree = "   ";
const std::string kSix(6, ' ');
const std::string kSeven(7, ' ');
const std::string kThirteen(13, ' ');

// Which report is being written: the full one, or a single section (which
// leaves out the opening notice and the minute, and takes its season from
// the solar month).
enum class Kind { Full, Section };

// A number of the report that must convert; the conversion error ends the
// report like any other error.
int Number(const std::string& text) { return platform::StrToInt(text); }

std::string Gz(int year) { return PillarText(YearGanzhi(year)); }

// The birth values the report derives from the record and the panel.
struct Birth {
  platform::Ymd solar;      // the solar birth date
  std::string solarText;    // the same as yyyy-MM-dd
  calendar::LunarDate lunar;  // its lunar date
  std::string minuteText;   // as typed, trimmed
};

Birth DeriveBirth(const birth::BirthRecord& record, const ReportInputs& inputs) {
  Birth b;
  const platform::DateValue date = platform::StrToDate(record.SolarDate);
  b.solar = platform::DecodeDate(date);
  b.solarText = platform::FormatDate(date);
  b.lunar = calendar::SolarToLunar(date);
  b.minuteText = gbk::Trim(inputs.minuteText);
  return b;
}

// The birth hour and minute as numbers, converted when the chart is
// computed.  A time of day that does not exist cannot be encoded: the
// report stops there.
struct TimeOfDay {
  int hour, minute;
};
TimeOfDay BirthTime(const birth::BirthRecord& record, const Birth& birth) {
  const int hour = Number(record.HourNumber);
  const int minute = Number(birth.minuteText);
  if (hour < 0 || hour > 23)
    throw platform::ConvertError("'" + record.HourNumber + "' is not a valid hour");
  if (minute < 0 || minute > 59)
    throw platform::ConvertError("'" + birth.minuteText + "' is not a valid minute");
  return {hour, minute};
}

// The season phrase and key of a month 1-12 counted from the first month of
// spring; other months give nothing.
struct Season {
  const char* phrase;
  const char* key;
};
const Season* SeasonOfMonth(int month) {
  static const Season kSeasons[4] = {
      {"生于春季，", "春"}, {"生于夏季，", "夏"}, {"生于秋季，", "秋"}, {"生于冬季，", "冬"}};
  if (month < 1 || month > 12) return nullptr;
  return &kSeasons[(month - 1) / 3];
}

Pillar Moved(const Pillar& p, int steps, bool backward) {
  const int s = backward ? -steps : steps;
  return Pillar{Mod(p.stem + s, 10), Mod(p.branch + s, 12)};
}

// The nth character (0-based) of a hidden-stem row, or empty text.
std::string RowChar(const char* row, std::size_t n) {
  const std::string_view r(row);
  return 2 * n + 2 <= r.size() ? std::string(r.substr(2 * n, 2)) : std::string();
}

// Writes the lines both kinds of report share, from the name line to
// the blank line after the element tally.  Returns the chart.
FourPillars WriteChart(Kind kind, const birth::BirthRecord& record, const ReportInputs& inputs,
                       const Birth& birth, birth::ReportPane& pane) {
  const auto out = [&pane](const std::string& line) { pane.Append(line); };
  const bool full = kind == Kind::Full;

  const int age = platform::DecodeDate(inputs.today).year - Number(record.SolarDate.substr(0, 4));
  out("姓名：" + record.Surname + record.GivenName + "  性别：" + inputs.sexText +
      "  生肖：" + record.ZodiacAnimal + "  星座：" + record.Constellation +
      "  血型：" + record.BloodType + "  年龄：" + std::to_string(age) + "岁");
  out("");
  const std::string& st = birth.solarText;
  std::string solarLine = "生日（公历）：" + st.substr(0, 4) + "年" + st.substr(5, 2) + "月" +
                          st.substr(8, 2) + "日" + record.HourNumber + "点";
  if (full) solarLine += birth.minuteText + "分";
  out(solarLine);
  out("");
  std::string lunarLine = "生日（农历）：" + gbk::Trim(record.LunarText) +
                          record.HourItem.substr(0, 2) + "时";
  if (full) lunarLine += birth.minuteText + "分";
  out(lunarLine);

  const TimeOfDay t = BirthTime(record, birth);
  const FourPillars c = ComputeFourPillars(birth.solar.year, birth.solar.month, birth.solar.day,
                                           t.hour, t.minute, inputs.sexText);
  const int q = c.luckStartAge;
  const int Y = birth.solar.year;
  const int L = birth.lunar.year;
  const std::string yS = StemName(c.year.stem), yB = BranchName(c.year.branch);
  const std::string mS = StemName(c.month.stem), mB = BranchName(c.month.branch);
  const std::string dS = StemName(c.day.stem), dB = BranchName(c.day.branch);
  const std::string hS = StemName(c.hour.stem), hB = BranchName(c.hour.branch);

  out("");
  const std::string conception = PillarText(c.conception);
  // The sound element is looked up with a trailing blank on the key.
  out("胎元：" + conception + "(" + NayinOf(conception + " ") + ")");
  out("");
  out("起运：" + std::to_string(q) + "岁");
  out("");
  out("十神：" + TenGodOf(dS + yS) + kThree + TenGodOf(dS + mS) + kThree + "日元" + kThree +
      TenGodOf(dS + hS));
  out("八字：" + yS + yB + kThree + mS + mB + kThree + dS + dB + kThree + hS + hB);

  // Hidden stems: three lines of four seven-byte columns.
  const char* rows[4];
  for (int i = 0; i < 4; ++i) rows[i] = HiddenStems[Mod(c.hiddenRow[i], 12)];
  std::string hidden = "遁藏：";
  for (int i = 0; i < 4; ++i) {
    const std::string s = RowChar(rows[i], 0);
    if (i) hidden += " ";
    hidden += s + TenGodOf(dS + s);
  }
  out(hidden);
  for (std::size_t n = 1; n <= 2; ++n) {
    std::string line = kSix;
    for (const char* row : rows) {
      const std::string s = RowChar(row, n);
      line += s.empty() ? kSeven : s + TenGodOf(dS + s) + " ";
    }
    out(line);
  }
  if (!full) out("");

  const std::string el = ElementLine(c);
  out("五行：" + el);
  out("纳音：" + NayinOf(yS + yB) + " " + NayinOf(mS + mB) + " " + NayinOf(dS + dB) + " " +
      NayinOf(hS + hB));
  out("");
  out(LuckNayinLine(c));
  out(LuckTenGodLine(c));
  std::string luck = "大运：";
  for (const Pillar& p : c.luck) luck += PillarText(p) + kThree;
  out(gbk::Trim(luck));

  // Ages and start years of the luck pillars.
  if (q == 1) {
    out("      0-1岁   1岁   11岁   21岁   31岁   41岁   51岁   61岁   71岁   81岁");
    std::string years = "始于：" + std::to_string(Y) + kThree + std::to_string(Y + 1);
    for (int k = 1; k <= 8; ++k) years += kThree + std::to_string(Y + 1 + 10 * k);
    out(years);
  } else {
    std::string ages = kSix + "1-" + std::to_string(q - 1) + "岁";
    for (int k = 0; k <= 8; ++k) ages += kThree + std::to_string(q + 10 * k) + "岁";
    out(ages);
    std::string years = "始于：" + std::to_string(Y);
    for (int k = 0; k <= 8; ++k) years += kThree + std::to_string(Y + q + 10 * k);
    out(years);
  }
  out("");

  // Annual pillars: the years before the first luck pillar stand in their
  // own first column.
  for (int i = 0; i < 10; ++i) {
    std::string line;
    if (i < q) {
      line = (i == 0 ? std::string("流年：") : kSix) + Gz(L + i);
      for (int k = 0; k <= 8; ++k) line += kThree + Gz(L + q + 10 * k + i);
    } else {
      line = kThirteen + Gz(L + q + i);
      for (int k = 1; k <= 8; ++k) line += kThree + Gz(L + q + 10 * k + i);
    }
    out(line);
  }
  out("");

  out("四柱神煞：");
  out("");
  out("年柱：" + SpiritStarLine(0, c));
  out("月柱：" + SpiritStarLine(1, c));
  out("日柱：" + SpiritStarLine(2, c));
  out("时柱：" + SpiritStarLine(3, c));
  out("");

  // Minor luck: the hour pillar moved by the age, in the luck direction.
  // Ages below the start age stand in a first column of their own.
  for (int i = 0; i < 10; ++i) {
    std::string pillars = kThirteen, ages = kThirteen;
    if (i < q) {
      pillars = (i == 0 ? std::string("小运：") : kSix) + PillarText(Moved(c.hour, i, c.backward)) + kThree;
      ages = kSix + AgeLabel(i) + kThree;
    }
    for (int k = 1; k <= 9; ++k) {
      const int a = q + 10 * (k - 1) + i;
      const std::string gap = k < 9 ? kThree : "";
      pillars += PillarText(Moved(c.hour, a, c.backward)) + gap;
      ages += AgeLabel(a) + gap;
    }
    out(pillars);
    out(ages);
  }
  out("");

  // Season of the birth: the full report by the lunar month (a leap month
  // has no season line), the sections by the solar month.
  const Season* season = nullptr;
  if (full) {
    if (!birth.lunar.isLeap) season = SeasonOfMonth(birth.lunar.month);
  } else {
    season = SeasonOfMonth(birth.solar.month);
  }
  if (season) {
    const std::string element = ElementOf(dS);
    out(std::string(full ? "用神喜忌：日主天干" : "四季用神：日主天干") + element + season->phrase +
        SeasonText(element, season->key) + "。");
  }
  out("");
  out("穷通宝鉴调候用神：" + dS + ElementOf(dS) + "生于" + mB + "月，" + MonthAdviceText(dS, mB));
  out("");
  out("八字五行个数：" + CountElements(el));
  out("");
  return c;
}

void WriteBoneWeightLines(const birth::BirthRecord& record, const std::string& lunarMonth,
                          birth::ReportPane& pane) {
  for (int mode = 0; mode < 3; ++mode)
    pane.Append(BoneWeightLine(record.LunarYear, lunarMonth, record.LunarDay, record.HourNumber, mode));
}

void WriteFullReport(const birth::BirthRecord& record, const ReportInputs& inputs,
                     birth::ReportPane& pane) {
  const auto out = [&pane](const std::string& line) { pane.Append(line); };
  out(kRule);
  out("友情提示：");
  out("首先非常感谢你的支持和使用，祝您万事如意，天天快乐！");
  for (std::size_t i = 0; i < kContactLineCount; ++i) out(kContactLines[i]);
  out(kRule);
  out("");

  const Birth birth = DeriveBirth(record, inputs);
  const FourPillars c = WriteChart(Kind::Full, record, inputs, birth, pane);
  const int L = birth.lunar.year;
  const int q = c.luckStartAge;

  out(kDivider);
  out("");
  out(kMonthHeader);
  out("");
  // 庚 opens the 寅 month of 1901; every year moves the month stems on by 12.
  const int base = Mod(6 + 12 * (L - 1901), 10);
  for (int i = 0; i <= q + 89; ++i) {
    std::string line = std::to_string(L + i) + "(" + Gz(L + i) + ")：";
    for (int j = 0; j < 12; ++j) {
      line += StemName(Mod(base + 12 * i + j, 10)) + BranchName((j + 2) % 12);  // 寅 month first
      if (j < 11) line += " ";
    }
    out(line);
  }
  out("");
  out(kDivider);
  out("");
  out("袁天罡称骨算命：");
  // A birth before the instant of its day's jie term weighs as the month
  // before (the first month's predecessor is the twelfth of the same year).
  int month = Number(record.LunarMonth);
  if (c.beforeJieInstant) month = month == 1 ? 12 : month - 1;
  WriteBoneWeightLines(record, std::to_string(month), pane);
  out("");
  out(kDivider);
  out("");
  out("性格简评：");
  out("    " + c.birthdayText);
  out("");
  out("");
  out(kDivider);
  out("");
  out("血型论命:");
  out("");
  out("    " + BloodTypeReading(record.BloodType));
  out("");
}

// Writes one section; false when it stopped early.
bool WriteSection(int section, const birth::BirthRecord& record, const ReportInputs& inputs,
                  birth::ReportPane& pane) {
  const Birth birth = DeriveBirth(record, inputs);
  WriteChart(Kind::Section, record, inputs, birth, pane);
  pane.Append("");
  switch (section) {
    case kSectionBirthInfo:
      pane.Append(kShortEnding);
      return true;
    case kSectionBoneWeight:
      pane.Append(kBoneWeightHeading);
      WriteBoneWeightLines(record, record.LunarMonth, pane);
      break;
    default:
      pane.Append(kBloodTypeHeading);
      pane.Append("    " + BloodTypeReading(record.BloodType));
      break;
  }
  pane.Append("");
  pane.Append(kLongEnding);
  return true;
}

// Runs a report body under the one guard: any error ends it silently.
template <typename Body>
bool Guarded(Body&& body) {
  try {
    return body();
  } catch (...) {
    return false;
  }
}

}  // namespace

std::string AgeLabel(int age) {
  return (age > 9 ? std::to_string(age) : "0" + std::to_string(age)) + "岁";
}

std::string BloodTypeReading(const std::string& bloodType) {
  static const char* const kNames[4][2] = {{"A型", "a型"}, {"B型", "b型"}, {"O型", "o型"},
                                           {"AB型", "ab型"}};
  for (int i = 0; i < 4; ++i)
    if (bloodType == kNames[i][0] || bloodType == kNames[i][1]) return kBloodTypeTexts[i];
  return "请听下回分解!";
}

std::string SeasonText(const std::string& element, const std::string& season) {
  return gbk::Trim(textdb::LookupText(
      textdb::StemBranchDbConnection(),
      "select  top 1 sjrs from sjrs where wh = '" + element + "' and sj = '" + season + "' ",
      textdb::FailStyle::Swallow));
}

std::string MonthAdviceText(const std::string& dayStem, const std::string& monthBranch) {
  return gbk::Trim(textdb::LookupText(
      textdb::StemBranchDbConnection(),
      "select  top 1 content from qtbj where tg = '" + dayStem + "' and dz = '" + monthBranch + "' ",
      textdb::FailStyle::Swallow));
}

bool WriteBaziReport(const birth::BirthInputPanel& panel, birth::BirthRecord& record,
                     birth::ReportPane& pane, const ReportInputs& inputs) {
  if (!birth::ReadBirthInput(panel, record, true, true)) return false;
  pane.Clear();
  Guarded([&] {
    WriteFullReport(record, inputs, pane);
    return true;
  });
  return true;
}

bool RunBaziCommand(const birth::BirthInputPanel& panel, birth::BirthRecord& record,
                    birth::ReportPane& pane, const ReportInputs& inputs) {
  if (!birth::ReadBirthInput(panel, record, true, true)) return false;
  if (!WriteBaziReport(panel, record, pane, inputs)) return false;
  pane.ShowPane();
  birth::RewindReport(pane);
  return true;
}

bool WriteBirthSectionReport(int section, const birth::BirthInputPanel& panel,
                             birth::BirthRecord& record, birth::ReportPane& pane,
                             const ReportInputs& inputs) {
  if (section != kSectionBirthInfo && section != kSectionBoneWeight && section != kSectionBloodType)
    return false;
  if (!birth::ReadBirthInput(panel, record, true, true)) return false;
  pane.Clear();
  const bool complete = Guarded([&] { return WriteSection(section, record, inputs, pane); });
  if (complete && section != kSectionBirthInfo) birth::RewindReport(pane);
  return true;
}

}  // namespace bazi

#include "bazi/report.h"

#include <string_view>

#include "bazi/boneweight.h"
#include "bazi/chart_setup.h"
#include "bazi/elements.h"
#include "bazi/fourpillars.h"
#include "bazi/report_texts.h"
#include "bazi/shensha.h"
#include "bazi/tally.h"
#include "calendar/lunar.h"
#include "platform/gbk.h"
#include "platform/system.h"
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

std::string Gz(int year) { return PillarText(YearGanzhi(year)); }

// The values the report computes with: the birth the prologue has checked
// (with its hour and minute) and the inputs read when the report runs.
struct ReportBirth {
  const birth::BirthRecord& record;
  const birth::Birth& birth;
  const ReportInputs& inputs;
};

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

// The name line and the two birthday lines.  The sections leave out the
// minute.
void WriteBirthLines(Kind kind, const ReportBirth& b, birth::ReportPane& pane) {
  const birth::BirthRecord& r = b.record;
  const bool full = kind == Kind::Full;
  const int age = platform::DecodeDate(platform::Today()).year - b.birth.solar.year;
  pane.Append("姓名：" + r.Surname + r.GivenName + "  性别：" + b.inputs.sexText + "  生肖：" + r.ZodiacAnimal +
              "  星座：" + r.Constellation + "  血型：" + r.BloodType + "  年龄：" + std::to_string(age) + "岁");
  pane.Append("");
  const std::string st = platform::FormatDate(b.birth.solar);
  std::string solarLine = "生日（公历）：" + st.substr(0, 4) + "年" + st.substr(5, 2) + "月" + st.substr(8, 2) +
                          "日" + r.HourNumber + "点";
  const std::string minute = std::to_string(b.birth.minute) + "分";
  if (full) solarLine += minute;
  pane.Append(solarLine);
  pane.Append("");
  std::string lunarLine = "生日（农历）：" + gbk::Trim(r.LunarText) + r.HourItem.substr(0, 2) + "时";
  if (full) lunarLine += minute;
  pane.Append(lunarLine);
}

// The four pillars by name, and the day stem that keys the ten gods.
struct Names {
  std::string yS, yB, mS, mB, dS, dB, hS, hB;
  explicit Names(const FourPillars& c)
      : yS(StemName(c.year.stem)), yB(BranchName(c.year.branch)),
        mS(StemName(c.month.stem)), mB(BranchName(c.month.branch)),
        dS(StemName(c.day.stem)), dB(BranchName(c.day.branch)),
        hS(StemName(c.hour.stem)), hB(BranchName(c.hour.branch)) {}
};

// Conception pillar, start age, ten gods, the eight characters and the
// hidden stems (three lines of four seven-byte columns).
void WritePillarLines(Kind kind, const SetUpChart& s, const Names& n, birth::ReportPane& pane) {
  const FourPillars& c = s.chart;
  pane.Append("");
  const std::string conception = PillarText(c.conception);
  // The sound element is looked up with a trailing blank on the key.
  pane.Append("胎元：" + conception + "(" + NayinOf(conception + " ") + ")");
  pane.Append("");
  pane.Append("起运：" + s.luckStartText);
  pane.Append("");
  pane.Append("十神：" + TenGodOf(n.dS + n.yS) + kThree + TenGodOf(n.dS + n.mS) + kThree + "日元" + kThree +
              TenGodOf(n.dS + n.hS));
  pane.Append("八字：" + n.yS + n.yB + kThree + n.mS + n.mB + kThree + n.dS + n.dB + kThree + n.hS + n.hB);

  const char* rows[4];
  for (int i = 0; i < 4; ++i) rows[i] = HiddenStems[Mod(c.hiddenRow[i], 12)];
  std::string hidden = "遁藏：";
  for (int i = 0; i < 4; ++i) {
    const std::string s = RowChar(rows[i], 0);
    if (i) hidden += " ";
    hidden += s + TenGodOf(n.dS + s);
  }
  pane.Append(hidden);
  for (std::size_t k = 1; k <= 2; ++k) {
    std::string line = kSix;
    for (const char* row : rows) {
      const std::string s = RowChar(row, k);
      line += s.empty() ? kSeven : s + TenGodOf(n.dS + s) + " ";
    }
    pane.Append(line);
  }
  if (kind == Kind::Section) pane.Append("");
}

// Elements and sound elements of the pillars, the luck pillars with their
// sound elements and ten gods.
void WriteElementAndLuckLines(const FourPillars& c, const Names& n, birth::ReportPane& pane) {
  pane.Append("五行：" + ElementLine(c));
  pane.Append("纳音：" + NayinOf(n.yS + n.yB) + " " + NayinOf(n.mS + n.mB) + " " + NayinOf(n.dS + n.dB) + " " +
              NayinOf(n.hS + n.hB));
  pane.Append("");
  pane.Append(LuckNayinLine(c));
  pane.Append(LuckTenGodLine(c));
  std::string luck = "大运：";
  for (const Pillar& p : c.luck) luck += PillarText(p) + kThree;
  pane.Append(gbk::Trim(luck));
}

// The ages and start years of the luck pillars.
void WriteLuckAges(const FourPillars& c, int solarYear, birth::ReportPane& pane) {
  const int q = c.luckStartAge;
  const int Y = solarYear;
  if (q == 1) {
    pane.Append("      0-1岁   1岁   11岁   21岁   31岁   41岁   51岁   61岁   71岁   81岁");
    std::string years = "始于：" + std::to_string(Y) + kThree + std::to_string(Y + 1);
    for (int k = 1; k <= 8; ++k) years += kThree + std::to_string(Y + 1 + 10 * k);
    pane.Append(years);
  } else {
    std::string ages = kSix + "1-" + std::to_string(q - 1) + "岁";
    for (int k = 0; k <= 8; ++k) ages += kThree + std::to_string(q + 10 * k) + "岁";
    pane.Append(ages);
    std::string years = "始于：" + std::to_string(Y);
    for (int k = 0; k <= 8; ++k) years += kThree + std::to_string(Y + q + 10 * k);
    pane.Append(years);
  }
  pane.Append("");
}

// Annual pillars from the lunar birth year: the years before the first luck
// pillar stand in their own first column.
void WriteAnnualPillars(const FourPillars& c, int lunarYear, birth::ReportPane& pane) {
  const int q = c.luckStartAge;
  const int L = lunarYear;
  for (int i = 0; i < 10; ++i) {
    std::string line;
    if (i < q) {
      line = (i == 0 ? std::string("流年：") : kSix) + Gz(L + i);
      for (int k = 0; k <= 8; ++k) line += kThree + Gz(L + q + 10 * k + i);
    } else {
      line = kThirteen + Gz(L + q + i);
      for (int k = 1; k <= 8; ++k) line += kThree + Gz(L + q + 10 * k + i);
    }
    pane.Append(line);
  }
  pane.Append("");
}

void WriteSpiritStars(const FourPillars& c, birth::ReportPane& pane) {
  pane.Append("四柱神煞：");
  pane.Append("");
  pane.Append("年柱：" + SpiritStarLine(0, c));
  pane.Append("月柱：" + SpiritStarLine(1, c));
  pane.Append("日柱：" + SpiritStarLine(2, c));
  pane.Append("时柱：" + SpiritStarLine(3, c));
  pane.Append("");
}

// Minor luck: the hour pillar moved by the age, in the luck direction.  Ages
// below the start age stand in a first column of their own.
void WriteMinorLuck(const FourPillars& c, birth::ReportPane& pane) {
  const int q = c.luckStartAge;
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
    pane.Append(pillars);
    pane.Append(ages);
  }
  pane.Append("");
}

// The season of the birth (the full report by the lunar month, where a leap
// month has no season line; the sections by the solar month), the month
// advice and the element tally.
void WriteSeasonLines(Kind kind, const FourPillars& c, const Names& n, const birth::Birth& birth,
                      birth::ReportPane& pane) {
  const bool full = kind == Kind::Full;
  const Season* season = nullptr;
  if (full) {
    if (!birth.lunar.isLeap) season = SeasonOfMonth(birth.lunar.month);
  } else {
    season = SeasonOfMonth(birth.solar.month);
  }
  if (season) {
    const std::string element = ElementOf(n.dS);
    pane.Append(std::string(full ? "用神喜忌：日主天干" : "四季用神：日主天干") + element + season->phrase +
                SeasonText(element, season->key) + "。");
  }
  pane.Append("");
  pane.Append("穷通宝鉴调候用神：" + n.dS + ElementOf(n.dS) + "生于" + n.mB + "月，" + MonthAdviceText(n.dS, n.mB));
  pane.Append("");
  pane.Append("八字五行个数：" + CountElements(ElementLine(c)));
  pane.Append("");
}

// Writes the lines both kinds of report share, from the name line to the
// blank line after the element tally.  Returns the chart.
FourPillars WriteChart(Kind kind, const ReportBirth& b, birth::ReportPane& pane) {
  WriteBirthLines(kind, b, pane);
  const platform::Ymd& solar = b.birth.solar;
  const SetUpChart setUp = ComputeChart(b.birth, b.inputs.sexText, b.inputs.setup);
  for (const std::string& line : ChartSetupLines(b.birth, b.inputs.sexText, b.inputs.setup, setUp)) pane.Append(line);
  const FourPillars& c = setUp.chart;
  const Names n(c);
  WritePillarLines(kind, setUp, n, pane);
  WriteElementAndLuckLines(c, n, pane);
  WriteLuckAges(c, solar.year, pane);
  WriteAnnualPillars(c, b.birth.lunar.year, pane);
  WriteSpiritStars(c, pane);
  WriteMinorLuck(c, pane);
  WriteSeasonLines(kind, c, n, b.birth, pane);
  return c;
}

void WriteBoneWeightLines(const birth::Birth& birth, int lunarMonth, birth::ReportPane& pane) {
  for (int mode = 0; mode < 3; ++mode)
    pane.Append(BoneWeightLine(birth.lunar.year, lunarMonth, birth.lunar.day, birth.hour, mode));
}

void WriteOpeningNotice(birth::ReportPane& pane) {
  pane.Append(kRule);
  pane.Append("友情提示：");
  pane.Append("首先非常感谢你的支持和使用，祝您万事如意，天天快乐！");
  for (std::size_t i = 0; i < kContactLineCount; ++i) pane.Append(kContactLines[i]);
  pane.Append(kRule);
  pane.Append("");
}

// The annual-monthly table: a line per year from the lunar birth year, with
// the pillars of its twelve months from the 寅 month on.
void WriteMonthlyTable(const FourPillars& c, int lunarYear, birth::ReportPane& pane) {
  const int L = lunarYear;
  pane.Append(kMonthHeader);
  pane.Append("");
  // 庚 opens the 寅 month of 1901; every year moves the month stems on by 12.
  const int base = Mod(6 + 12 * (L - 1901), 10);
  for (int i = 0; i <= c.luckStartAge + 89; ++i) {
    std::string line = std::to_string(L + i) + "(" + Gz(L + i) + ")：";
    for (int j = 0; j < 12; ++j) {
      line += StemName(Mod(base + 12 * i + j, 10)) + BranchName((j + 2) % 12);
      if (j < 11) line += " ";
    }
    pane.Append(line);
  }
  pane.Append("");
}

void WriteFullReport(const ReportBirth& b, birth::ReportPane& pane) {
  WriteOpeningNotice(pane);
  const FourPillars c = WriteChart(Kind::Full, b, pane);
  pane.Append(kDivider);
  pane.Append("");
  WriteMonthlyTable(c, b.birth.lunar.year, pane);
  pane.Append(kDivider);
  pane.Append("");
  pane.Append("袁天罡称骨算命：");
  WriteBoneWeightLines(b.birth, BoneWeightMonth(b.birth.lunar, c), pane);
  pane.Append("");
  pane.Append(kDivider);
  pane.Append("");
  pane.Append("性格简评：");
  pane.Append("    " + c.birthdayText);
  pane.Append("");
  pane.Append("");
  pane.Append(kDivider);
  pane.Append("");
  pane.Append("血型论命:");
  pane.Append("");
  pane.Append("    " + BloodTypeReading(b.record.BloodType));
  pane.Append("");
}

// Writes one section; false when it stopped early.
bool WriteSection(int section, const ReportBirth& b, birth::ReportPane& pane) {
  WriteChart(Kind::Section, b, pane);
  pane.Append("");
  switch (section) {
    case kSectionBirthInfo:
      pane.Append(kShortEnding);
      return true;
    case kSectionBoneWeight:
      pane.Append(kBoneWeightHeading);
      WriteBoneWeightLines(b.birth, b.birth.lunar.month, pane);
      break;
    default:
      pane.Append(kBloodTypeHeading);
      pane.Append("    " + BloodTypeReading(b.record.BloodType));
      break;
  }
  pane.Append("");
  pane.Append(kLongEnding);
  return true;
}

// Runs a report body under the one guard: any error ends it silently, and
// the pane is told why.
template <typename Body>
bool Guarded(birth::ReportPane& pane, Body&& body) {
  try {
    return body();
  } catch (const textdb::SilentAbort& e) {
    pane.ReportStopped(e.Cause());
  } catch (const std::exception& e) {
    pane.ReportStopped(e.what());
  } catch (...) {
    pane.ReportStopped("");
  }
  return false;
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

std::string SeasonTextStatement(const std::string& element, const std::string& season) {
  return "select  top 1 sjrs from sjrs where wh = '" + element + "' and sj = '" + season + "' ";
}

std::string MonthAdviceStatement(const std::string& dayStem, const std::string& monthBranch) {
  return "select  top 1 content from qtbj where tg = '" + dayStem + "' and dz = '" + monthBranch + "' ";
}

std::string SeasonText(const std::string& element, const std::string& season) {
  return gbk::Trim(textdb::LookupText(textdb::StemBranchDbConnection(), SeasonTextStatement(element, season),
                                      textdb::FailStyle::Swallow));
}

std::string MonthAdviceText(const std::string& dayStem, const std::string& monthBranch) {
  return gbk::Trim(textdb::LookupText(textdb::StemBranchDbConnection(), MonthAdviceStatement(dayStem, monthBranch),
                                      textdb::FailStyle::Swallow));
}

int BoneWeightMonth(const calendar::LunarDate& lunar, const FourPillars& chart) {
  if (!chart.beforeJieInstant) return lunar.month;
  return lunar.month == 1 ? 12 : lunar.month - 1;
}

void WriteBaziReport(const birth::BirthRecord& record, const birth::Birth& birth, birth::ReportPane& pane,
                     const ReportInputs& inputs) {
  pane.Clear();
  Guarded(pane, [&] {
    WriteFullReport(ReportBirth{record, birth, inputs}, pane);
    return true;
  });
}

bool RunBaziCommand(const birth::BirthInputPanel& panel, birth::BirthRecord& record,
                    birth::ReportPane& pane, const ReportInputs& inputs) {
  return birth::RunReportCommand(panel, record, pane, true,
                                 [&](const birth::BirthRecord& r, const birth::Birth& b, birth::ReportPane& p) {
                                   WriteBaziReport(r, b, p, inputs);
                                 });
}

bool WriteBirthSectionReport(int section, const birth::BirthInputPanel& panel,
                             birth::BirthRecord& record, birth::ReportPane& pane,
                             const ReportInputs& inputs) {
  if (section != kSectionBirthInfo && section != kSectionBoneWeight && section != kSectionBloodType)
    return false;
  const std::optional<birth::Birth> birth = birth::ReadBirthInput(panel, record, true, true);
  if (!birth) return false;
  pane.Clear();
  const ReportBirth b{record, *birth, inputs};
  const bool complete = Guarded(pane, [&] { return WriteSection(section, b, pane); });
  if (complete && section != kSectionBirthInfo) birth::RewindReport(pane);
  return true;
}

}  // namespace bazi

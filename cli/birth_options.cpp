/*
 * Declares the birth and chart options shared by the birth commands and turns parsed Args into the
 * birth module's inputs: an input panel, a chart setup, the sex and an optional today date.
 * CheckedBirth runs the panel through the window's input checks while a recording notifier
 * collects their notices, and turns a failed check into a UsageError carrying the first notice.
 */
#include "cli/birth_options.h"

#include <cstdlib>

#include "birth/gazetteer.h"
#include "cli/report_output.h"
#include "platform/gbk.h"
#include "textdb/notice.h"

namespace cli {

std::vector<Param> BirthParams(bool report) {
  std::vector<Param> params = {
      GbkParam("surname", "姓", 4, "姓，最多两个汉字"),
      GbkParam("given", "名", 4, "名，最多两个汉字"),
      ChoiceParam("sex", birth::SexItems(), "性别").Default("男"),
      ChoiceParam("blood", birth::BloodTypeItems(), "血型（八字类报告必填）").Named("血型"),
      ChoiceParam("calendar", {"solar", "lunar"}, "年月日是公历（solar）还是农历（lunar）；农历不能指定闰月")
          .Default("solar"),
      IntParam("year", "年", 1, 9999, "出生年"),
      IntParam("month", "月", 1, 12, "出生月"),
      IntParam("day", "日", 1, 31, "出生日"),
      ChoiceParam("hour", birth::HourItems(), "出生时辰：“时”列表的一项，地支、一个空格、钟点（“子 0”“丑 1”“丑 2”……“亥 22”“子 23”）")
          .Named("时辰"),
      IntParam("minute", "分", 0, 59, "出生的分钟").Default("0"),
  };
  // Only report commands take a date to count to and a PDF output.
  if (report) {
    params.push_back(DateParam("today", "日期", "计算年龄与流年所到的日期，不写为今天"));
    params.push_back(PdfParam());
  }
  return params;
}

std::vector<Param> ChartParams() {
  return {
      GbkParam("place", "地名", 0, "出生地的城市或县名，可带省名或国名，如 广州、广东广州、日本东京"),
      TextParam("longitude", "经度", "出生地的经度，东经为正，-180 至 180"),
      FlagParam("true-solar", "按出生地的真太阳时排盘（须有 --place 或 --longitude）"),
      FlagParam("dst", "出生时间是 1986-1991 年的夏令时，先减去一小时"),
      ChoiceParam("jie", {"table", "exact"}, "月与年在固定日期（table）还是在交节时刻（exact）交接").Default("table"),
      ChoiceParam("zishi", {"keep", "late"}, "23 点以后的子时不换日（keep）还是算作次日（late）").Default("keep"),
      ChoiceParam("luck-age", {"years", "months"}, "起运写成整岁（years）还是几岁几个月（months）").Default("years"),
  };
}

// a is taken by value, so the caller's list is left as it was; b's entries follow a's.
std::vector<Param> Joined(std::vector<Param> a, const std::vector<Param>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

birth::ChartSetup ChartSetupOf(const Args& args) {
  birth::ChartSetup setup;
  if (args.Has("place") && args.Has("longitude"))
    throw UsageError{"--place 与 --longitude 只能用一个：地名按地名表的经度，--longitude 直接给出经度"};
  if (args.Has("longitude")) {
    const std::string& text = args.Text("longitude");
    char* end = nullptr;
    // Rejects empty text, trailing characters and values out of range; "113.3e" stops at 'e' and
    // fails, and the negated range test also rejects NaN.
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(value >= -180.0 && value <= 180.0))
      throw UsageError{"--longitude 须为 -180 至 180 的度数（东经为正），不是" + Quoted(text)};
    // A directly given longitude carries no place name.
    setup.place = birth::BirthPlace{"", value};
  } else if (args.Has("place")) {
    const birth::PlaceMatch match = birth::FindPlace(args.Text("place"));
    if (match.kind != birth::PlaceMatch::kFound) {
      std::string message = birth::PlaceProblem(args.Text("place"), match);
      // Only an unknown name gets the hint about --longitude; other failed matches keep
      // PlaceProblem's message alone.
      if (match.kind == birth::PlaceMatch::kUnknown) message += "；地名表只有较大的城镇，也可以用 --longitude 直接给出经度";
      throw UsageError{message};
    }
    setup.place = birth::PlaceOf(match.place);
  }
  setup.trueSolarTime = args.Has("true-solar");
  // Checked after the place is resolved, since either --place or --longitude may have set it.
  if (setup.trueSolarTime && !setup.place) throw UsageError{"--true-solar 须与 --place 或 --longitude 一起用"};
  setup.summerTime = args.Has("dst");
  // Each school is chosen by comparing with its non-default value; any other text gives the
  // default.
  setup.jie = args.Text("jie") == "exact" ? birth::JieSchool::kExact : birth::JieSchool::kTable;
  setup.zishi = args.Text("zishi") == "late" ? birth::ZishiSchool::kLate : birth::ZishiSchool::kKeep;
  setup.luckAge = args.Text("luck-age") == "months" ? birth::LuckAgeSchool::kMonths : birth::LuckAgeSchool::kYears;
  return setup;
}

birth::BirthInputPanel BirthPanelOf(const Args& args) {
  birth::BirthInputPanel panel;
  panel.nameA = args.Text("surname");
  panel.nameB = args.Text("given");
  panel.xuxing = args.Text("blood");
  panel.sYear = args.Text("year");
  panel.sMonth = args.Text("month");
  panel.sDay = args.Text("day");
  panel.sHour = args.Text("hour");
  panel.fengzhong = args.Text("minute");
  // Any calendar value other than "solar" reads as lunar.
  panel.solarCalendar = args.Text("calendar") == "solar";
  return panel;
}

std::string SexOf(const Args& args) { return args.Text("sex"); }

birth::Birth CheckedBirth(const Args& args, bool withBloodAndMinute, birth::BirthRecord& record) {
  textdb::RecordingNotifier notices;
  std::optional<birth::Birth> b;
  {
    const textdb::ScopedNotifier scoped(&notices);
    b = birth::ReadBirthInput(BirthPanelOf(args), record, withBloodAndMinute, withBloodAndMinute);
  }
  if (b) return *b;
  // The notice box breaks a long notice into lines; a message is one line.
  std::string notice = notices.notices.empty() ? "出生资料有误" : notices.notices.front();
  std::string line;
  for (char c : notice)
    if (c != '\n' && c != '\r') line += c;
  throw UsageError{line};
}

std::optional<platform::DateValue> TodayOf(const Args& args, const birth::Birth& birth) {
  if (!args.Has("today")) return std::nullopt;
  const platform::DateValue date = args.Date("today");
  // A date on the birth day itself is accepted; only earlier dates fail.
  if (date < birth.SolarDay())
    throw UsageError{"--today " + platform::FormatDate(date) + " 在出生日期（" +
                     platform::FormatDate(birth.SolarDay()) + "）之前"};
  return date;
}

void PrintPane(const birth::MemoryPane& pane) {
  for (const std::string& line : pane.lines) Out(line);
  // All lines are printed before a stopped report throws.
  if (pane.stoppedBy) throw Incomplete{*pane.stoppedBy};
}

}  // namespace cli

#include "cli/birth_options.h"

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
  if (report) {
    params.push_back(DateParam("today", "日期", "计算年龄与流年所到的日期，不写为今天"));
    params.push_back(PdfParam());
  }
  return params;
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
  if (date < birth.SolarDay())
    throw UsageError{"--today " + platform::FormatDate(date) + " 在出生日期（" +
                     platform::FormatDate(birth.SolarDay()) + "）之前"};
  return date;
}

void PrintPane(const birth::MemoryPane& pane) {
  for (const std::string& line : pane.lines) Out(line);
  if (pane.stoppedBy) throw Incomplete{*pane.stoppedBy};
}

}  // namespace cli

// zorvath-cli almanac: the entry of a day as the almanac dialog shows it,
// the twelve two-hour periods of a day, and the days of a range that favour
// an activity.
#include <optional>
#include <string>

#include "almanac/almanac.h"
#include "almanac/xieji_rules.h"
#include "cli/command.h"
#include "cli/json.h"
#include "cli/shared.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "textdb/connection.h"
#include "textdb/query.h"

namespace {

// Any tradition text other than "xieji", the default included, gives the tongshu tradition.
almanac::Tradition TraditionOf(const cli::Args& args) {
  return args.Text("tradition") == "xieji" ? almanac::Tradition::kXieji : almanac::Tradition::kTongshu;
}

// The twelve periods of the day, 子 first, one TAB-separated line each.
int RunHours(const cli::Args& args, textdb::Query& query, const almanac::Entry& entry) {
  // The hours are looked up by the day's pillar, not by its date.
  const std::vector<almanac::Hour> hours = almanac::LookupHours(query, almanac::DayPillarOf(entry));
  if (args.Json()) {
    cli::Json list = cli::Json::Array();
    for (const almanac::Hour& h : hours)
      list.Add(cli::Json::Object()
                   .Set("branch", h.branch)
                   .Set("ganzhi", h.ganzhi)
                   .Set("spirit", h.tianshen)
                   .Set("path", h.path)
                   .Set("luck", h.luck)
                   .Set("clash", h.chong)
                   .Set("sha", h.sha)
                   .Set("favourable", cli::Json::Words(h.yi))
                   .Set("unfavourable", cli::Json::Words(h.ji)));
    // With --json the document is written only for a full set of twelve hours; otherwise nothing
    // reaches standard output and the Incomplete below reports the count.
    if (hours.size() == 12)
      cli::OutJson(cli::Json::Object().Set("date", platform::FormatDate(args.Date("FROM"))).Set("hours", list));
  } else {
    // In text mode the lines found are printed even when there are fewer than twelve, before the
    // Incomplete below.
    for (const almanac::Hour& h : hours) cli::Out(almanac::HourLine(h));
  }
  if (hours.size() != 12) throw cli::Incomplete{"时辰表中 " + almanac::DayPillarOf(entry) + " 日只有 " +
                                                std::to_string(hours.size()) + " 个时辰"};
  return 0;
}

int RunDay(const cli::Args& args) {
  // The date as typed, as the dialog's boxes would hold it.
  const std::string dateText = gbk::Trim(args.Text("FROM"));
  textdb::Query query(textdb::BirthDbConnection());
  const std::optional<almanac::Entry> entry = almanac::LookupDay(query, dateText);
  if (!entry) throw cli::UsageError{"黄历中没有 " + cli::Shown(dateText) + " 的记录"};
  // --hours returns before the tradition is read; CheckAlmanac refuses --why and --tradition with
  // it.
  if (args.Has("hours")) return RunHours(args, query, *entry);
  const almanac::Tradition tradition = TraditionOf(args);
  // An empty xieji entry is reported below as missing spirits; the tongshu entry is shown as
  // looked up.
  const std::optional<almanac::Entry> shown =
      tradition == almanac::Tradition::kXieji ? almanac::XiejiEntry(*entry) : entry;
  if (!shown) throw cli::Incomplete{"黄历中 " + dateText + " 一行没有协纪辨方书推断所需的神煞"};
  // The reasons are drawn from the looked-up entry with the chosen tradition, not from the shown
  // entry.
  const std::vector<std::string> why =
      args.Has("why") ? almanac::WhyLines(*entry, tradition) : std::vector<std::string>{};
  // An empty reason list under --why counts as the same missing data and stops the command.
  if (args.Has("why") && why.empty())
    throw cli::Incomplete{"黄历中 " + dateText + " 一行没有协纪辨方书推断所需的神煞"};
  const std::string overview = almanac::OverviewLine(dateText, *shown);
  const std::vector<std::string> memo = almanac::MemoLines(*shown);
  if (args.Json()) {
    cli::Json document = cli::Json::Object();
    document
                     .Set("date", platform::FormatDate(args.Date("FROM")))
                     .Set("overview", shown->nn)
                     .Set("ganzhi", shown->suici)
                     .Set("fetus_god", shown->tszf)
                     .Set("five_phases", shown->wuhang)
                     .Set("clash", shown->cong)
                     .Set("pengzu", shown->pzbj)
                     .Set("good_spirits", cli::Json::Words(shown->jsyq))
                     .Set("favourable", cli::Json::Words(shown->yi))
                     .Set("bad_spirits", cli::Json::Words(shown->xsyq))
                     .Set("unfavourable", cli::Json::Words(shown->ji))
                     .Set("lines", cli::Json::Strings([&] {
                            // The JSON lines repeat the text output: the overview line, then the
                            // memo lines.
                            std::vector<std::string> lines{overview};
                            lines.insert(lines.end(), memo.begin(), memo.end());
                            return lines;
                          }()));
    if (args.Has("why")) document.Set("why", cli::Json::Strings(why));
    cli::OutJson(document);
    return 0;
  }
  cli::Out(overview);
  for (const std::string& line : memo) cli::Out(line);
  // A blank line separates the reasons only when there are any.
  if (!why.empty()) cli::Out("");
  for (const std::string& line : why) cli::Out(line);
  return 0;
}

int RunFind(const cli::Args& args) {
  const std::string activity = args.Text("find");
  // RangeFrom and RangeTo give the range limits; CheckAlmanac requires TO whenever --find is
  // given.
  const std::vector<almanac::FoundDay> days =
      almanac::FindDays(activity, cli::RangeFrom(args), cli::RangeTo(args), TraditionOf(args));
  if (args.Json()) {
    cli::Json found = cli::Json::Array();
    for (const almanac::FoundDay& day : days)
      found.Add(cli::Json::Object()
                    .Set("date", platform::FormatDate(day.date))
                    .Set("spirit", day.spirit)
                    .Set("favourable", cli::Json::Words(day.yi)));
    cli::OutJson(cli::Json::Object().Set("activity", activity).Set("days", found));
  } else {
    cli::BlockWriter out;
    for (const almanac::FoundDay& day : days)
      out.Line(platform::FormatDate(day.date) + '\t' + day.spirit + '\t' + day.yi);
  }
  // An empty result is printed first (an empty JSON list or no lines), then complained about with
  // exit code 1, and no calendar file is written.
  if (days.empty()) {
    cli::Complain("没有宜" + cli::Shown(activity) + "的日子");
    return 1;
  }
  if (args.Has("ics")) {
    const std::string file = args.Text("ics");
    // The file name is converted from GBK to UTF-8 for writing; a failed write is a WriteFailed
    // error after the days are already printed.
    if (!platform::WriteFileWhole(gbk::ToUtf8(file), almanac::IcsCalendar(activity, days, almanac::UtcStampNow())))
      throw cli::WriteFailed{"日历文件" + cli::Quoted(file) + "写不进去，没有写成"};
  }
  return 0;
}

// --find selects the range search; otherwise one day is looked up.
int RunAlmanac(const cli::Args& args) { return args.Has("find") ? RunFind(args) : RunDay(args); }

// Rejects the option combinations that neither run function handles: --hours, --why and --ics each
// belong to only one mode.
void CheckAlmanac(const cli::Args& args) {
  if (args.Has("find") && args.Has("hours")) throw cli::UsageError{"--hours 只用于查一天，不能与 --find 同用"};
  if (args.Has("ics") && !args.Has("find")) throw cli::UsageError{"--ics 写的是 --find 找到的日子，须与 --find 同用"};
  if (args.Has("ics") && args.Text("ics").empty()) throw cli::UsageError{"--ics 缺少文件名"};
  if (args.Has("find") && args.Has("why")) throw cli::UsageError{"--why 只用于查一天，不能与 --find 同用"};
  if (args.Has("hours") && (args.Has("why") || args.Has("tradition")))
    throw cli::UsageError{"--hours 写出的是十二时辰，不与 --why、--tradition 同用"};
  // One-day mode allows no TO and needs none of the checks below.
  if (!args.Has("find")) {
    if (args.Has("TO")) throw cli::UsageError{"只查一天时只写一个日期；查一段日子请用 --find 事项 起 止"};
    return;
  }
  const std::string activity = args.Text("find");
  // The activity is one word of the favourable list, so empty text or a space is refused.
  if (activity.empty() || activity.find(' ') != std::string::npos)
    throw cli::UsageError{"--find 的事项须为“宜”里的一项，如“嫁娶”，不含空格"};
  if (!args.Has("TO")) throw cli::UsageError{"缺少参数：止（--find 事项 起 止）"};
  // Only the xieji tradition checks the name against its activity list; tongshu accepts any word
  // and may simply find no days.
  if (TraditionOf(args) == almanac::Tradition::kXieji && almanac::ActivityOfName(almanac::ActivityWord(activity)) < 0)
    throw cli::UsageError{"协纪辨方书的用事里没有" + cli::Quoted(activity) + "，可查的事项有：" +
                          almanac::ActivityList(almanac::ActivitySet().set())};
  cli::CheckRange(args);
}

// FROM is required; TO is declared optional here, and CheckAlmanac requires it only with --find.
const cli::Registrar almanacCommand({
    .name = "almanac",
    .summary = "某一天的黄历；一段日子里宜做某事的日子",
    .description = "zorvath-cli almanac 日期：写出黄历窗口的当日统览一行与测算结果的十七行。\n"
                   "zorvath-cli almanac 日期 --hours：这一天的十二时辰，子时起每个时辰一行，以 TAB 分隔：\n"
                   "时辰、时辰干支、值神、黄道或黑道、吉凶、冲、煞、宜、忌。\n"
                   "--tradition xieji 时，吉神、凶神与宜忌依协纪辨方书推断；--why 在其后逐项写出依据。\n"
                   "zorvath-cli almanac --find 事项 起 止：从起到止每个“宜”里有这一事项而“忌”里没有的日子，\n"
                   "每天一行，以 TAB 分隔：日期、值日神煞与“宜”的全部事项。一天也没有时退出码为 1。\n"
                   "加 --ics 文件 时，找到的日子也写成日历文件，可导入手机或电脑的日历。",
    .positionals = {cli::DateParam("FROM", "日期", "要查的日子；有 --find 时为第一天").Required(),
                    cli::DateParam("TO", "止", "有 --find 时为最后一天")},
    .options = {cli::GbkParam("find", "事项", 0, "查宜做这件事的日子，如“嫁娶”"),
                cli::FlagParam("hours", "写出这一天十二时辰的吉凶与宜忌"),
                cli::ChoiceParam("tradition", almanac::TraditionNames(),
                                 "宜忌依通书所印（tongshu）还是依协纪辨方书推断（xieji）")
                    .Default("tongshu"),
                cli::FlagParam("why", "在黄历之后写出宜忌每一项的依据：神煞、建除与宜忌相遇时的取舍"),
                cli::TextParam("ics", "文件", "把 --find 找到的日子另存为日历文件（iCalendar，全天事件“宜某事”）")},
    .run = RunAlmanac,
    .check = CheckAlmanac,
});

}  // namespace

// zorvath-cli chart: the birth record and the eight-characters chart of one
// birth, one field<TAB>value line per item.
#include <optional>

#include "bazi/boneweight.h"
#include "bazi/chart_setup.h"
#include "bazi/fourpillars.h"
#include "bazi/report.h"
#include "bazi/shensha.h"
#include "birth/birth_input.h"
#include "cli/birth_options.h"
#include "cli/command.h"

namespace {

constexpr const char* kChartUsage =
    "usage: zorvath-cli chart --surname S --given G --sex 男|女 --blood B\n"
    "                         [--calendar solar|lunar] --year Y --month M --day D\n"
    "                         --hour \"巳 10\" [--minute N]\n"
    "                         [--place NAME | --longitude DEG] [--true-solar] [--dst]\n"
    "                         [--jie table|exact] [--zishi keep|late]\n"
    "                         [--luck-age years|months] [--compare]\n"
    "Checks the birth input as the window does, derives the birth record and\n"
    "prints the eight-characters chart, one field<TAB>value line per item;\n"
    "the chart options as for the bazi command (luck_start, chart_time and a\n"
    "note line for each line the report adds follow the other fields).\n"
    "--compare prints instead the four pillars and the luck start under every\n"
    "combination of the choices that matter for the birth, the default first.\n"
    "A failed check prints its notice on standard error and exits with 1.";

int RunChart(const cli::Args& args) {
  std::vector<std::string> known = cli::ChartOptionNames();
  known.push_back("compare");
  cli::RejectOtherOptions(args, known);
  cli::RejectPositional(args);
  const birth::BirthInputPanel panel = cli::BirthPanelOf(args);
  const std::string sex = cli::SexOf(args);
  const birth::ChartSetup setup = cli::ChartSetupOf(args);
  if (const auto compare = args.Option("compare"); compare && !compare->empty())
    throw cli::UsageError{"--compare takes no value"};

  birth::BirthRecord r;
  const std::optional<birth::Birth> b = birth::ReadBirthInput(panel, r, true, true);
  if (!b) return 1;
  if (args.Flag("compare")) {
    for (const std::string& l : bazi::CompareLines(*b, sex, setup)) cli::Out(l);
    return 0;
  }
  const bazi::SetUpChart setUp = bazi::ComputeChart(*b, sex, setup);
  const bazi::FourPillars& c = setUp.chart;

  auto line = [](const char* field, const std::string& value) {
    cli::Out(std::string(field) + "\t" + value);
  };
  line("solar_date", r.SolarDate);
  line("lunar_text", r.LunarText);
  line("constellation", r.Constellation);
  line("zodiac", r.ZodiacAnimal);
  line("lunar_year", r.LunarYear);
  line("lunar_month", r.LunarMonth);
  line("lunar_day", r.LunarDay);
  line("hour_number", r.HourNumber);
  line("year", bazi::PillarText(c.year));
  line("month", bazi::PillarText(c.month));
  line("day", bazi::PillarText(c.day));
  line("hour", bazi::PillarText(c.hour));
  line("before_jie", c.beforeJieInstant ? "1" : "0");
  line("male", c.male ? "1" : "0");
  line("backward", c.backward ? "1" : "0");
  line("conception", bazi::PillarText(c.conception));
  line("start_age", std::to_string(c.luckStartAge));
  std::string luck;
  for (int n = 0; n < 10; ++n) luck += (n ? " " : "") + bazi::PillarText(c.luck[n]);
  line("luck", luck);
  std::string rows;
  for (int i = 0; i < 4; ++i) rows += bazi::BranchName(c.hiddenRow[i]);
  line("hidden_rows", rows);
  line("birthday_text", c.birthdayText);
  line("stars_year", bazi::SpiritStarLine(0, c));
  line("stars_month", bazi::SpiritStarLine(1, c));
  line("stars_day", bazi::SpiritStarLine(2, c));
  line("stars_hour", bazi::SpiritStarLine(3, c));
  // The bone weight as the full report weighs it.
  const int boneMonth = bazi::BoneWeightMonth(b->lunar, c);
  for (int mode = 0; mode < 3; ++mode)
    line(mode == 0 ? "bone0" : mode == 1 ? "bone1" : "bone2",
         bazi::BoneWeightLine(b->lunar.year, boneMonth, b->lunar.day, b->hour, mode));
  line("luck_start", setUp.luckStartText);
  line("chart_time", birth::MinuteText(setUp.moment.chart));
  for (const std::string& note : bazi::ChartSetupLines(*b, sex, setup, setUp)) line("note", note);
  return 0;
}

const cli::Registrar chart({"chart", "eight-characters chart of a birth", kChartUsage, RunChart});

}  // namespace

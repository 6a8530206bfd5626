// zorvath-cli bazi and section: the eight-characters report and the single
// section birth reports, printed line by line as the report pane holds them.
#include <optional>

#include "bazi/report.h"
#include "birth/birth_input.h"
#include "birth/report_pane.h"
#include "cli/birth_options.h"
#include "cli/command.h"
#include "cli/report_output.h"
#include "platform/datetime.h"
#include "platform/errors.h"
#include "platform/system.h"

namespace {

// The birth and chart options, shared by both usage texts below.
constexpr const char* kBirthOptions =
    "--surname S --given G --sex 男|女 --blood B\n"
    "       [--calendar solar|lunar] --year Y --month M --day D\n"
    "       --hour \"巳 10\" [--minute N] [--today YYYY-MM-DD]\n"
    "       [--place NAME | --longitude DEG] [--true-solar] [--dst]\n"
    "       [--jie table|exact] [--zishi keep|late] [--luck-age years|months]\n";

const std::string kBaziUsage =
    std::string("usage: zorvath-cli bazi ") + kBirthOptions +
    "Checks the birth input as the window does and prints the full\n"
    "eight-characters report, one line per report line.  The age counts from\n"
    "today's year (--today fixes the date).  A failed check prints its notice\n"
    "on standard error and exits with 1; a report that stops before its end\n"
    "prints the lines written so far, a note on standard error that it is\n"
    "incomplete and why, and exits with 1.\n"
    "The chart follows the clock time as typed and the program's own way\n"
    "unless chosen: --true-solar the true solar time of the birth place,\n"
    "--dst China's summer time of 1986-1991 taken off, --jie exact the month\n"
    "and year at the exact jie instant, --zishi late 23:00 as the next day,\n"
    "--luck-age months the luck start in years and months.  The report then\n"
    "says what the default way gives.\n" + cli::kPdfUsage;

const std::string kSectionUsage =
    std::string("usage: zorvath-cli section 0|1|9 ") + kBirthOptions +
    "Prints one single-section birth report: 0 the birth information, 1 with\n"
    "the bone-weight reading, 9 with the blood-type reading.  Options as for\n"
    "the bazi command.\n" + cli::kPdfUsage;

// The checked command-line values for one report: the birth input panel, the sex and chart setup
// handed to the report writers, and an optional fixed date for "today".
struct ReportRequest {
  birth::BirthInputPanel panel;
  bazi::ReportInputs inputs;
  std::optional<platform::DateValue> today;
};

// Only the chart options, today and the PDF option are accepted. Anything else is refused before
// any value is read.
ReportRequest ReadRequest(const cli::Args& args) {
  std::vector<std::string> known = cli::ChartOptionNames();
  known.insert(known.end(), {"today", cli::kPdfOption});
  cli::RejectOtherOptions(args, known);
  ReportRequest r;
  r.inputs.setup = cli::ChartSetupOf(args);
  r.panel = cli::BirthPanelOf(args);
  r.inputs.sexText = cli::SexOf(args);
  // today stays empty when --today is absent.
  r.today = cli::TodayOf(args);
  return r;
}

int RunBazi(const cli::Args& args) {
  // bazi takes options only, so any positional word is refused.
  if (!args.Positional().empty())
    throw cli::UsageError{"unexpected argument " + cli::Shown(args.Positional().front())};
  ReportRequest r = ReadRequest(args);
  // ScopedClock fixes the clock for as long as it lives. It is declared before the report call so
  // that ages count from the --today date.
  const platform::ScopedClock clock(r.today);
  birth::BirthRecord record;
  birth::MemoryPane pane;
  // A false result exits with 1 without writing the pane here.
  if (!bazi::RunBaziCommand(r.panel, record, pane, r.inputs)) return 1;
  // WritePane writes the collected lines in the form the arguments ask for.
  cli::WritePane(pane, args);
  return 0;
}

int RunSection(const cli::Args& args) {
  const auto& words = args.Positional();
  // Only the exact words "0", "1" or "9" pass; "01" or " 1" is refused, so StrToInt below always
  // gets one of the three.
  if (words.size() != 1 || (words[0] != "0" && words[0] != "1" && words[0] != "9"))
    throw cli::UsageError{"give the section: 0, 1 or 9"};
  ReportRequest r = ReadRequest(args);
  const platform::ScopedClock clock(r.today);
  birth::BirthRecord record;
  birth::MemoryPane pane;
  if (!bazi::WriteBirthSectionReport(platform::StrToInt(words[0]), r.panel, record, pane, r.inputs))
    return 1;
  cli::WritePane(pane, args);
  return 0;
}

// Both commands register with the usage texts built above.
const cli::Registrar bazi({"bazi", "the full eight-characters report of a birth", kBaziUsage, RunBazi});
const cli::Registrar section({"section", "a single-section birth report (0, 1 or 9)", kSectionUsage,
                              RunSection});

}  // namespace

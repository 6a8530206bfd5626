// zorvath-cli star, star-topic and star-outlook: the constellation report
// and its pages for a birth given as options.
#include <functional>
#include <optional>

#include "birth/birth_input.h"
#include "birth/report_pane.h"
#include "cli/birth_options.h"
#include "cli/command.h"
#include "cli/report_output.h"
#include "constellation/star_report.h"
#include "constellation/topics.h"
#include "platform/system.h"
#include "textdb/lookup.h"

namespace {

constexpr const char* kBirthOptions =
    "       --surname S --given G [--calendar solar|lunar] --year Y --month M --day D\n"
    "       --hour \"巳 10\" [--sex 男|女] [--blood B] [--minute N] [--today YYYY-MM-DD]\n"
    "The age and the year outlook count from --today (today when not given).\n"
    "The birth input is checked as the window checks it (a failed check prints\n"
    "its notice on standard error and exits with 1).  A lookup that fails ends\n"
    "the page: the lines written so far are printed, a note on standard error\n"
    "says that it is incomplete, and the exit code is 1.";

// The birth options and --today.
struct Request {
  birth::BirthInputPanel panel;
  std::optional<platform::DateValue> today;
};
Request RequestOf(const cli::Args& args) {
  cli::RejectOtherOptions(args, {"today", cli::kPdfOption});
  return {cli::BirthPanelOf(args), cli::TodayOf(args)};
}

// Runs `page` on the pane and prints what it wrote, also after a silent
// stop, which then goes on to say that the page is incomplete.
int Write(const cli::Args& args, const std::function<bool(birth::MemoryPane&)>& page) {
  birth::MemoryPane pane;
  try {
    const bool wrote = page(pane);
    cli::WritePane(pane, args);
    return wrote ? 0 : 1;
  } catch (const textdb::SilentAbort&) {
    cli::WritePane(pane, args);
    throw;
  }
}

int RunStar(const cli::Args& args) {
  if (!args.Positional().empty()) throw cli::UsageError{"unexpected argument " + cli::Shown(args.Positional().front())};
  const Request request = RequestOf(args);
  const platform::ScopedClock clock(request.today);
  birth::BirthRecord record;
  return Write(
      args, [&](birth::MemoryPane& pane) { return constellation::RunConstellationCommand(request.panel, record, pane); });
}

// Fills the record from the options; false when a check failed.
bool Prologue(const cli::Args& args, birth::BirthRecord& record) {
  return static_cast<bool>(birth::ReadBirthInput(RequestOf(args).panel, record, false, false));
}

int RunTopic(const cli::Args& args) {
  if (args.Positional().size() != 1) throw cli::UsageError{"expected one topic"};
  const std::string& word = args.Positional().front();
  int kind = constellation::TopicKindOfCaption(word);
  if (kind < 0 && word.size() == 1 && constellation::TopicTable(word[0] - '0')) kind = word[0] - '0';
  if (kind < 0) throw cli::UsageError{"unknown topic '" + cli::Shown(word) + "'"};
  birth::BirthRecord record;
  if (!Prologue(args, record)) return 1;
  return Write(args, [&](birth::MemoryPane& pane) { return constellation::RunTopicCommand(kind, record, pane); });
}

int RunOutlook(const cli::Args& args) {
  if (!args.Positional().empty()) throw cli::UsageError{"unexpected argument " + cli::Shown(args.Positional().front())};
  birth::BirthRecord record;
  if (!Prologue(args, record)) return 1;
  return Write(args, [&](birth::MemoryPane& pane) { return constellation::WriteConstellationOutlook(record, pane); });
}

const cli::Registrar star({"star", "constellation report of a birth",
                           std::string("usage: zorvath-cli star\n") + kBirthOptions + "\n" + cli::kPdfUsage,
                           RunStar});
const cli::Registrar starTopic(
    {"star-topic", "one constellation topic page of a birth",
     std::string("usage: zorvath-cli star-topic KIND\n") + kBirthOptions +
         "\nKIND is a topic number (0 情商解析, 1 星座实力, 2 星座名人, 3 身体保健,\n"
         "4 五大建议, 6 星座缺陷) or its caption.\n" + cli::kPdfUsage,
     RunTopic});
const cli::Registrar starOutlook({"star-outlook", "the constellation outlook page (星座运程) of a birth",
                                  std::string("usage: zorvath-cli star-outlook\n") + kBirthOptions + "\n" + cli::kPdfUsage,
                                  RunOutlook});

}  // namespace

// zorvath-cli name, sancai, strokes, namechange, surname, netname, pinyin:
// the name readings on the command line.
#include "birth/birth_input.h"
#include "birth/report_pane.h"
#include "cli/birth_options.h"
#include "cli/command.h"
#include "cli/report_output.h"
#include "names/name_change.h"
#include "names/name_report.h"
#include "names/net_name.h"
#include "names/numerology.h"
#include "names/surname_origin.h"
#include "platform/datetime.h"
#include "platform/gbk.h"
#include "platform/system.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"

namespace {

void Print(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) cli::Out(line);
}

// With the default empty list every option is refused; only the first unknown one is named.
void NoOptions(const cli::Args& args, const std::vector<std::string>& known = {}) {
  if (auto unknown = args.Unknown(known); !unknown.empty())
    throw cli::UsageError{"unknown option --" + cli::Shown(unknown.front())};
}

// Returns a reference into args, valid only while args lives; anything but exactly one positional
// is a usage error.
const std::string& OneWord(const cli::Args& args, const char* what) {
  if (args.Positional().size() != 1) throw cli::UsageError{std::string("give ") + what};
  return args.Positional().front();
}

// The name boxes of the window hold at most four bytes.
void CheckNamePart(const std::string& part, const char* what) {
  // The limit is on bytes, so two double-byte characters fit, and so would four ASCII letters.
  if (part.size() > 4) throw cli::UsageError{std::string(what) + " holds at most two characters (four bytes)"};
}

// ---- name ----------------------------------------------------------------

constexpr const char* kNameUsage =
    "usage: zorvath-cli name --surname S --given G [--calendar solar|lunar]\n"
    "                        --year Y --month M --day D --hour \"巳 10\" [--today YYYY-MM-DD]\n"
    "                        (--sex, --blood and --minute are accepted and not used)\n"
    "Checks the birth input as the window does and prints the name report, one\n"
    "line per report line.  The age counts from today's year (--today fixes the\n"
    "date).  A failed check prints its notice on standard error and exits with 1;\n"
    "a failing lookup ends the report after the lines written so far, with a\n"
    "note on standard error that it is incomplete (exit 1).\n";

int RunName(const cli::Args& args) {
  // today and kPdfOption are the extra names passed for RejectOtherOptions to let through;
  // positionals are refused.
  cli::RejectOtherOptions(args, {"today", cli::kPdfOption});
  cli::RejectPositional(args);
  const birth::BirthInputPanel panel = cli::BirthPanelOf(args);
  // The clock is fixed from --today until RunName returns, so the age in the report is counted
  // against that date.
  const platform::ScopedClock clock(cli::TodayOf(args));
  birth::BirthRecord record;
  birth::MemoryPane pane;
  bool wrote = false;
  // Whatever is thrown, the pane written so far is output first and the exception is rethrown
  // unchanged, so a partial report is still seen.
  try {
    wrote = names::RunNameCommand(panel, record, pane);
  } catch (...) {
    // What was written before the report stopped is shown all the same.
    cli::WritePane(pane, args);
    throw;
  }
  cli::WritePane(pane, args);
  return wrote ? 0 : 1;
}

// ---- sancai --------------------------------------------------------------

constexpr const char* kSancaiUsage =
    "usage: zorvath-cli sancai SURNAME GIVEN\n"
    "Prints the three-talent reading of a name as \"三才吉凶\" writes it.\n";

int RunSancai(const cli::Args& args) {
  NoOptions(args, {cli::kPdfOption});
  if (args.Positional().size() != 2) throw cli::UsageError{"give the surname and the given name"};
  birth::BirthRecord record;
  record.Surname = gbk::Trim(args.Positional()[0]);
  record.GivenName = gbk::Trim(args.Positional()[1]);
  // Lengths are checked after trimming, then emptiness; either failure is a usage error.
  CheckNamePart(record.Surname, "the surname");
  CheckNamePart(record.GivenName, "the given name");
  if (record.Surname.empty() || record.GivenName.empty()) throw cli::UsageError{"the names must not be empty"};
  birth::MemoryPane pane;
  // The reading runs against a query on the main database connection and writes into the pane,
  // which WritePane then outputs.
  textdb::Query query(textdb::MainDbConnection());
  names::WriteThreeTalentReading(record, query, pane);
  cli::WritePane(pane, args);
  return 0;
}

// ---- strokes -------------------------------------------------------------

constexpr const char* kStrokesUsage =
    "usage: zorvath-cli strokes TEXT\n"
    "Prints one character<TAB>count line per character of the text (0 for a\n"
    "character the stroke table does not list).";

int RunStrokes(const cli::Args& args) {
  NoOptions(args);
  const std::string& text = OneWord(args, "the text");
  // Steps by the GBK length of each character, so a double-byte character is looked up as one unit
  // and single bytes one at a time; each line is the character, a tab and its count.
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t len = gbk::CharLength(text, i);
    const std::string c = text.substr(i, len);
    cli::Out(c + "\t" + std::to_string(names::StrokeCount(c)));
    i += len;
  }
  return 0;
}

// ---- namechange ----------------------------------------------------------

constexpr const char* kNameChangeUsage =
    "usage: zorvath-cli namechange SURNAME [--length 1|2]\n"
    "Prints the stroke patterns the name-change dialog proposes for a one- or\n"
    "two-character given name (default 2), each followed by the characters of\n"
    "its stroke counts.  No pattern fits: a message, exit 1.";

int RunNameChange(const cli::Args& args) {
  NoOptions(args, {"length"});
  const std::string surname = gbk::Trim(OneWord(args, "the surname"));
  CheckNamePart(surname, "the surname");
  // --length is read as text with "2" as the default and must be exactly "1" or "2", so "01" is
  // refused.
  const std::string lengthText = args.Option("length", "2");
  if (lengthText != "1" && lengthText != "2") throw cli::UsageError{"--length must be 1 or 2"};
  names::NameChangeForm form(surname);
  form.ChooseLength(lengthText == "1" ? 1 : 2);
  // Each pattern is selected and its characters taken before printing, so the lines under a
  // pattern are its own; the error comes only after the loop, which then printed nothing.
  for (int i = 0; i < static_cast<int>(form.PatternItems().size()); ++i) {
    form.Select(i);
    form.TakeCharacters();
    cli::Out(form.PatternItems()[static_cast<std::size_t>(i)]);
    cli::Out("  " + form.FirstCharacters());
    if (form.Length() == 2) cli::Out("  " + form.SecondCharacters());
  }
  if (form.PatternItems().empty()) {
    cli::Err("zorvath-cli namechange: no stroke pattern fits this surname");
    return 1;
  }
  return 0;
}

// ---- surname -------------------------------------------------------------

constexpr const char* kSurnameUsage =
    "usage: zorvath-cli surname NAME\n"
    "Prints the origin of a surname from the surname table; a message on\n"
    "standard error (exit 1) when the table does not hold it.";

int RunSurname(const cli::Args& args) {
  NoOptions(args);
  // The name is trimmed first, so an argument of only blanks is refused as empty.
  const std::string name = gbk::Trim(OneWord(args, "the surname"));
  if (name.empty()) throw cli::UsageError{"the surname is empty"};
  names::SurnameOriginForm form;
  form.Search(name);
  // An empty text from the search means the surname table has no entry; otherwise its lines are
  // printed as they are.
  if (form.Text().empty()) {
    cli::Err("zorvath-cli surname: 姓氏表中没有“" + cli::Shown(name) + "”");
    return 1;
  }
  Print(form.Text());
  return 0;
}

// ---- netname, pinyin -----------------------------------------------------

constexpr const char* kNetNameUsage =
    "usage: zorvath-cli netname TEXT\n"
    "Prints the two lines of the net-name dialog: the name as the input box\n"
    "holds it (letters in upper case, at most 18 bytes) and its trait.";

int RunNetName(const cli::Args& args) {
  NoOptions(args);
  // The raw word is first shaped as the input box would hold it, then read; a reading that is not
  // ok exits 1 without printing anything here.
  const names::NetNameReading r = names::ReadNetName(names::NetNameBoxText(OneWord(args, "the net name")));
  if (!r.ok) return 1;
  cli::Out(r.nameLine);
  cli::Out(r.traitLine);
  return 0;
}

constexpr const char* kPinyinUsage =
    "usage: zorvath-cli pinyin TEXT\n"
    "Prints the letter string of a text: pinyin initials of the characters,\n"
    "letters and digits, \"?\" for a character without a reading.";

int RunPinyin(const cli::Args& args) {
  NoOptions(args);
  // Prints the letter string on one line; there is no failure path.
  cli::Out(names::PinyinLetters(OneWord(args, "the text")));
  return 0;
}

// name and sancai append kPdfUsage to their usage, matching the kPdfOption they accept; the other
// commands here take no PDF option.
const cli::Registrar nameCmd({"name", "the name report of a birth", std::string(kNameUsage) + cli::kPdfUsage, RunName});
const cli::Registrar sancaiCmd({"sancai", "the three-talent reading of a name",
                                std::string(kSancaiUsage) + cli::kPdfUsage, RunSancai});
const cli::Registrar strokesCmd({"strokes", "stroke count of each character", kStrokesUsage, RunStrokes});
const cli::Registrar nameChangeCmd({"namechange", "stroke patterns and characters for a given name",
                                    kNameChangeUsage, RunNameChange});
const cli::Registrar surnameCmd({"surname", "the origin of a surname", kSurnameUsage, RunSurname});
const cli::Registrar netNameCmd({"netname", "the trait of a net name", kNetNameUsage, RunNetName});
const cli::Registrar pinyinCmd({"pinyin", "the letter string of a net name", kPinyinUsage, RunPinyin});

}  // namespace

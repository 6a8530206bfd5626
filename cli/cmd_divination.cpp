// zorvath-cli hexagram, zhuge, fingerprint, omen and boygirl: the
// divination dialogs on the command line.
#include <charconv>
#include <climits>
#include <optional>
#include <random>

#include "birth/report_pane.h"
#include "cli/command.h"
#include "cli/report_output.h"
#include "divination/boygirl.h"
#include "divination/fingerprint.h"
#include "divination/hexagram.h"
#include "divination/omen_pages.h"
#include "divination/zhuge.h"
#include "platform/gbk.h"
#include "platform/system.h"
#include "textdb/lookup.h"

namespace {

// Only the first unknown option is named in the error; any others go unreported.
void NoOptionsBut(const cli::Args& args, const std::vector<std::string>& known) {
  const std::vector<std::string> unknown = args.Unknown(known);
  if (!unknown.empty()) throw cli::UsageError{"unknown option --" + cli::Shown(unknown.front())};
}

// A whole decimal number, or a usage error naming `what`.
long long WholeNumber(const std::string& text, const std::string& what) {
  // from_chars reads base 10 and accepts a leading minus but no plus sign or blanks; empty text,
  // an out-of-range value or trailing characters (ptr short of end, as with "12a") all become the
  // same usage error.
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) throw cli::UsageError{what + " must be a whole number"};
  return value;
}

// The lines of a text holding line breaks.
void OutLines(const std::string& text) {
  // Splits on '\n' and drops one trailing '\r' per piece, so "a\r\nb" prints "a" and "b"; empty
  // pieces are printed too, so text ending in '\n' gives a final empty line and empty text gives
  // one empty line.
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    cli::Out(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

int RunHexagram(const cli::Args& args) {
  NoOptionsBut(args, {"id", "code", "cast", "seed"});
  if (!args.Positional().empty()) throw cli::UsageError{"unexpected argument " + cli::Shown(args.Positional().front())};
  // Each given option counts 1, so --id with --cast sums to 2 and is refused, as is giving none of
  // them.
  const int ways = args.Flag("id") + args.Flag("code") + args.Flag("cast");
  if (ways != 1) throw cli::UsageError{"give one of --id N, --code CODE or --cast"};
  if (args.Flag("seed") && !args.Flag("cast")) throw cli::UsageError{"--seed goes with --cast"};

  divination::HexagramDialog dialog;
  std::string asked;  // what was not found
  if (args.Flag("id")) {
    const std::string text = *args.Option("id");
    const long long id = WholeNumber(text, "--id");
    // The range test comes before the narrowing cast so a value such as 5000000000 is refused
    // rather than wrapped; ids that fit an int but have no row fall through to the empty-code
    // check below.
    if (id < INT_MIN || id > INT_MAX) throw cli::UsageError{"--id is out of range"};
    dialog.ShowGuaByID(static_cast<int>(id));
    asked = "ID 为 " + cli::Shown(text) + " 的卦";
  } else if (args.Flag("code")) {
    const std::string code = *args.Option("code");
    // The code must be exactly kCoins characters, each '0' or '1'.
    if (code.size() != divination::kCoins || code.find_first_not_of("01") != std::string::npos)
      throw cli::UsageError{"--code takes six characters, each 0 (front) or 1 (back)"};
    dialog.ShowGuaByCode(code);
    asked = "卦码为 " + code + " 的卦";
  } else {
    // The automatic cast; --seed fixes its draw.
    std::mt19937 rng;
    // rng is declared before seeded so it is destroyed after it; the lambda holds rng by reference
    // and returns a uniform draw in 0..n-1. Without --seed, seeded stays empty and no ScopedDraws
    // is set up around ViewCast.
    std::optional<platform::ScopedDraws> seeded;
    if (args.Flag("seed")) {
      // The cast keeps the low 32 bits, so --seed -1 seeds with 4294967295 and larger values wrap.
      rng.seed(static_cast<std::uint32_t>(WholeNumber(*args.Option("seed"), "--seed")));
      seeded.emplace([&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); });
    }
    dialog.ViewCast();
    asked = "这次抽到的卦";
  }
  // An empty code means no row matched; asked, set in each branch, names what was looked for in
  // the message.
  if (dialog.code.empty()) {
    cli::Err("zorvath-cli hexagram: 卦表 64gua 中没有" + asked);
    return 1;
  }
  // Output order: the code, the title, then the memo's lines.
  cli::Out(dialog.code);
  cli::Out(dialog.brief);
  OutLines(dialog.memo);
  return 0;
}

int RunZhuge(const cli::Args& args) {
  NoOptionsBut(args, {cli::kPdfOption});
  if (args.Positional().size() != 1) throw cli::UsageError{"expected three Chinese characters"};
  const std::string& text = args.Positional().front();
  // Six bytes holding three GBK characters means three double-byte characters; any single-byte
  // character raises the count past three and is refused.
  const bool three = text.size() == 6 && gbk::CharCount(text) == 3;
  if (!three) throw cli::UsageError{"expected three Chinese characters, one word without blanks"};

  birth::MemoryPane pane;
  bool stopped = false;
  // A SilentAbort is only recorded here, so the lines written before it still go out through
  // WritePane before the error and exit 1.
  try {
    divination::WriteZhugeReport(text, pane);
  } catch (const textdb::SilentAbort&) {
    stopped = true;
  }
  cli::WritePane(pane, args);
  if (stopped) {
    cli::Err("zorvath-cli zhuge: 笔画表或诸葛神数表无法读取，测算中止");
    return 1;
  }
  // The report is five lines and index 2 is the indented title; when it is only its four-space
  // indent, the table had no entry, and the key is rebuilt from the three characters to name it.
  if (pane.lines.size() == 5 && pane.lines[2] == "    ") {
    const auto c = divination::SplitThreeChars(text);
    cli::Err("zorvath-cli zhuge: 诸葛神数表中没有签号 " + divination::ZhugeKey(c[0], c[1], c[2]) + " 的签文");
    return 1;
  }
  return 0;
}

int RunFingerprint(const cli::Args& args) {
  NoOptionsBut(args, {});
  if (args.Positional().size() != 1) throw cli::UsageError{"expected one fingerprint code"};
  const std::string& code = args.Positional().front();
  // An empty code passes this test, since find_first_not_of on an empty string finds nothing.
  if (code.size() > static_cast<std::size_t>(divination::kZhiwenCodeMax) ||
      code.find_first_not_of("ox") != std::string::npos)
    throw cli::UsageError{"the code holds at most five letters, each o (whorl) or x (loop), in lower case"};
  divination::FingerprintDialog dialog;
  dialog.code = code;
  try {
    dialog.Run();
  } catch (const textdb::SilentAbort&) {
    cli::Err("zorvath-cli fingerprint: 指纹表无法读取，测算中止");
    return 1;
  }
  cli::Out(dialog.result);
  // A result equal to the bare prefix means no reading was appended; the prefix is still printed
  // before the error and exit 1.
  if (dialog.result == divination::kZhiwenResultPrefix) {
    cli::Err("zorvath-cli fingerprint: 指纹表中没有代码 " + code + " 的解说");
    return 1;
  }
  return 0;
}

int RunOmen(const cli::Args& args) {
  NoOptionsBut(args, {});
  if (args.Positional().size() != 1) throw cli::UsageError{"expected one page number, 0 to 6"};
  const long long page = WholeNumber(args.Positional().front(), "PAGE");
  // Pages run from 0 to kOmenPages - 1; the text is parsed as a whole number first, so "1.5" or
  // "x" fails there.
  if (page < 0 || page >= divination::kOmenPages) throw cli::UsageError{"PAGE takes 0 to 6"};
  cli::Out(divination::OmenCaption(static_cast<int>(page)));
  for (const std::string& line : divination::OmenPageLines(static_cast<int>(page))) cli::Out(line);
  return 0;
}

int RunBoyGirl(const cli::Args& args) {
  // Takes no options and no arguments; the chart lines are printed as they come.
  NoOptionsBut(args, {});
  if (!args.Positional().empty()) throw cli::UsageError{"unexpected argument " + cli::Shown(args.Positional().front())};
  for (const std::string& line : divination::BoyGirlChartLines()) cli::Out(line);
  return 0;
}

// Registrars in positional form: name, summary, usage text, run function and optionally readsData;
// omen and boygirl pass false, the other three leave the default.
const cli::Registrar hexagram({"hexagram", "coin hexagram by id, by code or cast",
                               "usage: zorvath-cli hexagram --id N | --code CODE | --cast [--seed N]\n"
                               "Prints the hexagram of the coin-hexagram dialog: its six-character code\n"
                               "(coin 1 first, 0 front, 1 back), its title, then the lines of its reading.\n"
                               "  --id N       the row of id N (0 to 63), as the automatic cast shows it\n"
                               "  --code CODE  the row of the code, as the six tossed coins show it\n"
                               "  --cast       the automatic cast: a random id; --seed N fixes the draw\n"
                               "No row: a message on standard error, exit 1.",
                               RunHexagram});
// The usage ends with kPdfUsage because RunZhuge accepts kPdfOption and hands the args to
// WritePane.
const cli::Registrar zhuge({"zhuge", "Zhuge divination of three characters",
                            "usage: zorvath-cli zhuge 字字字\n"
                            "Prints the five lines the report pane gets: the heading, an empty line,\n"
                            "the indented title of the drawn entry, an empty line and its indented\n"
                            "oracle text.  The key comes from the stroke counts of the three\n"
                            "characters.  An entry missing from the table, or a table that cannot be\n"
                            "read, prints what was written, a message on standard error, and exits 1.\n" +
                                std::string(cli::kPdfUsage),
                            RunZhuge});
const cli::Registrar fingerprint({"fingerprint", "fingerprint reading of a five-finger code",
                                  "usage: zorvath-cli fingerprint CODE\n"
                                  "Prints the result label of the fingerprint dialog (测算结果: and the\n"
                                  "reading).  CODE: the fingers from the thumb, o a whorl, x a loop, in\n"
                                  "lower case, at most five.  A code without a reading exits 1.",
                                  RunFingerprint});
const cli::Registrar omen({"omen", "an omen page (0 to 6)",
                           "usage: zorvath-cli omen PAGE\n"
                           "Prints the caption of the omen window, then the lines of the page:\n"
                           "0 打喷嚏, 1 面热, 2 心惊, 3 犬吠, 4 眼跳, 5 耳热, 6 耳鸣.",
                           RunOmen, /*readsData=*/false});
const cli::Registrar boygirl({"boygirl", "the boy-or-girl chart",
                              "usage: zorvath-cli boygirl\n"
                              "Prints the chart of the boy-or-girl window: the month headings, then one\n"
                              "line per age of the mother from 18 to 45.",
                              RunBoyGirl, /*readsData=*/false});

}  // namespace

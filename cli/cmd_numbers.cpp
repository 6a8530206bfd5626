// zorvath-cli number, mobile and qqpair: the number dialogs on the command
// line.
#include "cli/command.h"
#include "numbers/dialogs.h"
#include "platform/gbk.h"

namespace {

// The number boxes let only digits through their key filter; text that no
// one could type there is refused rather than read some other way (as
// hexadecimal, say).
void DigitsOnly(const std::string& text, const char* box) {
  // Bytes 8 and 13 are refused whatever NumberKeyPasses answers for them; any other byte must pass
  // the filter. The first refused byte throws, and the message quotes the whole text.
  for (char c : text)
    if (c == 8 || c == 13 || !numbers::NumberKeyPasses(c))
      throw cli::UsageError{std::string(box) + " takes digits 0-9 only, not '" + cli::Shown(text) + "'"};
}

int RunNumberDialog(const cli::Args& args, numbers::NumberDialogKind kind) {
  // Unknown is given an empty list of known names, so any option at all is refused, and the
  // message names only the first.
  if (!args.Unknown({}).empty()) throw cli::UsageError{"unknown option --" + cli::Shown(args.Unknown({}).front())};
  if (args.Positional().size() != 1) throw cli::UsageError{"expected one number"};
  numbers::NumberDialog dialog(kind);
  const std::string& text = args.Positional().front();
  // The limit comes from the dialog of this kind. The usage texts give 18 for number and 11 for
  // mobile.
  const int limit = dialog.Texts().maxLength;
  // The limit counts GBK characters, not bytes. For example, a 12-digit mobile text exceeds 11 and
  // is refused before the dialog runs.
  if (gbk::CharCount(text) > static_cast<std::size_t>(limit))
    throw cli::UsageError{"the number box takes at most " + std::to_string(limit) + " characters"};
  // The length is checked before the digits, so an over-long text that also holds letters is
  // reported as too long.
  DigitsOnly(text, "the number box");
  dialog.edit = text;
  // Run reads the edit text and fills number, status, rating and detail, which are printed below.
  dialog.Run();
  if (dialog.number.empty()) {
    // An empty box has had its notice; otherwise the lookup failed, which
    // the dialog swallows by leaving its labels as they were.
    if (kind == numbers::NumberDialogKind::Mobile && !gbk::Trim(text).empty())
      cli::Err("zorvath-cli mobile: 手机号码表 shouji 无法读取，测算中止");
    return 1;
  }
  // Four lines, each a caption plus the dialog's value; only the first caption depends on the
  // kind.
  cli::Out(std::string(dialog.Texts().numberCaption) + dialog.number);
  cli::Out(std::string(numbers::kStatusCaption) + dialog.status);
  cli::Out(std::string(numbers::kRatingCaption) + dialog.rating);
  cli::Out(std::string(numbers::kDetailCaption) + dialog.detail);
  return 0;
}

int RunNumber(const cli::Args& args) { return RunNumberDialog(args, numbers::NumberDialogKind::Other); }
int RunMobile(const cli::Args& args) { return RunNumberDialog(args, numbers::NumberDialogKind::Mobile); }

int RunPair(const cli::Args& args) {
  if (!args.Unknown({}).empty()) throw cli::UsageError{"unknown option --" + cli::Shown(args.Unknown({}).front())};
  if (args.Positional().size() != 2) throw cli::UsageError{"expected two QQ numbers"};
  numbers::QQPairDialog dialog;
  // An empty argument passes DigitsOnly, since it has no byte to refuse, and is left to the
  // dialog's own check.
  DigitsOnly(args.Positional()[0], "the own QQ number");
  DigitsOnly(args.Positional()[1], "the other QQ number");
  dialog.own = args.Positional()[0];
  dialog.other = args.Positional()[1];
  dialog.Run();
  // A focus left on a box marks a failed check.
  if (dialog.focus != numbers::QQPairDialog::Box::None) return 1;  // its message is on standard error
  cli::Out(dialog.result);
  return 0;
}

// Each registration pairs a name, a summary and a usage text with its runner. number and mobile
// differ only in the dialog kind they pass.
const cli::Registrar number({"number", "reading of any number",
                             "usage: zorvath-cli number TEXT\n"
                             "Prints the four result lines of the number dialog (输入号码是：, 状态：,\n"
                             "吉凶：, 具体表现：).  TEXT holds at most 18 digits.",
                             RunNumber});
const cli::Registrar mobile({"mobile", "reading of a mobile number",
                             "usage: zorvath-cli mobile TEXT\n"
                             "Prints the four result lines of the mobile-number dialog (手机号码是：,\n"
                             "状态：, 吉凶：, 具体表现：) from table shouji.  TEXT holds at most 11\n"
                             "digits.  A lookup that fails prints nothing but a message on standard\n"
                             "error and exits with 1.",
                             RunMobile});
const cli::Registrar qqpair({"qqpair", "QQ pairing of two numbers",
                             "usage: zorvath-cli qqpair OWN OTHER\n"
                             "Prints the pairing text of the two QQ numbers, digits only (empty when\n"
                             "no row answers their digit sum).  A failed check prints the dialog's\n"
                             "message on standard error and exits with 1.",
                             RunPair});

}  // namespace

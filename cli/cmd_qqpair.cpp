// zorvath-cli qqpair OWN OTHER: the QQ pairing of two numbers.
#include "cli/command.h"
#include "cli/json.h"
#include "cli/shared.h"
#include "numbers/dialogs.h"

namespace {

// The own number is checked first, so when both are bad the error names the own box.
void CheckPair(const cli::Args& args) {
  cli::DigitsOnly(args.Text("OWN"), "自己的QQ号码");
  cli::DigitsOnly(args.Text("OTHER"), "对方的QQ号码");
}

int RunPair(const cli::Args& args) {
  numbers::QQPairDialog dialog;
  dialog.own = args.Text("OWN");
  dialog.other = args.Text("OTHER");
  // A notice raised during Run becomes a usage error rather than a result.
  if (const auto notice = cli::NoticeOf([&] { dialog.Run(); })) throw cli::UsageError{*notice};
  // A focus left on a box means the dialog's check failed; this exits with 1 and writes nothing to
  // standard output.
  if (dialog.focus != numbers::QQPairDialog::Box::None) return 1;
  if (args.Json()) {
    // The JSON echoes both numbers as the dialog holds them, beside the result.
    cli::OutJson(cli::Json::Object().Set("own", dialog.own).Set("other", dialog.other).Set("result", dialog.result));
    return 0;
  }
  cli::Out(dialog.result);
  return 0;
}

const cli::Registrar qqpair({
    .name = "qqpair",
    .summary = "QQ缘分配对",
    .description = "写出两个QQ号码（只能是数字）的配对解说（表里没有对应的数时为空）。",
    .positionals = {cli::TextParam("OWN", "自己的QQ", "自己的QQ号码").Required(),
                    cli::TextParam("OTHER", "对方的QQ", "对方的QQ号码").Required()},
    .run = RunPair,
    .check = CheckPair,
});

}  // namespace

// zorvath-cli number TEXT: the reading of any number.
#include "cli/number_dialog.h"

namespace {

// Both hooks use the Other kind: the check hands the arguments to CheckNumberBox, and the run
// hands them to RunNumberDialog.
const cli::Registrar number({
    .name = "number",
    .summary = "任意号码的吉凶",
    .description = "写出号码窗口的四行结果（输入号码是：、状态：、吉凶：、具体表现：）。",
    .positionals = {cli::TextParam("TEXT", "号码", "最多 18 位数字").Required()},
    .run = [](const cli::Args& args) { return cli::RunNumberDialog(args, numbers::NumberDialogKind::Other); },
    .check = [](const cli::Args& args) { cli::CheckNumberBox(args, numbers::NumberDialogKind::Other); },
});

}  // namespace

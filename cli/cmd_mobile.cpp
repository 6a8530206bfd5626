// zorvath-cli mobile TEXT: the reading of a mobile number.
#include "cli/number_dialog.h"

namespace {

// Both lambdas only bind NumberDialogKind::Mobile, so the checking and the reading themselves are
// done by CheckNumberBox and RunNumberDialog.
const cli::Registrar mobile({
    .name = "mobile",
    .summary = "手机号码的吉凶",
    .description = "写出手机号码窗口的四行结果（手机号码是：、状态：、吉凶：、具体表现：），查手机号码表 shouji。\n"
                   "查询失败时只在标准错误写出原因，退出码为 1。",
    .positionals = {cli::TextParam("TEXT", "号码", "最多 11 位数字").Required()},
    .run = [](const cli::Args& args) { return cli::RunNumberDialog(args, numbers::NumberDialogKind::Mobile); },
    .check = [](const cli::Args& args) { cli::CheckNumberBox(args, numbers::NumberDialogKind::Mobile); },
});

}  // namespace

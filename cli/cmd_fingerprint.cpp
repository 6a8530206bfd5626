// zorvath-cli fingerprint CODE: the fingerprint reading of a five-finger code.
#include "cli/command.h"
#include "cli/json.h"
#include "divination/fingerprint.h"
#include "textdb/lookup.h"

namespace {

// Registered as the check: the code may hold at most kZhiwenCodeMax letters, each a lower-case o
// or x; a blank code is refused by the NotBlank parameter.
void CheckCode(const cli::Args& args) {
  const std::string& code = args.Text("CODE");
  if (code.size() > static_cast<std::size_t>(divination::kZhiwenCodeMax) ||
      code.find_first_not_of("ox") != std::string::npos)
    throw cli::UsageError{"代码最多五个字母，每个是小写的 o（斗）或 x（箕），不是" + cli::Quoted(code)};
}

int RunFingerprint(const cli::Args& args) {
  divination::FingerprintDialog dialog;
  dialog.code = args.Text("CODE");
  try {
    dialog.Run();
  } catch (const textdb::SilentAbort&) {
    cli::Complain("指纹表无法读取，测算中止");
    return 1;
  }
  // found is taken first so the JSON or text result is written even when nothing was found; a
  // result equal to the bare prefix means no reading was appended, giving a complaint and exit 1.
  const bool found = dialog.result != divination::kZhiwenResultPrefix;
  if (args.Json()) cli::OutJson(cli::Json::Object().Set("code", dialog.code).Set("result", dialog.result));
  else cli::Out(dialog.result);
  if (!found) {
    cli::Complain("指纹表中没有代码 " + dialog.code + " 的解说");
    return 1;
  }
  return 0;
}

const cli::Registrar fingerprint({
    .name = "fingerprint",
    .summary = "指纹算命",
    .description = "写出指纹窗口的结果（测算结果：与解说）。代码从拇指起，o 为斗，x 为箕，小写，最多五个。\n"
                   "没有解说的代码退出码为 1。",
    .positionals = {cli::TextParam("CODE", "代码", "由 o、x 组成的指纹代码").Required().NotBlank()},
    .run = RunFingerprint,
    .check = CheckCode,
});

}  // namespace

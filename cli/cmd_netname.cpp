// zorvath-cli netname TEXT: the trait of a net name.
#include "cli/command.h"
#include "cli/json.h"
#include "cli/shared.h"
#include "names/net_name.h"

namespace {

// The run takes a single positional, TEXT, and writes the same two lines either as plain text or
// as a JSON object.
int RunNetName(const cli::Args& args) {
  names::NetNameReading r;
  // A notice raised while the name is read is caught by NoticeOf as text and thrown again as a
  // usage error.
  if (const auto notice = cli::NoticeOf([&] { r = names::ReadNetName(names::NetNameBoxText(args.Text("TEXT"))); }))
    throw cli::UsageError{*notice};
  // A reading that is not ok exits with 1 and writes nothing here.
  if (!r.ok) return 1;
  if (args.Json()) {
    cli::OutJson(cli::Json::Object().Set("name", r.nameLine).Set("trait", r.traitLine));
    return 0;
  }
  // Plain output is the name line, then the trait line.
  cli::Out(r.nameLine);
  cli::Out(r.traitLine);
  return 0;
}

const cli::Registrar netName({
    .name = "netname",
    .summary = "网名分析",
    .description = "写出网名窗口的两行：输入框里的网名（字母大写，最多 18 个字节）与它的性格解说。",
    .positionals = {cli::GbkParam("TEXT", "网名", 0, "网名").Required()},
    .run = RunNetName,
});

}  // namespace

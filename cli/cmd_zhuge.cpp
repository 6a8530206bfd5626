// zorvath-cli zhuge 字字字: the Zhuge oracle of three characters.
#include "cli/command.h"
#include "cli/report_output.h"
#include "divination/zhuge.h"
#include "platform/gbk.h"
#include "textdb/lookup.h"

namespace {

void CheckThree(const cli::Args& args) {
  const std::string& text = args.Text("TEXT");
  // Three characters in six bytes can only be three double-byte characters. "ab中" is four bytes in
  // three characters and is refused.
  if (!(text.size() == 6 && gbk::CharCount(text) == 3))
    throw cli::UsageError{"须为三个汉字，中间不空格，不是" + cli::Quoted(text)};
}

int RunZhuge(const cli::Args& args) {
  const std::string& text = args.Text("TEXT");
  birth::MemoryPane pane;
  try {
    divination::WriteZhugeReport(text, pane);
  } catch (const textdb::SilentAbort&) {
    // A table that cannot be read stops the report. The reason is recorded on the pane, so
    // WritePane still prints the lines written so far and explains why it stopped.
    pane.stoppedBy = "笔画表或诸葛神数表无法读取";
  }
  const auto c = divination::SplitThreeChars(text);
  const std::string key = divination::ZhugeKey(c[0], c[1], c[2]);
  cli::WritePane(pane, args, cli::Json::Object().Set("key", key));
  // Five lines whose third line, the indented title, is only the four-blank indent mean no entry
  // was found for the key. The lines are already written, so only the message on standard error
  // and exit code 1 follow.
  if (pane.lines.size() == 5 && pane.lines[2] == "    ") {
    cli::Complain("诸葛神数表中没有签号 " + key + " 的签文");
    return 1;
  }
  return 0;
}

const cli::Registrar zhuge({
    .name = "zhuge",
    .summary = "诸葛神数（测字）",
    .description = "写出报告区得到的五行：标题、空行、缩进的签题、空行与缩进的签文。签号由三个字的笔画数得出。\n"
                   "表里没有这支签或表无法读取时，写出已写的各行，在标准错误说明，退出码为 1。",
    .positionals = {cli::GbkParam("TEXT", "三个字", 6, "三个汉字").Required()},
    .options = {cli::PdfParam()},
    .run = RunZhuge,
    .check = CheckThree,
});

}  // namespace

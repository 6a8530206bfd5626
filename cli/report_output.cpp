#include "cli/report_output.h"

#include <optional>
#include <string>

#include "cli/birth_options.h"

#ifdef ZORVATH_CLI_PDF
#include "platform/gbk.h"
#include "print/text_pdf.h"
#endif

namespace cli {

Param PdfParam() {
  return TextParam("pdf", "文件",
                   "报告不写到标准输出，而按窗口打印报告区的版式（Letter 纸，四边各留 12.7 毫米，报告区的字体）"
                   "写进 PDF 文件");
}

void WritePane(const birth::MemoryPane& pane, const Args& args, Json fields) {
  if (args.Has("pdf")) {
    const std::string file = args.Text("pdf");
    if (file.empty()) throw UsageError{"--pdf 缺少文件名"};
#ifdef ZORVATH_CLI_PDF
    // The file is written whole or not at all: a failure leaves an earlier
    // file of that name as it was.
    std::string why;
    if (!print::WriteTextPdf(pane.lines, gbk::ToUtf8(file), print::PrintLink{}, &why))
      throw WriteFailed{"PDF 文件" + Quoted(file) + "没有写成：" + why};
#else
    throw WriteFailed{"这个版本的 zorvath-cli 不带打印功能，不能写 PDF 文件"};
#endif
  }
  if (args.Json()) {
    fields.Set("complete", !pane.stoppedBy);
    fields.Set("lines", Json::Strings(pane.lines));
    OutJson(fields);
  } else if (!args.Has("pdf")) {
    for (const std::string& line : pane.lines) Out(line);
  }
  // A report that stopped early is printed as far as it goes, and says so.
  if (pane.stoppedBy) throw Incomplete{*pane.stoppedBy};
}

}  // namespace cli

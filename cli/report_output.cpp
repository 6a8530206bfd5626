#include "cli/report_output.h"

#include "cli/birth_options.h"

#include <optional>
#include <stdexcept>
#include <string>

#ifdef ZORVATH_CLI_PDF
#include "print/text_pdf.h"
#endif

namespace cli {

const char* const kPdfUsage =
    "With --pdf FILE the report is not printed but written to FILE as a PDF,\n"
    "laid out as the window prints the report pane: letter paper, 12.7 mm\n"
    "margins, the pane's font.";

void WritePane(const birth::MemoryPane& pane, const Args& args) {
  const std::optional<std::string> pdf = args.Option(kPdfOption);
  if (!pdf) {
    PrintPane(pane);
    return;
  }
  if (pdf->empty()) throw UsageError{"--pdf needs a file name"};
#ifdef ZORVATH_CLI_PDF
  if (!print::WriteTextPdf(pane.lines, *pdf, print::PrintLink{}))
    throw std::runtime_error("无法写入 PDF 文件 " + *pdf);
#else
  throw std::runtime_error("这个版本的 zorvath-cli 不带打印功能，不能写 PDF 文件");
#endif
  // A report that stopped early is printed as far as it goes, and says so.
  if (pane.stoppedBy) throw Incomplete{*pane.stoppedBy};
}

}  // namespace cli

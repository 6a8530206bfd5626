#include "cli/report_output.h"

#include <optional>
#include <string>

#include "cli/birth_options.h"

#ifdef ZORVATH_CLI_PDF
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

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
    // The printer does not say when a write fails (a full disk, /dev/full):
    // it prints into a file of its own, whose bytes are then copied into
    // FILE with every write checked.
    char scratch[] = "/tmp/zorvath-pdf-XXXXXX";
    const int fd = ::mkstemp(scratch);
    if (fd < 0) throw WriteFailed{"无法建立临时文件，PDF 文件" + Quoted(file) + "没有写成"};
    ::close(fd);
    const bool printed = print::WriteTextPdf(pane.lines, scratch, print::PrintLink{});
    std::string bytes;
    if (std::FILE* in = std::fopen(scratch, "rb")) {
      char buf[1 << 16];
      std::size_t n;
      while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) bytes.append(buf, n);
      std::fclose(in);
    }
    std::remove(scratch);
    if (!printed || bytes.empty()) throw WriteFailed{"PDF 文件" + Quoted(file) + "没有印成"};
    std::FILE* out = std::fopen(gbk::ToUtf8(file).c_str(), "wb");
    if (!out) throw WriteFailed{"PDF 文件" + Quoted(file) + "无法打开"};
    const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    const bool flushed = std::fflush(out) == 0;
    const bool closed = std::fclose(out) == 0;
    if (!whole || !flushed || !closed) throw WriteFailed{"PDF 文件" + Quoted(file) + "写不进去，文件不完整"};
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

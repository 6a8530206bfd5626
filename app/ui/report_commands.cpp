/*
 * Saves and prints the report pane's lines. The constructor binds the save, save-as and print
 * commands to this object, so it must live as long as those handlers. Save remembers the file, the
 * encoding and the pane's clearing count from its last success, and reuses them without asking
 * until the pane is cleared again. Print offers the installed printers and a PDF destination, then
 * sends the pane to a QPrinter or to the PDF writer. Each dialog can be replaced by a stored
 * function, which is tried before the real dialog.
 */
#include "app/ui/report_commands.h"

#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "app/ui/file_dialogs.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_text.h"
#include "app/ui/report_memo.h"
#include "platform/files.h"
#include "print/print_text.h"
#include "print/text_pdf.h"
#include "textdb/notice.h"

namespace ui {

const char* const kPrintToPdf = "打印到PDF文件";

namespace {

constexpr const char* kProposedName = "测算结果";

// Turns a Qt file name into the local 8-bit form that the platform and writer functions take.
// decodeName turns it back after the extension is added.
std::string SystemName(const QString& file) { return QFile::encodeName(file).toStdString(); }

// Reads the stored GBK lines rather than the shown text, so lines still waiting for a flush are
// included.
std::vector<std::string> PaneLines(const ReportMemo& pane) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(pane.LineCount()));
  for (int i = 0; i < pane.LineCount(); ++i) lines.push_back(pane.Line(i));
  return lines;
}

}  // namespace

// The handlers capture this, so the object must outlive the dispatcher's use of them.
ReportFileCommands::ReportFileCommands(MainWindow& window) : window_(window) {
  using app::Action;
  app::CommandDispatcher& d = window.Dispatcher();
  d.Set(Action::SaveReport, [this](const app::Command&) { Save(false); });
  d.Set(Action::SaveReportAs, [this](const app::Command&) { Save(true); });
  d.Set(Action::PrintReport, [this](const app::Command&) { Print(); });
}

SaveChoice ReportFileCommands::AskSave() {
  if (askSave_) return askSave_();
  // The encoding is chosen with the file type; UTF-8 comes first.
  const QStringList filters = {Q("文本文件，UTF-8 编码 (*.txt)"), Q("文本文件，GBK 编码 (*.txt)")};
  QFileDialog dialog(&window_, Q("保存测算"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(filters);
  dialog.selectFile(Q(kProposedName));
  PrepareFileDialog(dialog);
  // The question comes from MayReplace, about the name with ".txt" added.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // Cancelling returns an empty file name, which Save treats as a stop.
  if (dialog.exec() != QDialog::Accepted) return {};
  SaveChoice choice;
  choice.file = dialog.selectedFiles().value(0);
  // Any filter other than the GBK one means UTF-8.
  choice.encoding = dialog.selectedNameFilter() == filters[1] ? app::TextEncoding::Gbk : app::TextEncoding::Utf8;
  return choice;
}

void ReportFileCommands::Save(bool askAlways) {
  ReportMemo& pane = window_.Report();
  // An empty pane is refused before any dialog appears.
  if (pane.LineCount() == 0) {
    textdb::ShowNotice("报告区还没有测算结果，无需保存。");
    return;
  }
  // Starts from the last successful save. savedReport_ starts at -1, which no clearing count ever
  // equals, so the first save always asks; after a new report, for example count 3 becoming 4, 保存
  // asks again even though a file is remembered.
  QString file = savedFile_;
  app::TextEncoding encoding = savedEncoding_;
  // Saved again without a question only while the pane holds the report
  // that went into that file; a new report is a new document.
  if (askAlways || file.isEmpty() || savedReport_ != pane.Clearings()) {
    const SaveChoice choice = AskSave();
    if (choice.file.isEmpty()) return;
    file = QFile::decodeName(platform::WithExtension(SystemName(choice.file), ".txt").c_str());
    // If the user declines to replace the file, the command ends and the remembered file is left
    // as it was.
    if (!MayReplace(&window_, file)) return;
    encoding = choice.encoding;
  }
  int error = 0;
  if (!app::SaveReportFile(SystemName(file), pane, encoding, &error)) {
    textdb::ShowNotice("测算结果没有保存：" + platform::WriteErrorText(error) + "。");
    return;
  }
  // The remembered state changes only after a successful write, so a failed save keeps the earlier
  // file for the next 保存.
  savedFile_ = file;
  savedEncoding_ = encoding;
  savedReport_ = pane.Clearings();
}

QString ReportFileCommands::AskPdf() {
  if (askPdf_) return askPdf_();
  QFileDialog dialog(&window_, Q(kPrintToPdf));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(Q("PDF 文件 (*.pdf)"));
  dialog.selectFile(Q(kProposedName));
  PrepareFileDialog(dialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // A cancelled dialog gives an empty name, which Print treats as a stop.
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void ReportFileCommands::Print() {
  ReportMemo& pane = window_.Report();
  if (pane.LineCount() == 0) {
    textdb::ShowNotice("报告区还没有测算结果，无需打印。");
    return;
  }
  // Where to print: the installed printers, the default one first, then a
  // PDF file, which needs no printer at all.
  QStringList destinations = QPrinterInfo::availablePrinterNames();
  const QString preferred = QPrinterInfo::defaultPrinterName();
  // removeAll returns how many entries it removed, so the default printer moves to the front only
  // when it is in the list.
  if (destinations.removeAll(preferred) > 0) destinations.prepend(preferred);
  // The PDF entry always comes last, so the list is never empty, even with no printer installed.
  destinations << Q(kPrintToPdf);
  QString chosen;
  if (choosePrint_) {
    chosen = choosePrint_(destinations);
  } else {
    bool ok = false;
    // Index 0 preselects the first entry, the default printer when there is one. The list cannot
    // be edited, and a rejected dialog clears the choice.
    chosen = QInputDialog::getItem(&window_, Q("打印"), Q("打印到："), destinations, 0, false, &ok);
    if (!ok) chosen.clear();
  }
  if (chosen.isEmpty()) return;

  const app::PrintLink& link = window_.PrintLink();
  // The PDF branch returns in every outcome and never reaches the printer code below.
  if (chosen == Q(kPrintToPdf)) {
    const QString typed = AskPdf();
    if (typed.isEmpty()) return;
    const QString file = QFile::decodeName(platform::WithExtension(SystemName(typed), ".pdf").c_str());
    if (!MayReplace(&window_, file)) return;
    std::string why;
    // The PDF writer gets the same lines and the print link, and any failure text it reports is
    // shown to the user.
    if (!print::WriteTextPdf(PaneLines(pane), SystemName(file), link, &why))
      textdb::ShowNotice("PDF 文件没有写成：" + why + "。");
    return;
  }
  std::unique_ptr<QPrinter> printer;
  if (printerSource_) {
    printer = printerSource_(chosen);
  } else {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPrinterName(chosen);
  }
  QStringList text;
  // The GBK lines are converted and joined with LF into one text for PrintText.
  for (const std::string& line : PaneLines(pane)) text << Q(line);
  // A null printer from a replaced source counts as a failure. The font size and page both come
  // from the print link.
  if (!printer || !print::PrintText(*printer, text.join(QLatin1Char('\n')), print::PrintFont(link.fontPoints),
                                    print::PrintLinkPage(link)))
    textdb::ShowNotice("打印失败，请检查打印机。");
}

}  // namespace ui

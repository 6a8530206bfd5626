// The report pane kept as a file: 保存测算 and the 保存 button save it (to
// the file it was last saved to, as long as the pane still holds that
// report; else they ask), 另存测算 always asks, and 打印结果 and the 打印
// button print it on the page of the pane's print link, on a printer or
// into a PDF file.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "app/core/report_document.h"

class QPrinter;

namespace ui {

class MainWindow;

// What the save dialog gives: the name typed (".txt" is added when it
// lacks it) and the encoding chosen; an empty name when cancelled.
struct SaveChoice {
  QString file;
  app::TextEncoding encoding = app::TextEncoding::Utf8;
};

class ReportFileCommands {
 public:
  // Sets the handlers of the window's save and print commands.
  explicit ReportFileCommands(MainWindow& window);

  // Replace the dialogs (tests): the save dialog, the choice of where to
  // print among the offered destinations (the printers and 打印到PDF文件;
  // empty when cancelled), the name of the PDF file (empty when cancelled),
  // and the printer of a destination.
  void SetSaveDialog(std::function<SaveChoice()> ask) { askSave_ = std::move(ask); }
  void SetPrintDialog(std::function<QString(const QStringList&)> choose) { choosePrint_ = std::move(choose); }
  void SetPdfDialog(std::function<QString()> ask) { askPdf_ = std::move(ask); }
  void SetPrinterSource(std::function<std::unique_ptr<QPrinter>(const QString&)> source) {
    printerSource_ = std::move(source);
  }

  void Save(bool askAlways);
  void Print();

 private:
  SaveChoice AskSave();
  QString AskPdf();

  MainWindow& window_;
  // The file the pane's report was last saved to, and the report it was:
  // the pane's count of clearings then.
  QString savedFile_;
  app::TextEncoding savedEncoding_ = app::TextEncoding::Utf8;
  long savedReport_ = -1;
  std::function<SaveChoice()> askSave_;
  std::function<QString(const QStringList&)> choosePrint_;
  std::function<QString()> askPdf_;
  std::function<std::unique_ptr<QPrinter>(const QString&)> printerSource_;
};

// The destination of printing into a file, offered after the printers.
extern const char* const kPrintToPdf;  // 打印到PDF文件

}  // namespace ui

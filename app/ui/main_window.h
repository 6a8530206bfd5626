// The main window Frmmain: menu bar, input panel, command tabs, report area
// and status bar.  Its menus and buttons come from the command map
// (app/core/command_map.h); each activation runs through the dispatcher, so a
// feature becomes reachable by setting its handler.
#pragma once

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "birth/birth_input.h"
#include "app/core/command_map.h"
#include "app/core/main_form.h"
#include "app/core/report_document.h"
#include "textdb/query.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QTabWidget;

namespace ui {

class ReportMemo;
class ReportFileCommands;
class InputPanel;
class ChartStrip;
class ReportArea;

class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // The report pane RzMemo1 and the two hidden work panes.
  ReportMemo& Report() { return *report_; }
  QPlainTextEdit& WorkMemo() { return *memo1_; }
  QPlainTextEdit& ShenshaMemo() { return *memoShensha_; }

  // The input panel as a birth command reads it (birth minute included), and
  // the sex, which the reports read themselves; trimmed GBK.
  birth::BirthInputPanel PanelInput() const;
  std::string SexText() const;
  // The birth place and the ways of setting up the chart, as the strip under
  // the input panel shows them, and the setup the chart reports count with.
  app::ChartChoices ChartChoices() const;
  birth::ChartSetup ChartSetup() const;
  birth::BirthRecord& Record() { return record_; }

  // The main window's two queries, connected to the main text database when
  // the window is first shown.
  textdb::Query& QueryName() { return adoQname_; }
  textdb::Query& QueryTeam() { return adoTeam_; }

  // Commands: features set their handlers here; RunCommand is what every
  // menu item and button does (errors go to the error box).
  app::CommandDispatcher& Dispatcher() { return dispatcher_; }
  void RunCommand(const app::Command& command);

  // The print link of the report pane (page settings and font).
  const app::PrintLink& PrintLink() const { return printLink_; }
  // Saving and printing the report pane (保存测算, 另存测算, 打印结果 and the
  // buttons 保存 and 打印).
  ReportFileCommands& ReportFiles() { return *reportFiles_; }
  // Replaces the file-open dialog of "打开记录..." (tests): returns the chosen
  // file name, empty when cancelled.
  void SetOpenFileDialog(std::function<QString()> ask) { askOpenFile_ = std::move(ask); }
  // Replaces the page setup dialog of "打印设置..." (tests): gets the printer
  // set up from the print link, returns true when the user accepts.
  void SetPageSetupDialog(std::function<bool(QPrinter&)> ask) { askPageSetup_ = std::move(ask); }

  // The selected item of a list: its index when the text is one of its
  // items, -1 when the typed text matches none.
  static int SelectedItem(const QComboBox* list);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void BuildCommandTabs();
  void InstallShellHandlers();
  void FormShow();
  void FitOuterSize();
  void NewReading();
  void OpenRecord();
  void PrintSetup();
  void SetReportFontPoints(int points);

  ReportMemo* report_ = nullptr;
  QPlainTextEdit* memo1_ = nullptr;
  QPlainTextEdit* memoShensha_ = nullptr;
  InputPanel* panel_ = nullptr;
  ChartStrip* chartStrip_ = nullptr;
  ReportArea* area_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QComboBox* cbFont_ = nullptr;

  birth::BirthRecord record_;
  textdb::Query adoQname_;
  textdb::Query adoTeam_;
  app::CommandDispatcher dispatcher_;
  app::PrintLink printLink_;
  std::function<QString()> askOpenFile_;
  std::function<bool(QPrinter&)> askPageSetup_;
  std::unique_ptr<ReportFileCommands> reportFiles_;
  bool shown_ = false;
};

}  // namespace ui

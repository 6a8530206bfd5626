// The almanac dialog (TFormHuangdao, "黄道吉日"): a thin form over
// almanac::AlmanacDialog.  Three drop-down boxes that take typed text, "测算"
// and "关闭", the choice of tradition, the red overview line, the result
// memo; under it three pages: the twelve periods of the day (吉 ones
// marked), the reasons of its lists (依据), and the search of the next
// ninety days for an activity with a button to save them as a calendar file;
// then the glossary.  Each opening command makes a new window that does not
// block the main window; closing one destroys it.
#pragma once

#include <QDialog>

#include <functional>

#include "almanac/almanac.h"
#include "app/core/command_map.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace ui {

class AlmanacWindow : public QDialog {
 public:
  explicit AlmanacWindow(QWidget* parent = nullptr);

  QComboBox& YearBox() { return *sYear_; }
  QComboBox& MonthBox() { return *sMonth_; }
  QComboBox& DayBox() { return *sDay_; }
  QPushButton& RunButton() { return *run_; }
  QPushButton& CloseButton() { return *close_; }
  QLabel& OverviewLabel() { return *label1_; }
  QPlainTextEdit& ResultMemo() { return *memo1_; }
  QPlainTextEdit& GlossaryMemo() { return *memo2_; }
  QComboBox& TraditionBox() { return *tradition_; }
  QTabWidget& Pages() { return *pages_; }
  QTableWidget& HoursTable() { return *hours_; }
  QPlainTextEdit& WhyMemo() { return *why_; }
  QComboBox& ActivityBox() { return *activity_; }
  QPushButton& SearchButton() { return *search_; }
  QLabel& SearchNote() { return *searchNote_; }
  QTableWidget& FoundTable() { return *found_; }
  QPushButton& SaveButton() { return *save_; }

  // Shows the page of the search; with an activity, searches the next
  // ninety days for it at once.
  void StartSearch(const std::string& activity);
  // Replaces the save dialog (tests give the file name).
  void SetSaveDialog(std::function<QString()> ask) { askSaveName_ = std::move(ask); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void RzBitBtn1Click();  // 测算
  void ShowEntry();
  void ShowDetails();
  void RunSearch();
  void ShowFound();
  void SaveCalendar();

  almanac::AlmanacDialog core_;
  bool shown_ = false;
  QComboBox* sYear_;
  QComboBox* sMonth_;
  QComboBox* sDay_;
  QPushButton* run_;
  QPushButton* close_;
  QLabel* label1_;
  QPlainTextEdit* memo1_;
  QPlainTextEdit* memo2_;
  QComboBox* tradition_;
  QTabWidget* pages_;
  QTableWidget* hours_;
  QPlainTextEdit* why_;
  QComboBox* activity_;
  QPushButton* search_;
  QPushButton* save_;
  QLabel* searchNote_;
  QTableWidget* found_;
  std::function<QString()> askSaveName_;
};

// Sets the handler of the almanac's opening commands (the menu item and the
// two buttons "黄道吉日") and of its searches ("吉日查询" and the activity
// buttons of the "吉日" page): each opens a new almanac window beside
// `parent`, a search on its search page.
void InstallAlmanacCommands(app::CommandDispatcher& dispatcher, QWidget* parent);

}  // namespace ui

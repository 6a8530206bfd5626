// The almanac dialog (TFormHuangdao, "黄道吉日"): a thin form over
// almanac::AlmanacDialog.  Three drop-down boxes that take typed text, "测算"
// and "关闭", the red overview line, the result memo and the glossary.  Each
// opening command makes a new window that does not block the main window;
// closing one destroys it.
#pragma once

#include <QDialog>

#include "almanac/almanac.h"
#include "app/core/command_map.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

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

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void RzBitBtn1Click();  // 测算
  void ShowEntry();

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
};

// Sets the handler of the almanac's opening commands (the menu item and the
// two buttons "黄道吉日"): each opens a new almanac window beside `parent`.
void InstallAlmanacCommands(app::CommandDispatcher& dispatcher, QWidget* parent);

}  // namespace ui

// The smaller divination windows: the three-character dialog of the Zhuge
// divination (测字算命), the fingerprint dialog (指纹算命), the omen window
// and the boy-or-girl chart (生男生女).  Thin windows over divination/.
#pragma once

#include <QDialog>
#include <QWidget>

#include <array>
#include <optional>
#include <string>

#include "divination/fingerprint.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace ui {

// TFrmcezhi: three boxes of one double-byte character each.
class CezhiWindow : public QDialog {
  Q_OBJECT

 public:
  explicit CezhiWindow(QWidget* parent = nullptr);

  QLineEdit& Box(int k) { return *boxes_[static_cast<std::size_t>(k)]; }
  QPushButton& RunButton() { return *run_; }
  QPushButton& ClearButton() { return *clear_; }
  QPushButton& CloseButton() { return *close_; }
  // trim(box 1) + trim(box 2) + trim(box 3), GBK.
  std::string Text() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::array<QLineEdit*, 3> boxes_{};
  QPushButton *run_, *clear_, *close_;
};

// Shows the three-character dialog modally; returns its text when it closed
// with "测算", nothing when it was closed otherwise.  The dialog is gone when
// this returns.
std::optional<std::string> AskThreeChars(QWidget* parent);

// TFrmzhiwen.
class FingerprintWindow : public QDialog {
  Q_OBJECT

 public:
  explicit FingerprintWindow(QWidget* parent = nullptr);

  QLineEdit& CodeBox() { return *code_; }
  QPushButton& RunButton() { return *run_; }
  QPushButton& ClearButton() { return *clear_; }
  QPushButton& CloseButton() { return *close_; }
  QLabel& ResultLabel() { return *result_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RzBitBtn1Click();

  divination::FingerprintDialog core_;
  QLineEdit* code_;
  QPushButton *run_, *clear_, *close_;
  QLabel* result_;
};

// TFormOnther: seven pages, one shown at a time, over the legend of the
// twelve periods.  Released when closed.
class OmenWindow : public QWidget {
  Q_OBJECT

 public:
  explicit OmenWindow(QWidget* parent = nullptr);

  void SelectPage(int page);
  int VisiblePage() const;
  QPlainTextEdit& PageMemo(int page) { return *pages_[static_cast<std::size_t>(page)]; }
  QLabel& Legend() { return *legend_; }

 private:
  QStackedWidget* stack_;
  std::array<QPlainTextEdit*, 7> pages_{};
  QLabel* legend_;
};

// Creates a new omen window with the caption, shows the page and returns at
// once; several can be open.
OmenWindow* ShowOmen(const std::string& caption, int page, QWidget* parent);

// TFrm_NanNv: the chart in a text box, the note under it.
class BoyGirlWindow : public QDialog {
  Q_OBJECT

 public:
  explicit BoyGirlWindow(QWidget* parent = nullptr);
  QPlainTextEdit& Chart() { return *chart_; }
  QLabel& Note() { return *note_; }

 private:
  QPlainTextEdit* chart_;
  QLabel* note_;
};

}  // namespace ui

// The number dialogs (QQ号码测试, 任意号码分析, 手机号码测算) and the QQ pairing
// dialog (QQ号码缘分配对): thin windows over the cores of numbers/dialogs.h.
#pragma once

#include <QDialog>

#include "app/core/command_map.h"
#include "numbers/dialogs.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

// TFrmQQhm, TFrm_onther and TFrm_SJcs.
class NumberWindow : public QDialog {
 public:
  NumberWindow(numbers::NumberDialogKind kind, QWidget* parent = nullptr);

  QLineEdit& Edit() { return *edtmun_; }
  QPushButton& RunButton() { return *run_; }
  // The four result labels: RzLabel11, RzLabel10, RzLabel9 (red), RzLabel8.
  QLabel& NumberLabel() { return *number_; }
  QLabel& StatusLabel() { return *status_; }
  QLabel& RatingLabel() { return *rating_; }
  QLabel& DetailLabel() { return *detail_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RzBitBtn1Click();
  void ShowResult();

  numbers::NumberDialog core_;
  QLineEdit* edtmun_;
  QPushButton* run_;
  QLabel* number_;
  QLabel* status_;
  QLabel* rating_;
  QLabel* detail_;
};

// TFormQQpeidui.
class QQPairWindow : public QDialog {
 public:
  explicit QQPairWindow(QWidget* parent = nullptr);

  QLineEdit& OwnEdit() { return *qq1_; }
  QLineEdit& OtherEdit() { return *qq2_; }
  QPushButton& RunButton() { return *run_; }
  QLabel& ResultLabel() { return *result_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RzBitBtn1Click();

  numbers::QQPairDialog core_;
  QLineEdit* qq1_;
  QLineEdit* qq2_;
  QPushButton* run_;
  QLabel* result_;
};

// Sets the handlers of the menu items "QQ号码分析", "更多数字分析",
// "手机号码分析" and "QQ缘分配对": each opens a fresh dialog modally over
// `parent`.
void InstallNumberCommands(app::CommandDispatcher& dispatcher, QWidget* parent);

}  // namespace ui

// The net-name dialog "网名与性格" (TFrmWangming): the trait read from a
// net name.  Modal; created anew each time.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace ui {

class NetNameDialog : public QDialog {
 public:
  explicit NetNameDialog(QWidget* parent);

  // "测算" (also Enter in the input box).
  void Reckon();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLineEdit* edtmun_ = nullptr;
  QLabel* nameLine_ = nullptr;
  QLabel* traitLine_ = nullptr;
};

}  // namespace ui

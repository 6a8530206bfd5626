// The surname-origin dialog "姓氏起源" (TFrmNameCome): pick or type a
// surname and read its origin.  Modeless; closing it frees it.
#pragma once

#include <QDialog>

#include "names/surname_origin.h"

class QComboBox;
class QPlainTextEdit;

namespace ui {

class SurnameOriginDialog : public QDialog {
 public:
  explicit SurnameOriginDialog(QWidget* parent);

  names::SurnameOriginForm& Form() { return form_; }
  // "开始搜索".
  void Search();

 private:
  names::SurnameOriginForm form_;
  QComboBox* surnames_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
};

}  // namespace ui

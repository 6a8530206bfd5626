// The name-change dialog "取名宝典" (TFrmChangeName): stroke patterns that
// suit the surname, the characters of a pattern and the test of a typed
// given name.  Modeless; closing it frees it.
#pragma once

#include <QDialog>

#include <string>

#include "names/name_change.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace ui {

class NameChangeDialog : public QDialog {
 public:
  NameChangeDialog(const std::string& surname, QWidget* parent);

  names::NameChangeForm& Form() { return form_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowPatterns();
  void ShowCharacters();
  void ShowResult();

  names::NameChangeForm form_;
  bool shown_ = false;
  QLineEdit* surnameBox_ = nullptr;
  QLineEdit* givenBox_ = nullptr;
  QRadioButton* oneChar_ = nullptr;
  QRadioButton* twoChars_ = nullptr;
  QComboBox* patterns_ = nullptr;
  QPlainTextEdit* firstArea_ = nullptr;
  QPlainTextEdit* secondArea_ = nullptr;
  QPlainTextEdit* result_ = nullptr;
};

}  // namespace ui

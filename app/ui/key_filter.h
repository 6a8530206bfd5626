// What the key filters of the dialogs' boxes see of a key press.
#pragma once

#include <QKeyEvent>

namespace ui {

// The typed character of a key press: Enter as 13, Backspace as 8, an ASCII
// character as itself and any other character as 0x7F; or 0 for a key that
// types nothing and passes untouched: arrows, Delete, Tab and Shift+Tab
// (which move the focus), and shortcuts such as the paste keys.  Delete and
// Tab carry a control character as their text, so they are named here
// before the text is looked at.
inline char TypedChar(const QKeyEvent* key) {
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 0;
    default:
      break;
  }
  const QString text = key->text();
  if (text.isEmpty()) return 0;
  const char16_t c = text.at(0).unicode();
  // Every character outside ASCII stands for a byte from 127 up.
  return c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '\x7F';
}

}  // namespace ui

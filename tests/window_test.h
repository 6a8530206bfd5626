// Shared pieces of the window tests: one application under the offscreen
// platform (unless QT_QPA_PLATFORM says otherwise), GBK text at the widget
// edge, and typing as a keyboard or an input method delivers it.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <string>

#include "app/ui/application.h"
#include "platform/gbk_qt.h"

namespace window_test {

inline void StartApplication() {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "zorvath-test";
  static char* argv[] = {name, nullptr};
  if (!QApplication::instance()) new ui::Application(argc, argv);
  // Every test process remembers settings in a folder of its own, which
  // starts empty: a window starts with the defaults, whatever another test
  // or the user's own runs left.
  static QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
}

inline QString Q(const std::string& gbkText) { return gbk::ToQString(gbkText); }
inline std::string G(const QString& s) { return gbk::FromQString(s); }

// Types text into a widget one character at a time.
inline void Type(QWidget* w, const QString& text) {
  for (QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(w, &release);
  }
}

}  // namespace window_test

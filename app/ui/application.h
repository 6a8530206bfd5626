// The windowing application: its title, the error box that shows an error
// escaping a command, and the notice box of every feature.
#pragma once

#include <QApplication>

#include <functional>
#include <string>

#include "textdb/notice.h"

namespace ui {

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  // Every event goes through here: an error that leaves a handler is shown
  // in the error box and the program goes on.
  bool notify(QObject* receiver, QEvent* event) override;
};

// Runs one command of a window.  A silent stop (textdb::SilentAbort) ends it
// without a message; any other error ends it and its text is shown in the
// error box; what the command did before stays.
void RunCommand(const std::function<void()>& command);

// Shows the error box: the GBK text of the error, an OK button.
void ShowErrorBox(const std::string& text);
// Replaces the error box (tests record the texts); an empty function brings
// the message box back.
void SetErrorBoxHook(std::function<void(const std::string&)> hook);

// The notice box: title "提示", information icon, one OK button.
class MessageBoxNotifier : public textdb::Notifier {
 public:
  void Show(const std::string& text) override;
};

}  // namespace ui

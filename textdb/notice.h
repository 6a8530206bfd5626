// The notice box of every feature: title "提示", information icon, one OK
// button.  Where it appears depends on who runs the program: a message box in
// the window, standard error in the command-line tool, a recorder in tests.
#pragma once

#include <string>
#include <vector>

namespace textdb {

class Notifier {
 public:
  virtual ~Notifier() = default;
  // Shows the GBK text and returns when the user has closed the notice.
  virtual void Show(const std::string& text) = 0;
};

// Installs the notifier used by ShowNotice (not owned).  With none installed
// notices are dropped.
void SetNotifier(Notifier* notifier);
Notifier* CurrentNotifier();

void ShowNotice(const std::string& text);

// Keeps every notice, for tests.
class RecordingNotifier : public Notifier {
 public:
  void Show(const std::string& text) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

// Installs a notifier for the life of the object, restoring the previous one.
class ScopedNotifier {
 public:
  explicit ScopedNotifier(Notifier* n) : previous_(CurrentNotifier()) { SetNotifier(n); }
  ~ScopedNotifier() { SetNotifier(previous_); }
  ScopedNotifier(const ScopedNotifier&) = delete;
  ScopedNotifier& operator=(const ScopedNotifier&) = delete;

 private:
  Notifier* previous_;
};

}  // namespace textdb

// The file dialogs of the program: the toolkit's own dialog (the same on
// every desktop), in Chinese throughout.  Its file list gives sizes in
// 字节, KB and MB and dates in the Chinese short form, as a Chinese system
// shows them, and is wide enough for its columns.
#pragma once

#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

namespace ui {

// Readies a file dialog before it is shown.
void PrepareFileDialog(QFileDialog& dialog);

// The file-open dialog: the chosen file, empty when cancelled.
QString AskOpenFileName(QWidget* parent);

// Whether the file `file` may be written: true when nothing of that name
// exists, else the user's answer to the question whether to replace it
// ("不替换" is the default).  The save dialogs ask this of the final name,
// after the extension is added, never of the name as typed.
bool MayReplace(QWidget* parent, const QString& file);

// Replaces the question of MayReplace for a scope (tests see the file asked
// about and give the answer).
class ScopedReplaceQuestion {
 public:
  explicit ScopedReplaceQuestion(std::function<bool(const QString&)> answer);
  ~ScopedReplaceQuestion();
  ScopedReplaceQuestion(const ScopedReplaceQuestion&) = delete;
  ScopedReplaceQuestion& operator=(const ScopedReplaceQuestion&) = delete;

 private:
  std::function<bool(const QString&)> previous_;
};

}  // namespace ui

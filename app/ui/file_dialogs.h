// The file dialogs of the program: the toolkit's own dialog (the same on
// every desktop), in Chinese throughout.  Its file list gives sizes in
// 字节, KB and MB and dates in the Chinese short form, as a Chinese system
// shows them, and is wide enough for its columns.
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace ui {

// Readies a file dialog before it is shown.
void PrepareFileDialog(QFileDialog& dialog);

// The file-open dialog: the chosen file, empty when cancelled.
QString AskOpenFileName(QWidget* parent);

}  // namespace ui

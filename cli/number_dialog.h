// The number dialogs on the command line: what the number and mobile
// commands share.
#pragma once

#include "cli/command.h"
#include "numbers/dialogs.h"

namespace cli {

// The check of the number box: digits only, at most the box's length.
void CheckNumberBox(const Args& args, numbers::NumberDialogKind kind);
// Runs the dialog on TEXT and writes its four result lines (or, with
// --json, number, status, rating and detail).
int RunNumberDialog(const Args& args, numbers::NumberDialogKind kind);

}  // namespace cli

// The name commands of the main window: the name report, the three-talent
// reading and the name-change, surname-origin and net-name dialogs.
#pragma once

namespace ui {

class MainWindow;

// Sets the handlers of NameReport, ThreeTalent, NameChange, SurnameOrigin
// and NetName on the window's dispatcher.
void InstallNameCommands(MainWindow& window);

}  // namespace ui

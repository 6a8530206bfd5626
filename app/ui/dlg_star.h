// The constellation commands of the main window: the report "星座算命" /
// "星座详批", the page "星座运程" and the six topic pages.
#pragma once

namespace ui {

class MainWindow;

// Sets the handlers of the constellation report, outlook and topic commands
// on the window's dispatcher; they read the window's input panel and birth
// record and write into its report pane.
void InstallStarCommands(MainWindow& window);

}  // namespace ui

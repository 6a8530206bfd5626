// The eight-characters commands of the main window: "八字算命" and "八字详批"
// (the full report) and the single sections "生辰信息", "称骨算命", "血型论命".
#pragma once

namespace ui {

class MainWindow;

void InstallBaziCommands(MainWindow& window);

}  // namespace ui

// The divination commands of the main window: the Zhuge divination (its five
// entries share one handler), the coin-hexagram, fingerprint and
// boy-or-girl dialogs, and the seven omen pages.
#pragma once

namespace ui {

class MainWindow;

// Sets the handlers of ZhugeDivination, CoinHexagram, Fingerprint, Omen and
// BoyOrGirl on the window's dispatcher.
void InstallDivinationCommands(MainWindow& window);

}  // namespace ui

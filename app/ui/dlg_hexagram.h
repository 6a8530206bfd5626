// The coin-hexagram dialog TFrmQigua (金钱卦): a thin window over the core
// of divination/hexagram.h, with printing and saving of the reading.
#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>

#include "divination/hexagram.h"

class QLabel;
class QMessageBox;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace ui {

class HexagramWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HexagramWindow(QWidget* parent = nullptr);
  ~HexagramWindow() override;

  QPushButton& TossButton(int coin) { return *toss_[static_cast<std::size_t>(coin)]; }
  QLabel& CoinPlace(int coin) { return *places_[static_cast<std::size_t>(coin)]; }
  QRadioButton& CoinModeButton() { return *coinMode_; }
  QRadioButton& AutoModeButton() { return *autoMode_; }
  QLabel& BriefLabel() { return *brief_; }
  QPlainTextEdit& Memo() { return *memo_; }
  QPushButton& ViewButton() { return *view_; }
  QPushButton& PrintButton() { return *print_; }
  QPushButton& SaveButton() { return *save_; }
  QPushButton& CastAnewButton() { return *anew_; }
  QPushButton& CloseButton() { return *close_; }
  const divination::HexagramDialog& Core() const { return core_; }

  // Replace the windows the dialog opens (tests): the prompt of the coin
  // mode (caption, text), the save dialog (the chosen name, empty when
  // cancelled), and the printer (null when the machine has none).
  void SetPromptBox(std::function<void(const QString&, const QString&)> show) { promptBox_ = std::move(show); }
  void SetSaveDialog(std::function<QString()> ask) { askSaveName_ = std::move(ask); }
  void SetPrinterSource(std::function<std::unique_ptr<QPrinter>()> source) { printerSource_ = std::move(source); }

 private:
  void RzBitBtn1Click();   // 查看起卦
  void RzBitBtn11Click();  // 重新起卦 and both radio buttons
  void TossClick(int coin);
  void RzBitBtn3Click();   // 打印
  void RzBitBtn2Click();   // 保存
  void ShowState();

  divination::HexagramDialog core_;
  std::array<QPushButton*, divination::kCoins> toss_{};
  std::array<QLabel*, divination::kCoins> places_{};
  QRadioButton* coinMode_;
  QRadioButton* autoMode_;
  QLabel* brief_;
  QPlainTextEdit* memo_;
  QPushButton *view_, *print_, *save_, *anew_, *close_;
  std::function<void(const QString&, const QString&)> promptBox_;
  std::function<QString()> askSaveName_;
  std::function<std::unique_ptr<QPrinter>()> printerSource_;
};

// Keeps a message box (the coin mode's prompt) wide enough for its title.
void FitTitle(QMessageBox& box);

}  // namespace ui

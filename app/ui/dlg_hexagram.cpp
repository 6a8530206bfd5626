/*
 * Runs the coin-hexagram dialog: each button calls into core_, then ShowState redraws the brief
 * text, the memo and each coin's button and picture from core_. The two mode buttons and Cast anew
 * share one handler that sets the mode from the radio buttons. View cast asks core_ which coin
 * comes next and prompts for it. Print and Save work from the reading. When set, the three hooks
 * promptBox_, askSaveName_ and printerSource_ take the place of the message box, the file dialog
 * and the default printer.
 */
#include "app/ui/dlg_hexagram.h"

#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/ui/application.h"
#include "app/ui/artwork.h"
#include "app/ui/file_dialogs.h"
#include "app/ui/fonts.h"
#include "app/ui/qt_text.h"
#include "platform/files.h"
#include "platform/gbk_qt.h"
#include "print/print_text.h"
#include "textdb/notice.h"

namespace ui {
namespace {

// Used both as the fixed size of each coin place and as the size the coin pixmap is drawn at, so
// the picture fills its place.
constexpr int kCoinSize = 56;
// The reading prints on A4 upright with 12.7 mm margins on every side.
constexpr double kPrintMarginMm = 12.7;
// The point size of the printed reading.
constexpr int kPrintPoints = 9;

// The dialog's filter "description|pattern" in the toolkit's form
// "description (pattern)".
QString FileFilter(const char* gbkFilter) {
  const QString f = Q(gbkFilter);
  // Without a bar the filter is returned as it is. For example, "Text|*.txt" becomes "Text
  // (*.txt)".
  const qsizetype bar = f.indexOf(QLatin1Char('|'));
  return bar < 0 ? f : f.left(bar) + QStringLiteral(" (") + f.mid(bar + 1) + QStringLiteral(")");
}

std::unique_ptr<QPrinter> DefaultPrinter() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  // With no default printer this gives null, and the print handler then shows its notice.
  if (info.isNull()) return nullptr;
  return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

QPushButton* Button(const char* caption, QWidget* parent) {
  auto* b = new QPushButton(Q(caption), parent);
  // autoDefault off means a focused button never becomes the default that Enter presses.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// If the box's layout is not a grid, it is left as it is.
void FitTitle(QMessageBox& box) {
  // A message box sizes itself to its text; a row across its grid keeps it
  // as wide as its title needs.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(TitleWidth(&box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(),
                  0, 1, grid->columnCount());
}

HexagramWindow::HexagramWindow(QWidget* parent) : QDialog(parent) {
  using namespace divination;
  setObjectName(QStringLiteral("FrmQigua"));
  setWindowTitle(Q(kHexagramCaption));
  // Unlike the smaller divination dialogs, this one keeps its minimise and maximise buttons.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  setSizeGripEnabled(true);

  auto* root = new QVBoxLayout(this);

  // The legend, the casting mode and the brief words side by side.
  auto* top = new QHBoxLayout;
  auto* legend = new QGroupBox(Q(kLegendGroup), this);
  auto* legendRow = new QHBoxLayout(legend);
  for (bool front : {true, false}) {
    auto* picture = new QLabel(legend);
    picture->setPixmap(CoinPicture(front, 40));
    legendRow->addWidget(picture);
    legendRow->addWidget(new QLabel(Q(front ? kFrontCaption : kBackCaption), legend));
  }
  top->addWidget(legend);
  auto* mode = new QGroupBox(Q(kModeGroup), this);
  auto* modeColumn = new QVBoxLayout(mode);
  coinMode_ = new QRadioButton(Q(kCoinModeCaption), mode);
  autoMode_ = new QRadioButton(Q(kAutoModeCaption), mode);
  // setChecked does not emit clicked, so SetMode is not called here. The ShowState call at the end
  // draws core_'s own starting state.
  autoMode_->setChecked(true);
  modeColumn->addWidget(coinMode_);
  modeColumn->addWidget(autoMode_);
  top->addWidget(mode);
  auto* briefGroup = new QGroupBox(Q(kBriefGroup), this);
  auto* briefColumn = new QVBoxLayout(briefGroup);
  brief_ = new QLabel(briefGroup);
  brief_->setStyleSheet(QStringLiteral("color: navy;"));
  QFont briefFont = SongFont(12);
  briefFont.setBold(true);
  brief_->setFont(briefFont);
  brief_->setAlignment(Qt::AlignCenter);
  briefColumn->addWidget(brief_);
  top->addWidget(briefGroup, 1);
  root->addLayout(top);

  // The six toss buttons, each above its coin place.
  auto* coins = new QGroupBox(this);
  auto* grid = new QGridLayout(coins);
  for (int k = 0; k < kCoins; ++k) {
    const auto i = static_cast<std::size_t>(k);
    toss_[i] = Button(TossCaption(k).c_str(), coins);
    places_[i] = new QLabel(coins);
    places_[i]->setFixedSize(kCoinSize, kCoinSize);
    places_[i]->setAlignment(Qt::AlignCenter);
    places_[i]->setStyleSheet(QStringLiteral("color: red;"));
    // Each toss button sits in row 0 and its coin place in row 1 of the same column k.
    grid->addWidget(toss_[i], 0, k, Qt::AlignHCenter);
    grid->addWidget(places_[i], 1, k, Qt::AlignHCenter);
    connect(toss_[i], &QPushButton::clicked, this, [this, k] { TossClick(k); });
  }
  root->addWidget(coins);

  auto* buttons = new QHBoxLayout;
  view_ = Button(kViewCastCaption, this);
  print_ = Button(kPrintCaption, this);
  save_ = Button(kSaveCaption, this);
  anew_ = Button(kCastAnewCaption, this);
  close_ = Button(kCloseCaption, this);
  for (QPushButton* b : {view_, print_, save_, anew_, close_}) buttons->addWidget(b);
  root->addLayout(buttons);

  memo_ = new QPlainTextEdit(this);
  SpaceLines(memo_);
  memo_->setReadOnly(true);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setFont(SongFont(9));
  root->addWidget(memo_, 1);

  connect(view_, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
  connect(anew_, &QPushButton::clicked, this, [this] { RzBitBtn11Click(); });
  // clicked also fires on an already-checked radio button, so clicking the current mode again
  // restarts the cast as well.
  connect(coinMode_, &QRadioButton::clicked, this, [this] { RzBitBtn11Click(); });
  connect(autoMode_, &QRadioButton::clicked, this, [this] { RzBitBtn11Click(); });
  connect(print_, &QPushButton::clicked, this, [this] { RzBitBtn3Click(); });
  connect(save_, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
  connect(close_, &QPushButton::clicked, this, &QDialog::close);

  resize(560, 560);
  // The same centring as in the divination dialogs: on the parent's screen if there is a parent,
  // otherwise on the dialog's own screen.
  if (QScreen* s = parent ? parent->screen() : screen()) {
    QRect r = frameGeometry();
    r.moveCenter(s->availableGeometry().center());
    move(r.topLeft());
  }
  ShowState();
}

HexagramWindow::~HexagramWindow() = default;

void HexagramWindow::ShowState() {
  brief_->setText(Q(core_.brief));
  const QString memo = Q(core_.memo);
  // The memo is replaced only when its text differs, because setPlainText resets the cursor and
  // the scroll position.
  if (memo_->toPlainText() != memo) memo_->setPlainText(memo);
  for (int k = 0; k < divination::kCoins; ++k) {
    const auto i = static_cast<std::size_t>(k);
    toss_[i]->setEnabled(core_.TossEnabled(k));
    // On a QLabel, setText and setPixmap each replace the other, so a place goes cleanly between
    // the not-tossed text and a coin picture.
    switch (core_.Picture(k)) {
      case divination::CoinPicture::None:
        places_[i]->setText(Q(divination::kNotTossed));
        break;
      case divination::CoinPicture::Front:
        places_[i]->setPixmap(CoinPicture(true, kCoinSize));
        break;
      case divination::CoinPicture::Back:
        places_[i]->setPixmap(CoinPicture(false, kCoinSize));
        break;
    }
  }
}

void HexagramWindow::RzBitBtn1Click() {
  std::optional<int> next;
  // next stays empty unless ViewCast returns a coin. ShowState runs before the prompt, so the
  // window is up to date while the modal prompt is open.
  RunCommand([&] { next = core_.ViewCast(); });
  ShowState();
  if (!next) return;
  const QString caption = Q(divination::kTossPromptCaption);
  const QString text = Q(divination::TossPrompt(*next));
  if (promptBox_) {
    promptBox_(caption, text);
  } else {
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, this);
    FitTitle(box);
    box.exec();
  }
  // After the prompt closes, focus moves to the toss button of the coin named. next must therefore
  // lie in 0 to kCoins-1.
  toss_[static_cast<std::size_t>(*next)]->setFocus(Qt::OtherFocusReason);
}

void HexagramWindow::RzBitBtn11Click() {
  core_.SetMode(coinMode_->isChecked() ? divination::CastMode::Coins : divination::CastMode::Auto);
  ShowState();
}

void HexagramWindow::TossClick(int coin) {
  core_.Toss(coin);
  ShowState();
}

void HexagramWindow::RzBitBtn3Click() {
  std::unique_ptr<QPrinter> printer = printerSource_ ? printerSource_() : DefaultPrinter();
  if (!printer) {
    textdb::ShowNotice("这台电脑没有安装打印机，无法打印。请先安装打印机。");
    return;
  }
  // A4 portrait, with the same margin in millimetres on all four sides.
  const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kPrintMarginMm, kPrintMarginMm, kPrintMarginMm, kPrintMarginMm),
                       QPageLayout::Millimeter);
  // The memo widget's text is printed; ShowState keeps it equal to core_.memo.
  if (!print::PrintText(*printer, memo_->toPlainText(), print::PrintFont(kPrintPoints), a4))
    textdb::ShowNotice("打印失败，请检查打印机。");
}

void HexagramWindow::RzBitBtn2Click() {
  // With nothing to save, the handler returns before any dialog opens.
  if (!divination::HasTextToSave(core_.memo)) return;
  QString name;
  if (askSaveName_) {
    name = askSaveName_();
  } else {
    QFileDialog dialog(this, Q(divination::kSaveDialogTitle));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(FileFilter(divination::kSaveFilter));
    dialog.selectFile(Q(divination::kSaveProposedName));
    PrepareFileDialog(dialog);
    // value(0) gives an empty name when nothing was selected, and the empty-name check below then
    // stops the save.
    if (dialog.exec() == QDialog::Accepted) name = dialog.selectedFiles().value(0);
  }
  if (name.isEmpty()) return;
  // The name the file gets, ".txt" added, is the one that may not be
  // overwritten unasked.
  const QString file = QFile::decodeName(divination::SaveFileName(QFile::encodeName(name).toStdString()).c_str());
  // If the user declines to replace an existing file, nothing is written.
  if (!MayReplace(this, file)) return;
  int error = 0;
  // SaveMemo is given the chosen name as a local 8-bit path, while the overwrite check used the
  // adjusted file name. On failure, error holds a code that WriteErrorText turns into the notice
  // text.
  if (!divination::SaveMemo(core_.memo, QFile::encodeName(name).toStdString(), &error))
    textdb::ShowNotice("文件没有保存：" + platform::WriteErrorText(error) + "。");
}

}  // namespace ui

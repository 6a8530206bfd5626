#include "app/ui/dlg_almanac.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/ui/application.h"
#include "app/ui/fonts.h"
#include "app/ui/gbk_box.h"
#include "app/ui/qt_text.h"
#include "platform/gbk_qt.h"
#include "platform/system.h"

namespace ui {

namespace {

QComboBox* DateBox(const std::vector<std::string>& items, int width, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setValidator(new GbkBoxValidator(kAnyLength, false, box));
  for (const std::string& item : items) box->addItem(Q(item));
  // The date is looked up as typed: an editable box would otherwise complete
  // a typed "1" to the first item that starts with it ("10").
  box->setCompleter(nullptr);
  box->setFixedWidth(width);
  return box;
}

QPushButton* PlainButton(const char* caption, QWidget* parent) {
  auto* b = new QPushButton(Q(caption), parent);
  b->setAutoDefault(false);
  return b;
}

QPlainTextEdit* Memo(QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setFont(SongFont(9));
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  SpaceLines(memo);
  return memo;
}

QString Lines(const std::vector<std::string>& lines) {
  QStringList out;
  for (const std::string& line : lines) out << Q(line);
  return out.join(QLatin1Char('\n'));
}

}  // namespace

AlmanacWindow::AlmanacWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Q(almanac::kCaption));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setSizeGripEnabled(true);
  setFont(SongFont(9));

  auto* root = new QVBoxLayout(this);
  auto* top = new QGroupBox(this);
  auto* grid = new QGridLayout(top);
  auto* choose = new QHBoxLayout;
  choose->addWidget(new QLabel(Q(almanac::kChooseLabel), top));
  sYear_ = DateBox(almanac::YearItems(), 72, top);
  sMonth_ = DateBox(almanac::MonthItems(), 52, top);
  sDay_ = DateBox(almanac::DayItems(), 52, top);
  choose->addWidget(sYear_);
  choose->addWidget(new QLabel(Q(almanac::kYearCaption), top));
  choose->addWidget(sMonth_);
  choose->addWidget(new QLabel(Q(almanac::kMonthCaption), top));
  choose->addWidget(sDay_);
  choose->addWidget(new QLabel(Q(almanac::kDayCaption), top));
  choose->addSpacing(12);
  run_ = PlainButton(almanac::kRunCaption, top);
  close_ = PlainButton(almanac::kCloseCaption, top);
  choose->addWidget(run_);
  choose->addWidget(close_);
  choose->addStretch(1);
  grid->addLayout(choose, 0, 0, 1, 2);
  QFont bold = SongFont(9);
  bold.setBold(true);
  auto* overviewCaption = new QLabel(Q(almanac::kOverviewLabel), top);
  overviewCaption->setFont(bold);
  label1_ = new QLabel(top);
  label1_->setFont(bold);
  label1_->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
  label1_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  grid->addWidget(overviewCaption, 1, 0);
  grid->addWidget(label1_, 1, 1);
  grid->setColumnStretch(1, 1);
  root->addWidget(top);

  auto* result = new QGroupBox(Q(almanac::kResultGroup), this);
  auto* resultLayout = new QVBoxLayout(result);
  memo1_ = Memo(result);
  resultLayout->addWidget(memo1_);
  root->addWidget(result, 3);

  auto* glossary = new QGroupBox(Q(almanac::kGlossaryGroup), this);
  auto* glossaryLayout = new QVBoxLayout(glossary);
  memo2_ = Memo(glossary);
  memo2_->setReadOnly(true);
  memo2_->setPlainText(Lines(almanac::GlossaryLines()));
  glossaryLayout->addWidget(memo2_);
  root->addWidget(glossary, 2);

  connect(run_, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
  connect(close_, &QPushButton::clicked, this, &QDialog::close);

  resize(560, 600);
  if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
    QRect r(QPoint(0, 0), size());
    r.moveCenter(screen->availableGeometry().center());
    move(r.topLeft());
  }
}

void AlmanacWindow::ShowEntry() {
  sYear_->setEditText(Q(core_.year));
  sMonth_->setEditText(Q(core_.month));
  sDay_->setEditText(Q(core_.day));
  label1_->setText(Q(core_.overview));
  memo1_->setPlainText(Lines(core_.memo));
}

void AlmanacWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  // Today's entry at once, without a press of "测算".
  RunCommand([this] { core_.Show(platform::Now()); });
  ShowEntry();
}

void AlmanacWindow::RzBitBtn1Click() {
  core_.year = gbk::FromQString(sYear_->currentText());
  core_.month = gbk::FromQString(sMonth_->currentText());
  core_.day = gbk::FromQString(sDay_->currentText());
  bool shown = false;
  RunCommand([&] { shown = core_.Run(); });
  if (!shown) return;  // what the window shows stays
  label1_->setText(Q(core_.overview));
  memo1_->setPlainText(Lines(core_.memo));
}

void InstallAlmanacCommands(app::CommandDispatcher& dispatcher, QWidget* parent) {
  dispatcher.Set(app::Action::Almanac, [parent](const app::Command&) {
    auto* window = new AlmanacWindow(parent);
    window->show();
  });
}

}  // namespace ui

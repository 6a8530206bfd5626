/*
 * Hosts the three number dialogs and the QQ pairing dialog as Qt windows over the
 * numbers::NumberDialog and numbers::QQPairDialog cores, and registers the menu commands that open
 * them modally. Each window copies its boxes' text, as GBK, into its core's fields, runs the core
 * inside RunCommand and then shows the fields the core filled. The windows filter their own number
 * boxes: every key press goes to the core's KeyPress, which lets it through or drops it, and text
 * an input method commits is cut down to its digits.
 */
#include "app/ui/dlg_numbers.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>

#include "app/ui/application.h"
#include "app/ui/key_filter.h"
#include "app/ui/qt_text.h"
#include "app/ui/spaced_label.h"
#include "platform/gbk_qt.h"

namespace ui {

namespace {


// Text that an input method commits into a number box goes through the
// same filter as typed keys: only its digits arrive.  True when the event
// has been replaced by its digits (or dropped) and must not go further.
bool FilterInputMethod(QObject* box, QEvent* event) {
  if (event->type() != QEvent::InputMethod) return false;
  const auto* im = static_cast<const QInputMethodEvent*>(event);
  QString digits;
  for (QChar ch : im->commitString())
    if (ch >= u'0' && ch <= u'9') digits += ch;
  // An event with no preedit text that commits only digits goes on unchanged. For example, a
  // commit of "12a" sends a new event committing "12" and drops the original; a commit of "abc"
  // sends nothing at all.
  if (im->preeditString().isEmpty() && digits == im->commitString()) return false;
  if (!digits.isEmpty()) {
    QInputMethodEvent filtered;
    filtered.setCommitString(digits);
    // The new event commits digits only, so when the filter sees it again it passes on unchanged
    // instead of being filtered a second time.
    QCoreApplication::sendEvent(box, &filtered);
  }
  return true;
}

// A number box: at most `maxLength` characters, no input method (what one
// would commit is filtered anyway), key presses through `filter`.
void SetUpNumberBox(QLineEdit* box, int maxLength, QObject* filter) {
  box->setMaxLength(maxLength);
  // Pasted text passes no key filter: the box holds digits only, as typing
  // gives it.
  box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
  box->setAttribute(Qt::WA_InputMethodEnabled, false);
  // The filter object is the dialog itself, so its eventFilter has to check which box it is
  // watching.
  box->installEventFilter(filter);
}

QPushButton* PlainButton(const char* caption, QWidget* parent) {
  auto* b = new QPushButton(Q(caption), parent);
  b->setAutoDefault(false);  // Enter belongs to the key filter
  b->setDefault(false);
  return b;
}

void NoMinMax(QDialog* d) {
  // Only a title, a system menu and a close button: no minimise or maximise button, while the size
  // grip keeps the dialog resizable.
  d->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  d->setSizeGripEnabled(true);
}

// The dialogs open in the middle of the screen, wherever the main window
// stands.  A dialog that has been moved keeps that place when shown.
void CentreOnScreen(QDialog* d, QWidget* parent) {
  QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect r = d->frameGeometry();
  r.moveCenter(screen->availableGeometry().center());
  d->move(r.topLeft());
}

}  // namespace

// The core chosen by kind supplies the caption, the labels and the box's maximum length; Mobile
// adds a hint above the results and a note below them, and gets a taller window.
NumberWindow::NumberWindow(numbers::NumberDialogKind kind, QWidget* parent) : QDialog(parent), core_(kind) {
  const numbers::NumberDialogTexts& t = core_.Texts();
  NoMinMax(this);
  setWindowTitle(Q(t.caption));

  auto* root = new QVBoxLayout(this);
  auto* inputRow = new QHBoxLayout;
  inputRow->addWidget(new QLabel(Q(t.inputLabel), this));
  edtmun_ = new QLineEdit(this);
  SetUpNumberBox(edtmun_, t.maxLength, this);
  inputRow->addWidget(edtmun_, 1);
  run_ = PlainButton(numbers::kRunCaption, this);
  auto* close = PlainButton(numbers::kCloseCaption, this);
  inputRow->addWidget(run_);
  inputRow->addWidget(close);
  root->addLayout(inputRow);
  if (kind == numbers::NumberDialogKind::Mobile) root->addWidget(new QLabel(Q(numbers::kMobileHint), this));

  auto* group = new QGroupBox(Q(numbers::kResultGroup), this);
  auto* form = new QFormLayout(group);
  number_ = new QLabel(group);
  status_ = new QLabel(group);
  rating_ = new QLabel(group);
  rating_->setStyleSheet(QStringLiteral("color: red;"));
  detail_ = new SpacedLabel(QString(), group);
  for (QLabel* l : {number_, status_, rating_}) l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  form->addRow(Q(t.numberCaption), number_);
  form->addRow(Q(numbers::kStatusCaption), status_);
  form->addRow(Q(numbers::kRatingCaption), rating_);
  form->addRow(Q(numbers::kDetailCaption), detail_);
  root->addWidget(group, 1);
  if (kind == numbers::NumberDialogKind::Mobile) {
    root->addWidget(new SpacedLabel(Q(numbers::kMobileNote), this));
  }

  connect(run_, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  // The size is set before centring, because the centring works from the frame's size.
  resize(460, kind == numbers::NumberDialogKind::Mobile ? 400 : 340);
  CentreOnScreen(this, parent);
  edtmun_->setFocus();
}

void NumberWindow::ShowResult() {
  number_->setText(Q(core_.number));
  status_->setText(Q(core_.status));
  rating_->setText(Q(core_.rating));
  detail_->setText(Q(core_.detail));
}

void NumberWindow::RzBitBtn1Click() {
  // The core reads the typed number from its edit field, so that field is refreshed before every
  // run; ShowResult runs after RunCommand returns and shows whatever the core's fields then hold.
  core_.edit = gbk::FromQString(edtmun_->text());
  RunCommand([this] { core_.Run(); });
  ShowResult();
}

bool NumberWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edtmun_ && FilterInputMethod(watched, event)) return true;
  if (watched == edtmun_ && event->type() == QEvent::KeyPress) {
    // TypedChar gives 0 for keys that type nothing (arrows, Delete, Tab, shortcuts), and these
    // reach the box untouched.
    const char c = TypedChar(static_cast<QKeyEvent*>(event));
    if (c == 0) return false;
    // KeyPress sees the box's text as it stands before this key lands in it.
    core_.edit = gbk::FromQString(edtmun_->text());
    bool passes = false;
    RunCommand([&] { passes = core_.KeyPress(c); });  // Enter runs the reading
    // Enter is swallowed in every case once the results are refreshed, whatever KeyPress returned,
    // so it never reaches the box or the dialog.
    if (c == 13) {
      ShowResult();
      return true;
    }
    // Any other key reaches the box only when the core lets it pass.
    return !passes;
  }
  return QDialog::eventFilter(watched, event);
}

QQPairWindow::QQPairWindow(QWidget* parent) : QDialog(parent) {
  NoMinMax(this);
  setWindowTitle(Q(numbers::kQQPairCaption));

  auto* root = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  qq1_ = new QLineEdit(this);
  qq2_ = new QLineEdit(this);
  for (QLineEdit* e : {qq1_, qq2_}) SetUpNumberBox(e, numbers::kQQPairMaxLength, this);
  form->addRow(Q(numbers::kQQPairOwnLabel), qq1_);
  form->addRow(Q(numbers::kQQPairOtherLabel), qq2_);
  root->addLayout(form);
  auto* buttons = new QHBoxLayout;
  run_ = PlainButton(numbers::kRunCaption, this);
  auto* close = PlainButton(numbers::kCloseCaption, this);
  buttons->addStretch(1);
  buttons->addWidget(run_);
  buttons->addWidget(close);
  root->addLayout(buttons);
  auto* group = new QGroupBox(Q(numbers::kResultGroup), this);
  auto* inner = new QVBoxLayout(group);
  result_ = new SpacedLabel(QString(), group);
  result_->setStyleSheet(QStringLiteral("color: green;"));
  inner->addWidget(result_);
  root->addWidget(group, 1);

  connect(run_, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  resize(420, 320);
  CentreOnScreen(this, parent);
  qq1_->setFocus();
}

void QQPairWindow::RzBitBtn1Click() {
  core_.own = gbk::FromQString(qq1_->text());
  core_.other = gbk::FromQString(qq2_->text());
  // Focus is cleared before the run; the core may name a box, which then takes the keyboard focus,
  // and None leaves the focus where it is.
  core_.focus = numbers::QQPairDialog::Box::None;
  RunCommand([this] { core_.Run(); });
  result_->setText(Q(core_.result));
  if (core_.focus == numbers::QQPairDialog::Box::Own) qq1_->setFocus();
  if (core_.focus == numbers::QQPairDialog::Box::Other) qq2_->setFocus();
}

bool QQPairWindow::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == qq1_ || watched == qq2_) && FilterInputMethod(watched, event)) return true;
  if ((watched == qq1_ || watched == qq2_) && event->type() == QEvent::KeyPress) {
    const char c = TypedChar(static_cast<QKeyEvent*>(event));
    if (c == 0) return false;
    if (c == 13) return true;  // passes the filter but runs nothing
    // The pairing core judges the key alone: the boxes' text is not copied into it first.
    return !core_.KeyPress(c);
  }
  return QDialog::eventFilter(watched, event);
}

void InstallNumberCommands(app::CommandDispatcher& dispatcher, QWidget* parent) {
  auto numberDialog = [parent](numbers::NumberDialogKind kind) {
    return [parent, kind](const app::Command&) {
      // Each command builds a fresh dialog on the stack and exec blocks until it closes; dialog
      // and core are destroyed on return, so nothing carries over from one opening to the next.
      NumberWindow dialog(kind, parent);
      dialog.exec();
    };
  };
  dispatcher.Set(app::Action::QQNumber, numberDialog(numbers::NumberDialogKind::QQ));
  dispatcher.Set(app::Action::OtherNumber, numberDialog(numbers::NumberDialogKind::Other));
  dispatcher.Set(app::Action::MobileNumber, numberDialog(numbers::NumberDialogKind::Mobile));
  dispatcher.Set(app::Action::QQPairing, [parent](const app::Command&) {
    QQPairWindow dialog(parent);
    dialog.exec();
  });
}

}  // namespace ui

/*
 * Builds four small windows over the divination core. The three-character dialog is modal:
 * AskThreeChars runs it and reads Text once it is accepted. The fingerprint dialog copies its code
 * box into core_, runs it and shows core_.result. The omen window is non-modal and keeps one
 * read-only page per omen page in a stack. The boy-or-girl chart is an editable text box above a
 * note. In the input boxes, key presses go through each dialog's eventFilter, which applies the
 * core's key rules and turns Enter into a move to the next control, while validators check pasted
 * text.
 */
#include "app/ui/dlg_divination.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/ui/application.h"
#include "app/ui/fonts.h"
#include "app/ui/key_filter.h"
#include "app/ui/qt_text.h"
#include "app/ui/spaced_label.h"
#include "divination/boygirl.h"
#include "divination/omen_pages.h"
#include "divination/zhuge.h"
#include "platform/gbk_qt.h"

namespace ui {
namespace {

// Sizeable, with a close box only.
void CloseBoxOnly(QWidget* w, Qt::WindowType kind) {
  // CustomizeWindowHint drops the platform's default buttons, so only the hints listed here remain
  // and the window has no minimise or maximise button.
  w->setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                    Qt::WindowCloseButtonHint);
}

void CentreOnScreen(QWidget* w, QWidget* parent) {
  // Uses the parent's screen when there is a parent, so the window opens on its owner's monitor.
  // With no screen at all it is left where it is.
  QScreen* s = parent ? parent->screen() : w->screen();
  if (!s) return;
  // The frame geometry includes the title bar, so the whole outer frame is centred in the
  // available area, which excludes taskbars.
  QRect r = w->frameGeometry();
  r.moveCenter(s->availableGeometry().center());
  w->move(r.topLeft());
}

QPushButton* Button(const char* caption, QWidget* parent) {
  auto* b = new QPushButton(Q(caption), parent);
  b->setAutoDefault(true);  // Enter on a focused button presses it
  return b;
}

// Several lines of text, wrapped, set apart as the report pane's.
QLabel* WrappedLabel(const std::string& text, QWidget* parent) { return new SpacedLabel(Q(text), parent); }

// A sizeable dialog with a close box only and its caption.
void SetUpDialog(QDialog* d, const char* objectName, const char* caption) {
  d->setObjectName(QString::fromLatin1(objectName));
  CloseBoxOnly(d, Qt::Dialog);
  d->setSizeGripEnabled(true);
  d->setWindowTitle(Q(caption));
}

// A framed panel of wrapped text: the instructions and the result.
QLabel* TextPanel(const std::string& text, QWidget* parent) {
  // Framed, with an 8-pixel margin; the intro panel takes the stretch in the three-character
  // dialog, and the result panel does so in the fingerprint dialog.
  QLabel* l = WrappedLabel(text, parent);
  l->setFrameShape(QFrame::StyledPanel);
  l->setMargin(8);
  return l;
}

QString Joined(const std::vector<std::string>& lines) {
  QStringList out;
  for (const std::string& line : lines) out << Q(line);
  return out.join(QLatin1Char('\n'));
}

// A box of the three-character dialog takes one character, and only one
// that GBK writes with two bytes, so pasted text follows the key filter too.
class DoubleByteCharValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    // An empty box is acceptable, so backspace and the Clear button can empty it.
    if (input.isEmpty()) return Acceptable;
    // Three tests must all hold: the GBK form has exactly kCezhiBoxBytes bytes, its first byte is
    // a GBK lead byte, and converting back gives the same string. Text that GBK cannot encode
    // fails the round trip.
    const std::string text = gbk::FromQString(input);
    const bool one = text.size() == static_cast<std::size_t>(divination::kCezhiBoxBytes) &&
                     gbk::IsLeadByte(static_cast<unsigned char>(text[0])) &&
                     gbk::ToQString(text) == input;
    // Invalid rather than Intermediate, so the line edit refuses the edit or paste outright
    // instead of holding a partial value.
    return one ? Acceptable : Invalid;
  }
};

QPlainTextEdit* TextBox(QWidget* parent, bool readOnly) {
  auto* box = new QPlainTextEdit(parent);
  SpaceLines(box);
  box->setReadOnly(readOnly);
  box->setFont(SongFont(9));
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  return box;
}

}  // namespace

// ---------------------------------------------------------------------------
// 测字算命

CezhiWindow::CezhiWindow(QWidget* parent) : QDialog(parent) {
  SetUpDialog(this, "Frmcezhi", divination::kCezhiCaption);
  auto* root = new QVBoxLayout(this);
  root->addWidget(TextPanel(divination::kCezhiIntro, this), 1);

  auto* lower = new QHBoxLayout;
  lower->addWidget(new QLabel(Q(divination::kCezhiPrompt), this));
  for (std::size_t k = 0; k < boxes_.size(); ++k) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("RzEdit%1").arg(k + 1));
    // A maximum length of one QChar stops a second character before the validator is even asked.
    box->setMaxLength(1);
    box->setValidator(new DoubleByteCharValidator(box));
    box->setFixedWidth(36);
    box->setAlignment(Qt::AlignCenter);
    // Key presses in each box reach this dialog's eventFilter first.
    box->installEventFilter(this);
    lower->addWidget(box);
    boxes_[k] = box;
  }
  lower->addStretch(1);
  root->addLayout(lower);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  run_ = Button(divination::kRunCaption, this);
  clear_ = Button(divination::kClearCaption, this);
  close_ = Button(divination::kCloseCaption, this);
  for (QPushButton* b : {run_, clear_, close_}) buttons->addWidget(b);
  root->addLayout(buttons);

  // Run accepts the dialog and Close rejects it. AskThreeChars uses that result to decide whether
  // to read Text.
  connect(run_, &QPushButton::clicked, this, &QDialog::accept);
  connect(clear_, &QPushButton::clicked, this, [this] {
    for (QLineEdit* box : boxes_) box->clear();
  });
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  resize(440, 250);
  CentreOnScreen(this, parent);
  // Focus starts in the first box.
  boxes_[0]->setFocus();
}

std::string CezhiWindow::Text() const {
  std::string text;
  // Each box is trimmed and the results are joined in box order. An empty box adds nothing, so a
  // blank middle box gives just the first and third characters.
  for (const QLineEdit* box : boxes_) text += gbk::Trim(gbk::FromQString(box->text()));
  return text;
}

// Only key presses on one of the three boxes are handled here; everything else goes to the base
// filter.
bool CezhiWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress)
    for (QLineEdit* box : boxes_) {
      if (watched != box) continue;
      const char c = TypedChar(static_cast<QKeyEvent*>(event));
      // When TypedChar yields 0, the event is not filtered and the box handles it normally.
      if (c == 0) return false;
      // Keys the core's rule rejects are swallowed. This check comes before the Enter test, so
      // Enter moves focus only if the rule lets it pass.
      if (!divination::CezhiKeyPasses(static_cast<unsigned char>(c))) return true;
      // Enter is consumed after moving focus, so it never reaches the dialog's own Enter handling
      // and cannot press a button.
      if (c == 13) {
        focusNextChild();
        return true;
      }
      return false;
    }
  return QDialog::eventFilter(watched, event);
}

std::optional<std::string> AskThreeChars(QWidget* parent) {
  // The dialog lives on the stack, so it is destroyed when this function returns, whether it was
  // accepted or not.
  CezhiWindow dialog(parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Text();
}

// ---------------------------------------------------------------------------
// 指纹算命

FingerprintWindow::FingerprintWindow(QWidget* parent) : QDialog(parent) {
  SetUpDialog(this, "Frmzhiwen", divination::kZhiwenCaption);
  auto* root = new QVBoxLayout(this);
  root->addWidget(TextPanel(divination::kZhiwenIntro, this));

  auto* middle = new QHBoxLayout;
  middle->addWidget(new QLabel(Q(divination::kZhiwenPrompt), this));
  code_ = new QLineEdit(this);
  code_->setObjectName(QStringLiteral("RzEditOX"));
  code_->setMaxLength(divination::kZhiwenCodeMax);
  // Only lowercase o and x are accepted, in any mix up to kZhiwenCodeMax. An empty box is valid.
  code_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[ox]*")), code_));
  // With input methods off, text arrives only as key presses, which eventFilter sees.
  code_->setAttribute(Qt::WA_InputMethodEnabled, false);
  code_->setFixedWidth(90);
  code_->installEventFilter(this);
  middle->addWidget(code_);
  run_ = Button(divination::kRunCaption, this);
  // Red text makes the run button stand out in the row of buttons.
  run_->setStyleSheet(QStringLiteral("color: red;"));
  clear_ = Button(divination::kClearCaption, this);
  close_ = Button(divination::kCloseCaption, this);
  for (QPushButton* b : {run_, clear_, close_}) middle->addWidget(b);
  middle->addStretch(1);
  root->addLayout(middle);

  result_ = TextPanel(std::string(), this);
  result_->setObjectName(QStringLiteral("RzLabel2"));
  root->addWidget(result_, 1);

  connect(run_, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
  // Clear resets the core and empties the code box. The result panel keeps its text.
  connect(clear_, &QPushButton::clicked, this, [this] {
    core_.Clear();
    code_->clear();
  });
  connect(close_, &QPushButton::clicked, this, &QDialog::close);
  resize(480, 340);
  CentreOnScreen(this, parent);
  code_->setFocus();
}

void FingerprintWindow::RzBitBtn1Click() {
  // The box text is converted to GBK before it is stored in core_.code.
  core_.code = gbk::FromQString(code_->text());
  RunCommand([this] { core_.Run(); });
  // The panel is filled from core_.result after RunCommand returns, whatever Run did.
  result_->setText(Q(core_.result));
}

bool FingerprintWindow::eventFilter(QObject* watched, QEvent* event) {
  // Follows the same order as the three-character filter: TypedChar 0 passes on, rejected keys are
  // swallowed, and Enter moves focus.
  if (watched == code_ && event->type() == QEvent::KeyPress) {
    const char c = TypedChar(static_cast<QKeyEvent*>(event));
    if (c == 0) return false;
    if (!divination::ZhiwenKeyPasses(c)) return true;
    if (c == 13) {
      focusNextChild();
      return true;
    }
    return false;
  }
  return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Omens

OmenWindow::OmenWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FormOnther"));
  CloseBoxOnly(this, Qt::Window);
  // The window deletes itself when closed, so the pointer ShowOmen returned must not be used after
  // that.
  setAttribute(Qt::WA_DeleteOnClose);

  auto* root = new QVBoxLayout(this);
  stack_ = new QStackedWidget(this);
  // One read-only page per omen page. pages_ has seven slots, so kOmenPages must not exceed seven.
  for (int page = 0; page < divination::kOmenPages; ++page) {
    QPlainTextEdit* memo = TextBox(stack_, true);
    memo->setPlainText(Joined(divination::OmenPageLines(page)));
    stack_->addWidget(memo);
    pages_[static_cast<std::size_t>(page)] = memo;
  }
  root->addWidget(stack_, 1);
  legend_ = new QLabel(Joined(divination::OmenLegendLines()), this);
  legend_->setStyleSheet(QStringLiteral("color: navy;"));
  root->addWidget(legend_);
  resize(760, 460);
}

void OmenWindow::SelectPage(int page) {
  // A page outside 0 to kOmenPages-1 is ignored, and the first page stays visible, since it became
  // current when it was added.
  if (page >= 0 && page < divination::kOmenPages) stack_->setCurrentIndex(page);
}

int OmenWindow::VisiblePage() const { return stack_->currentIndex(); }

// Not modal: the window is created on the heap, shown and returned at once, so each call opens
// another window.
OmenWindow* ShowOmen(const std::string& caption, int page, QWidget* parent) {
  auto* window = new OmenWindow(parent);
  window->setWindowTitle(Q(caption));
  window->SelectPage(page);
  CentreOnScreen(window, parent);
  window->show();
  return window;
}

// ---------------------------------------------------------------------------
// 生男生女

BoyGirlWindow::BoyGirlWindow(QWidget* parent) : QDialog(parent) {
  SetUpDialog(this, "Frm_NanNv", divination::kBoyGirlCaption);
  // autoFillBackground is needed for the white Window colour to be painted.
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);

  auto* root = new QVBoxLayout(this);
  chart_ = TextBox(this, false);  // edits are allowed and go with the window
  chart_->setFont(SongFont(12));    // 28 dense rows read better a size up
  chart_->setPlainText(Joined(divination::BoyGirlChartLines()));
  root->addWidget(chart_, 1);
  note_ = WrappedLabel(divination::kBoyGirlNote, this);
  root->addWidget(note_);
  resize(660, 600);
  CentreOnScreen(this, parent);
}

}  // namespace ui

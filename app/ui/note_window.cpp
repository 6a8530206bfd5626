/*
 * Builds two kinds of free-standing windows: a one-pane note window filled from a looked-up note,
 * and a paged topic window whose pages each put an SVG picture over a text pane. ShowNote and
 * ShowPictureTopic create each window with WA_DeleteOnClose, centre it on its screen and show it
 * modeless. In the topic window, each navigation button first moves the TopicPages state and then
 * calls ShowPage. ShowPage restyles the button frames and switches the stacked page, so the
 * visible page follows pages_.Current().
 */
#include "app/ui/note_window.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/ui/fonts.h"
#include "app/ui/report_memo.h"
#include "app/ui/qt_text.h"
#include "platform/gbk_qt.h"

namespace ui {
namespace {

// Uses the screen's available area, which leaves out task bars. Example: a 1920x1040 area at 0,0
// and a 560x420 window gives a move to 680,310. With no screen the window stays where it is.
void CentreOnScreen(QWidget* w) {
  if (QScreen* s = w->screen()) {
    const QRect avail = s->availableGeometry();
    w->move(avail.x() + (avail.width() - w->width()) / 2, avail.y() + (avail.height() - w->height()) / 2);
  }
}

// Shared by the note window and every topic page. Text can be selected but not edited, and it
// wraps at the widget width, so only a vertical bar is needed.
QPlainTextEdit* ReadOnlyPane(QWidget* parent) {
  auto* pane = new QPlainTextEdit(parent);
  SpaceLines(pane);
  pane->setReadOnly(true);
  pane->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  pane->setFont(SongFont(9));
  pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  return pane;
}

// Frame colours of the page buttons. The second one marks the page being shown.
const char* const kButtonFrame = "rgb(0,60,116)";
const char* const kCurrentFrame = "rgb(255,0,0)";

// Only the frame colour varies, so ShowPage moves the red frame by swapping a button's whole style
// sheet.
QString ButtonStyle(const char* frame) {
  return QStringLiteral(
             "QPushButton { border: 1px solid %1; background: rgb(244,246,250); padding: 1px 3px; }"
             "QPushButton:hover { background: rgb(222,232,246); }"
             "QPushButton:disabled { color: rgb(160,160,160); }")
      .arg(QString::fromLatin1(frame));
}

}  // namespace

NoteWindow::NoteWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FrmNote"));
  setAttribute(Qt::WA_DeleteOnClose);
  resize(560, 420);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  pane_ = ReadOnlyPane(this);
  layout->addWidget(pane_);
}

// The pane is cleared first so no old text stays. An empty note leaves the pane empty but still
// sets the title, and the cursor goes back to the start so the note opens at its top.
void NoteWindow::SetNote(const app::NoteText& note) {
  pane_->clear();
  if (!note.text.empty()) pane_->appendPlainText(Q(note.text));
  setWindowTitle(Q(note.title));
  pane_->moveCursor(QTextCursor::Start);
}

NoteWindow* ShowNote(const std::string& key, QWidget* parent) {
  const app::NoteText note = app::LookupNote(key);  // a failure stops here, no window
  auto* window = new NoteWindow(parent);
  window->SetNote(note);
  // Centring runs after the constructor's resize, because CentreOnScreen uses the window's current
  // width and height.
  CentreOnScreen(window);
  window->show();
  return window;
}

// The resource path is ":/topics/" followed by the UTF-8 name. A name with no matching resource
// leaves the renderer invalid, and then only the background is painted.
TopicPicture::TopicPicture(const std::string& picture, QWidget* parent)
    : QWidget(parent), renderer_(QStringLiteral(":/topics/") + QString::fromUtf8(picture)) {
  // Keeps the drawing's proportions, so in a widget of another shape it sits inside the cream fill
  // instead of being stretched.
  renderer_.setAspectRatioMode(Qt::KeepAspectRatio);
}

// The whole rect is filled first, so the margins left by the aspect-ratio mode are opaque. The
// vector drawing is then rendered into the full rect at paint time.
void TopicPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(251, 247, 236));
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  renderer_.render(&p, QRectF(rect()));
}

// content_ is declared before pages_, so it is filled first and its size can seed the page
// counter.
PictureTopicWindow::PictureTopicWindow(const std::string& title, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      content_(app::PictureTopicPages(title)),
      pages_(static_cast<int>(content_.size())) {
  setObjectName(QStringLiteral("ImageInfoLoad"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(652, 524);
  setWindowTitle(Q(title));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  stack_ = new QStackedWidget(this);
  // All kMaxPages pages are built whatever the topic's count, so page k is always at stack index k
  // - 1.
  for (int k = 1; k <= app::TopicPages::kMaxPages; ++k) {
    auto* page = new QWidget(stack_);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Pages beyond the topic's count stay empty, as their buttons are disabled.
    const bool filled = k <= static_cast<int>(content_.size());
    QWidget* picture = filled ? new TopicPicture(content_[static_cast<std::size_t>(k - 1)].picture, page)
                              : new QWidget(page);
    // These names let Picture() and Text() find the widgets again. On an empty page the plain
    // QWidget named Picture is not a TopicPicture, so Picture(k) returns null there.
    picture->setObjectName(QStringLiteral("Picture"));
    picture->setFixedSize(652, 301);
    auto* text = ReadOnlyPane(page);
    text->setObjectName(QStringLiteral("Text"));
    text->setFixedHeight(166);
    if (filled) text->setPlainText(Q(content_[static_cast<std::size_t>(k - 1)].text));
    column->addWidget(picture);
    column->addWidget(text);
    stack_->addWidget(page);
  }
  layout->addWidget(stack_);

  auto* strip = new QWidget(this);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(4, 4, 4, 4);
  row->setSpacing(2);
  // Each button gets a fixed size and the normal frame. The connection uses this window as its
  // context, and the button is returned so that callers can name it.
  auto add = [&](const QString& caption, int width, auto onClick) {
    auto* b = new QPushButton(caption, strip);
    b->setFixedSize(width, 22);
    b->setStyleSheet(ButtonStyle(kButtonFrame));
    connect(b, &QPushButton::clicked, this, onClick);
    row->addWidget(b);
    return b;
  };
  // 首页 and |< do the same thing.
  add(Q("首页"), 36, [this] {
    pages_.First();
    ShowPage(pages_.Current());
  });
  add(QStringLiteral("|<"), 22, [this] {
    pages_.First();
    ShowPage(pages_.Current());
  })->setObjectName(QStringLiteral("FirstArrow"));
  // The number buttons are kept by page so ShowPage can restyle them. Each one is enabled only
  // when TopicPages allows that page.
  for (int k = 1; k <= app::TopicPages::kMaxPages; ++k) {
    pageButtons_[k - 1] = add(QString::number(k), 22, [this, k] {
      pages_.Go(k);
      ShowPage(pages_.Current());
    });
    pageButtons_[k - 1]->setEnabled(pages_.Enabled(k));
  }
  add(QStringLiteral(">|"), 22, [this] {
    pages_.Last();
    ShowPage(pages_.Current());
  })->setObjectName(QStringLiteral("LastArrow"));
  add(Q("上一页"), 48, [this] {
    pages_.Previous();
    ShowPage(pages_.Current());
  });
  add(Q("下一页"), 48, [this] {
    pages_.Next();
    ShowPage(pages_.Current());
  });
  add(Q("最末"), 36, [this] {
    pages_.Last();
    ShowPage(pages_.Current());
  });
  // Because of WA_DeleteOnClose, closing also destroys the window.
  add(Q("关闭"), 36, [this] { close(); });
  row->addStretch(1);
  layout->addWidget(strip);

  // Until this call every page button carries the normal frame, so this is where the first red
  // frame appears.
  ShowPage(pages_.Current());
}

// The stack index is 0-based and pages are 1-based.
int PictureTopicWindow::VisiblePage() const { return stack_->currentIndex() + 1; }

// k must lie in 1..kMaxPages, because the result of stack_->widget(k - 1) is used directly.
TopicPicture* PictureTopicWindow::Picture(int k) const {
  return stack_->widget(k - 1)->findChild<TopicPicture*>(QStringLiteral("Picture"));
}

QPlainTextEdit* PictureTopicWindow::Text(int k) const {
  return stack_->widget(k - 1)->findChild<QPlainTextEdit*>(QStringLiteral("Text"));
}

// Compares the converted caption with each button's exact shown text. It returns the first match
// in findChildren order, or null when no button matches.
QPushButton* PictureTopicWindow::Button(const char* gbkCaption) const {
  const QString caption = Q(gbkCaption);
  for (QPushButton* b : findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  return nullptr;
}

// Every page button is restyled on each call, so the red frame moves to page k instead of building
// up.
void PictureTopicWindow::ShowPage(int k) {
  for (int i = 1; i <= app::TopicPages::kMaxPages; ++i)
    pageButtons_[i - 1]->setStyleSheet(ButtonStyle(i == k ? kCurrentFrame : kButtonFrame));
  stack_->setCurrentIndex(k - 1);
}

PictureTopicWindow* ShowPictureTopic(const std::string& title, QWidget* parent) {
  auto* window = new PictureTopicWindow(title, parent);
  CentreOnScreen(window);
  window->show();
  return window;
}

}  // namespace ui

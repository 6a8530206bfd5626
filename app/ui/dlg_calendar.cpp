/*
 * Builds the modal perpetual-calendar window over calendar::CalendarDialog. Every control is a
 * label at a fixed pixel position, and presses on labels are handled in eventFilter rather than
 * through signals. A spin, "今天" or a show moves core_, and then ShowGrid copies core_.Grid() into
 * all the labels and both spinners. A day press changes only the frame and the sign. UpDown is a
 * small spinner that reports through its changed callback only when an arrow moves it.
 */
#include "app/ui/dlg_calendar.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <string>

#include "app/ui/fonts.h"
#include "app/ui/qt_text.h"
#include "calendar/day_calendar.h"
#include "platform/gbk_qt.h"
#include "platform/system.h"

namespace ui {

namespace {

// Colours of the window.
const QColor kTemplateGreen(0, 128, 0);  // the lunar text of an ordinary day
const QColor kMonthRed(255, 0, 0);
const QColor kHolidayOrange(255, 128, 0);
const QColor kTermBlue(83, 83, 255);
const QColor kWatermark(228, 234, 246);
const QColor kYearBlue(0, 0, 255);

// Template, and any colour this switch does not name, falls through to the green of an ordinary
// day.
QColor ColourOf(calendar::CellColour colour) {
  switch (colour) {
    case calendar::CellColour::Red:
      return kMonthRed;
    case calendar::CellColour::Orange:
      return kHolidayOrange;
    case calendar::CellColour::Blue:
      return kTermBlue;
    case calendar::CellColour::Template:
      break;
  }
  return kTemplateGreen;
}

// Sized in pixels rather than points, so the large digits fit the fixed pixel rectangles they are
// placed in.
QFont PixelFont(int pixels, bool bold = false) {
  QFont f = SongFont();
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// Sets the palette's WindowText role, which is the role a QLabel draws its text in.
void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
}

// No layout is used, and the window's size is fixed to match these positions.
QLabel* PlacedLabel(QWidget* parent, const QString& text, const QFont& font, QRect where,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* l = new QLabel(text, parent);
  l->setFont(font);
  l->setGeometry(where);
  l->setAlignment(align);
  return l;
}

// The grid: the top-left corner of the selection frame around cell k, from
// which the cell's two labels are placed.
constexpr int kGridLeft = 22;
constexpr int kGridTop = 68;
constexpr int kFrameWidth = 38;
constexpr int kFrameHeight = 30;
// Cells are 1-based, seven to a row. For k = 9, the row is 8 / 7 = 1 and the column is 8 % 7 = 1,
// so the corner is (22 + 2 + 42, 68 + 32) = (66, 100).
QPoint FrameCorner(int k) {
  const int row = (k - 1) / 7, column = (k - 1) % 7;
  return {kGridLeft + 2 + column * CalendarWindow::kColumnPitch, kGridTop + row * CalendarWindow::kRowPitch};
}

const char* const kWeekdays[7] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};

}  // namespace

// Starts at min. The up and down buttons each fill one half of the 17x32 widget.
UpDown::UpDown(int min, int max, QWidget* parent)
    : QWidget(parent), min_(min), max_(max), position_(min) {
  up_ = new QToolButton(this);
  up_->setArrowType(Qt::UpArrow);
  down_ = new QToolButton(this);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {up_, down_}) {
    // A held arrow repeats its step, and NoFocus keeps keyboard focus off the buttons.
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
  }
  connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
  resize(17, 32);
  up_->setGeometry(0, 0, 17, 16);
  down_->setGeometry(0, 16, 17, 16);
}

// Does not call the callback, so ShowGrid can set the spinners without their changed callbacks
// redrawing again.
void UpDown::SetPosition(int position) { position_ = std::clamp(position, min_, max_); }

void UpDown::Step(int by) {
  // At either end the clamp gives the same position and the callback is not called. For example,
  // at 12 the month spinner's up arrow does nothing.
  const int next = std::clamp(position_ + by, min_, max_);
  if (next == position_) return;
  position_ = next;
  if (changed) changed(position_);
}

CalendarWindow::CalendarWindow(QWidget* parent)
    : QDialog(parent), core_(platform::DatePart(platform::Now())) {
  setWindowTitle(Q("Quilmar日历"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(kWidth, kHeight);
  setModal(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);
  setFont(SongFont(9));

  // The watermark first, so that everything else lies over it.
  label20_ = PlacedLabel(this, QString(), PixelFont(64), QRect(kGridLeft, 84, 160, 80), Qt::AlignCenter);
  label16_ = PlacedLabel(this, QString(), PixelFont(120), QRect(176, 100, 150, 140), Qt::AlignCenter);
  // Both watermarks let presses through to the labels lying over them.
  for (QLabel* l : {label20_, label16_}) {
    SetTextColour(l, kWatermark);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  BuildTopRow();
  BuildGrid();

  // label22_ shows the selected day's sign, and label21_ shows the year's animal in red.
  label22_ = PlacedLabel(this, QString(), SongFont(9), QRect(196, 294, 70, 18), Qt::AlignRight | Qt::AlignVCenter);
  label21_ = PlacedLabel(this, QString(), PixelFont(14, true), QRect(270, 294, 56, 18),
                         Qt::AlignRight | Qt::AlignVCenter);
  SetTextColour(label21_, kMonthRed);

  // Centred on the desktop.
  if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
    QRect r(QPoint(0, 0), size());
    r.moveCenter(screen->availableGeometry().center());
    move(r.topLeft());
  }
}

void CalendarWindow::BuildTopRow() {
  label17_ = PlacedLabel(this, QString(), PixelFont(32), QRect(8, 4, 40, 40), Qt::AlignRight | Qt::AlignVCenter);
  PlacedLabel(this, Q("月"), PixelFont(16), QRect(50, 20, 18, 20));
  upDown2_ = new UpDown(1, 12, this);
  upDown2_->move(70, 10);
  label1_ = PlacedLabel(this, QString(), PixelFont(29), QRect(96, 6, 70, 36), Qt::AlignRight | Qt::AlignVCenter);
  SetTextColour(label1_, kYearBlue);
  PlacedLabel(this, Q("年"), PixelFont(16), QRect(168, 20, 18, 20));
  // The year spinner's range is the calendar's table years.
  upDown1_ = new UpDown(calendar::kFirstTableYear, calendar::kLastTableYear, this);
  upDown1_->move(188, 10);
  today_ = PlacedLabel(this, Q("今天"), SongFont(9), QRect(268, 16, 48, 22), Qt::AlignCenter);
  today_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  today_->setLineWidth(1);
  today_->setCursor(Qt::PointingHandCursor);

  // Presses on these three labels reach eventFilter.
  for (QLabel* l : {label17_, label1_, today_}) {
    l->installEventFilter(this);
    l->setCursor(Qt::PointingHandCursor);
  }
  // A spin moves core_ to the new year or month and redraws the whole grid.
  upDown1_->changed = [this](int year) {
    core_.SpinYear(year);
    ShowGrid();
  };
  upDown2_->changed = [this](int month) {
    core_.SpinMonth(month);
    ShowGrid();
  };
}

void CalendarWindow::BuildGrid() {
  // Weekday headings above and below the grid; Sunday and Saturday in red.
  const int rows = (calendar::kGridCells + 6) / 7;
  for (int c = 0; c < 7; ++c) {
    for (int y : {kGridTop - 18, kGridTop + rows * kRowPitch + 6}) {
      QLabel* h = PlacedLabel(this, Q(kWeekdays[c]), SongFont(9),
                              QRect(kGridLeft + c * kColumnPitch, y, kColumnPitch, 14), Qt::AlignCenter);
      if (c == 0 || c == 6) SetTextColour(h, kMonthRed);
    }
  }

  frame_ = new QFrame(this);
  frame_->setFrameStyle(QFrame::Box | QFrame::Plain);
  frame_->setLineWidth(1);
  QPalette fp = frame_->palette();
  fp.setColor(QPalette::WindowText, kTermBlue);
  frame_->setPalette(fp);
  frame_->resize(kFrameWidth, kFrameHeight);
  // The frame ignores presses, so a click inside it reaches the day's labels beneath.
  frame_->setAttribute(Qt::WA_TransparentForMouseEvents);

  // cells_[0] is never used; cells run from 1 to kGridCells, the same as the grid's.
  for (int k = 1; k <= calendar::kGridCells; ++k) {
    const QPoint corner = FrameCorner(k);
    // The day number lies 1 pixel right of and above the frame's corner,
    // the lunar text 16 pixels below it.
    Cell& cell = cells_[k];
    cell.day = PlacedLabel(this, QString(), SongFont(11), QRect(corner + QPoint(1, -1), QSize(36, 17)),
                           Qt::AlignHCenter | Qt::AlignVCenter);
    cell.lunar = PlacedLabel(this, QString(), SongFont(9), QRect(corner + QPoint(0, 16), QSize(kFrameWidth, 13)),
                             Qt::AlignHCenter | Qt::AlignVCenter);
    for (QLabel* l : {cell.day, cell.lunar}) {
      // The labels stay hidden until ShowGrid marks the cell shown, and their presses go through
      // eventFilter.
      l->hide();
      l->installEventFilter(this);
    }
  }
  // Raised last so the frame is drawn over the cells' labels.
  frame_->raise();
}

void CalendarWindow::MoveFrameTo(int cell) {
  // A cell outside 1 to kGridCells leaves the frame where it is, shown or hidden.
  if (cell < 1 || cell > calendar::kGridCells) return;
  frame_->move(FrameCorner(cell));
  frame_->show();
}

void CalendarWindow::ShowGrid() {
  const calendar::MonthGrid& g = core_.Grid();
  const QString year = QString::number(g.year);
  const QString month = QString::number(g.month);
  label20_->setText(year);
  label1_->setText(year);
  label17_->setText(month);
  label16_->setText(month);
  label21_->setText(Q(g.animal));
  // The spinners take the grid's year and month without reporting them back.
  upDown1_->SetPosition(g.year);
  upDown2_->SetPosition(g.month);
  for (int k = 1; k <= calendar::kGridCells; ++k) {
    const calendar::GridCell& c = g.cells[k];
    Cell& cell = cells_[k];
    // A cell that is not shown is hidden and keeps its old text; only shown cells are rewritten.
    cell.day->setVisible(c.shown);
    cell.lunar->setVisible(c.shown);
    if (!c.shown) continue;
    cell.day->setText(QString::number(c.day));
    SetTextColour(cell.day, Qt::black);
    cell.lunar->setText(Q(c.text));
    SetTextColour(cell.lunar, ColourOf(c.colour));
  }
  MoveFrameTo(g.selected);
  label22_->setText(Q(g.sign));
}

void CalendarWindow::ShowCurrent() {
  core_.Show();
  ShowGrid();
}

void CalendarWindow::showEvent(QShowEvent* event) {
  // Each show draws core_'s current month before the base class shows the window.
  ShowCurrent();
  QDialog::showEvent(event);
}

void CalendarWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The window is a glance at the calendar: it goes away as soon as the
  // user turns to another window.
  if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) close();
}

bool CalendarWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only mouse presses are handled here; every other event goes to QDialog.
  if (event->type() != QEvent::MouseButtonPress) return QDialog::eventFilter(watched, event);
  // The month number brings up the month spinner and the year brings up the year spinner, one at a
  // time. Returning true consumes the press.
  if (watched == label17_) {
    upDown2_->show();
    upDown1_->hide();
    return true;
  }
  if (watched == label1_) {
    upDown1_->show();
    upDown2_->hide();
    return true;
  }
  if (watched == today_) {
    core_.GoToday(platform::DatePart(platform::Now()));
    ShowGrid();
    return true;
  }
  for (int k = 1; k <= calendar::kGridCells; ++k) {
    if (watched != cells_[k].day && watched != cells_[k].lunar) continue;
    // A day press passes that cell's day number to core_ and updates only the frame and the sign;
    // the grid is not redrawn.
    core_.ClickDay(core_.Grid().cells[k].day);
    MoveFrameTo(k);
    label22_->setText(Q(core_.Grid().sign));
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void InstallCalendarCommands(app::CommandDispatcher& dispatcher, QWidget* parent) {
  dispatcher.Set(app::Action::PerpetualCalendar, [parent](const app::Command&) {
    // The static pointer holds the last window, or null once that window has been destroyed.
    // Deleting null does nothing.
    static QPointer<CalendarWindow> window;
    delete window.data();  // the window an earlier use left
    window = new CalendarWindow(parent);
    // exec blocks until the window closes, which also happens when it loses activation. The closed
    // window remains until the next use deletes it.
    window->exec();
  });
}

}  // namespace ui

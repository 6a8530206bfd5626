// The perpetual calendar window (TFRM_Date, "Quilmar日历"): a thin form over
// calendar::CalendarDialog.  One solar month as a grid of 37 cells, each a
// day number over its lunar text; spinners for the month and the year;
// "今天"; the selection frame; the year and month as a pale watermark; the
// animal of the year and the sign of the selected day.  The window closes
// when it loses activation.
#pragma once

#include <QDialog>

#include <array>
#include <functional>

#include "app/core/command_map.h"
#include "calendar/month_grid.h"

class QFrame;
class QLabel;
class QToolButton;

namespace ui {

// A pair of arrow buttons holding a position within a range (TUpDown).
class UpDown : public QWidget {
 public:
  UpDown(int min, int max, QWidget* parent);
  int Position() const { return position_; }
  // Sets the position (brought into the range) without reporting it.
  void SetPosition(int position);
  // Called with the new position after an arrow has changed it.
  std::function<void(int)> changed;
  QToolButton& Up() { return *up_; }
  QToolButton& Down() { return *down_; }

 private:
  void Step(int by);
  int min_, max_, position_;
  QToolButton* up_;
  QToolButton* down_;
};

class CalendarWindow : public QDialog {
 public:
  explicit CalendarWindow(QWidget* parent = nullptr);

  const calendar::CalendarDialog& Core() const { return core_; }
  // Controls, for tests: cell k is 1-37.
  QLabel& DayLabel(int k) { return *cells_[k].day; }
  QLabel& LunarLabel(int k) { return *cells_[k].lunar; }
  QFrame& SelectionFrame() { return *frame_; }
  QLabel& MonthLabel() { return *label17_; }
  QLabel& YearLabel() { return *label1_; }
  QLabel& AnimalLabel() { return *label21_; }
  QLabel& SignLabel() { return *label22_; }
  QLabel& YearWatermark() { return *label20_; }
  QLabel& MonthWatermark() { return *label16_; }
  QLabel& TodayButton() { return *today_; }
  UpDown& YearSpinner() { return *upDown1_; }
  UpDown& MonthSpinner() { return *upDown2_; }

  // The fixed size and the grid's geometry.
  static constexpr int kWidth = 339;
  static constexpr int kHeight = 319;
  static constexpr int kColumnPitch = 42;
  static constexpr int kRowPitch = 32;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Cell {
    QLabel* day = nullptr;
    QLabel* lunar = nullptr;
  };
  void BuildTopRow();
  void BuildGrid();
  void ShowCurrent();  // the month of the current date drawn, the spinners set
  void ShowGrid();     // the core's grid into the labels
  void MoveFrameTo(int cell);

  calendar::CalendarDialog core_;
  std::array<Cell, calendar::kGridCells + 1> cells_{};
  QLabel* label17_ = nullptr;  // month number
  QLabel* label1_ = nullptr;   // year
  QLabel* label20_ = nullptr;  // watermark year
  QLabel* label16_ = nullptr;  // watermark month
  QLabel* label21_ = nullptr;  // animal
  QLabel* label22_ = nullptr;  // sign
  QLabel* today_ = nullptr;
  QFrame* frame_ = nullptr;    // Shape2
  UpDown* upDown1_ = nullptr;  // year
  UpDown* upDown2_ = nullptr;  // month
};

// Sets the handler of "万年历法": frees the window an earlier use left, then
// shows a new one modally over `parent`.
void InstallCalendarCommands(app::CommandDispatcher& dispatcher, QWidget* parent);

}  // namespace ui

// The perpetual calendar without its window: the drawing of one solar month
// as a grid of 37 cells, and the state that the window's controls change.
// The window (app/ui/dlg_calendar.cpp) and the command-line tool show the
// same drawing.
#pragma once

#include <array>
#include <string>

#include "platform/datetime.h"

namespace calendar {

// Cells are numbered 1-37: cell k lies in row (k - 1) / 7 and column
// (k - 1) % 7, Sunday first.  A month of 31 days that begins on a Saturday
// fills cells 7-37.
inline constexpr int kGridCells = 37;

// The colour of a cell's lunar text: the template's dark green for a lunar
// day, red for the name of a month on its first day, orange for a festival
// or a public holiday, blue for a solar term.
enum class CellColour { Template, Red, Orange, Blue };
// "template", "red", "orange", "blue".
const char* ColourName(CellColour colour);

struct GridCell {
  bool shown = false;
  int day = 0;       // day of the month
  std::string text;  // the lunar text (GBK)
  CellColour colour = CellColour::Template;
};

struct MonthGrid {
  int year = 0;
  int month = 0;
  std::array<GridCell, kGridCells + 1> cells{};  // index 1-37; 0 unused
  int selected = 0;    // the cell of the selected day
  std::string animal;  // YearAnimal of the month's date
  std::string sign;    // SignOfDay of the selected day
};

// The cell of `day` in a month whose 1st falls on `firstWeekday` (1 = Sunday).
constexpr int CellOfDay(int day, int firstWeekday) { return firstWeekday + day - 1; }

// The drawing of the month of `date`, its day selected.  The lunar text of a
// day is, from the weakest rule to the strongest: the lunar day's name; the
// month's name on the first lunar day; a public holiday; a solar term; a
// lunar festival.
MonthGrid DrawMonth(platform::DateValue date);

// The day of the tables nearest to `date`: the date itself inside
// 1901-2050, else 1 January 1901 or 31 December 2050.
platform::DateValue NearestTableDate(platform::DateValue date);

// The state of the calendar window: the current date as year, month and day
// (the day kept as chosen even where a shorter month shows less), and the
// grid last drawn.
class CalendarDialog {
 public:
  // The current date starts as today, brought inside the tables.
  explicit CalendarDialog(platform::DateValue today);

  int Year() const { return year_; }
  int Month() const { return month_; }
  int Day() const { return day_; }
  const MonthGrid& Grid() const { return grid_; }

  // Showing the window: draws the month of the current date.
  void Show();
  // A day clicked in the grid: it becomes the current day and is framed;
  // the grid is not redrawn.  A day the month does not have is ignored.
  void ClickDay(int day);
  // The spinners (years 1901-2050, months 1-12; values beyond are brought
  // to the nearest end): the month of the current date in the new year or
  // month is drawn, its day cut to the month's length.
  void SpinYear(int year);
  void SpinMonth(int month);
  // "今天": the current date becomes today (brought inside the tables) and
  // the window shows it.
  void GoToday(platform::DateValue today);

 private:
  void SetDate(platform::DateValue date);
  void Redraw();

  int year_ = 0;
  int month_ = 0;
  int day_ = 0;
  MonthGrid grid_;
};

}  // namespace calendar

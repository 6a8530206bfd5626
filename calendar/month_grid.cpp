/*
 * Draws one solar month as a grid of cells. DrawMonth finds the weekday of the 1st, places each
 * day with CellOfDay, and layers its lunar text through FillText. CalendarDialog keeps the chosen
 * year, month and day and redraws through ClampedDate on Show, on a spin and on today. ClickDay
 * only moves the selection and the sign on a grid already drawn for the current month.
 */
#include "calendar/month_grid.h"

#include <algorithm>
#include <cstdlib>

#include "calendar/day_calendar.h"

namespace calendar {

// Template, and any value not listed, gives "template".
const char* ColourName(CellColour colour) {
  switch (colour) {
    case CellColour::Red:
      return "red";
    case CellColour::Orange:
      return "orange";
    case CellColour::Blue:
      return "blue";
    case CellColour::Template:
      break;
  }
  return "template";
}

namespace {

// The lunar text of one day; each rule overrides those before it.
void FillText(GridCell& cell, platform::DateValue monthDate, platform::DateValue day) {
  cell.text = LunarDayTitle(day);
  cell.colour = CellColour::Template;
  // abs covers the negative codes of leap months. Outside the tables LunarCode is 0, so no day
  // there counts as a first day.
  if (std::abs(LunarCode(day)) % 100 == 1) {  // the first day shows the month
    cell.text = LunarMonthTitle(day);
    cell.colour = CellColour::Red;
  }
  if (std::string holiday = PublicHoliday(cell.day, monthDate); !holiday.empty()) {
    cell.text = std::move(holiday);
    cell.colour = CellColour::Orange;
  }
  if (std::string term = SolarTermTitle(day); !term.empty()) {
    cell.text = std::move(term);
    cell.colour = CellColour::Blue;
  }
  if (std::string festival = LunarFestival(day); !festival.empty()) {
    cell.text = std::move(festival);
    cell.colour = CellColour::Orange;
  }
}

}  // namespace

MonthGrid DrawMonth(platform::DateValue date) {
  const platform::Ymd x = platform::DecodeDate(date);
  MonthGrid grid;
  grid.year = x.year;
  grid.month = x.month;
  grid.animal = YearAnimal(date);
  const int firstDay = platform::EncodeDate(x.year, x.month, 1);
  // CellOfDay puts day d in cell first + d - 1; with the 1st on a Sunday (1), day d sits in cell
  // d.
  const int first = platform::DayOfWeek(firstDay);
  const int n = DaysInMonth(date);
  for (int d = 1; d <= n; ++d) {
    GridCell& cell = grid.cells[CellOfDay(d, first)];
    const platform::DateValue e = firstDay + d - 1;
    cell.shown = true;
    cell.day = d;
    FillText(cell, date, e);
    if (d == x.day) {
      grid.selected = CellOfDay(d, first);
      grid.sign = SignOfDay(d, e);
    }
  }
  return grid;
}

platform::DateValue NearestTableDate(platform::DateValue date) {
  const int first = platform::EncodeDate(kFirstTableYear, 1, 1);
  const int last = platform::EncodeDate(kLastTableYear, 12, 31);
  return std::clamp(platform::DatePart(date), first, last);
}

CalendarDialog::CalendarDialog(platform::DateValue today) { SetDate(NearestTableDate(today)); }

void CalendarDialog::SetDate(platform::DateValue date) {
  const platform::Ymd ymd = platform::DecodeDate(date);
  year_ = ymd.year;
  month_ = ymd.month;
  day_ = ymd.day;
}

// ClampedDate draws 30 when day_ is 31 in a 30-day month, while day_ itself keeps 31.
void CalendarDialog::Redraw() { grid_ = DrawMonth(ClampedDate(year_, month_, day_)); }

void CalendarDialog::Show() { Redraw(); }

void CalendarDialog::ClickDay(int day) {
  if (day < 1 || day > platform::DaysInMonth(year_, month_)) return;
  day_ = day;
  // The frame and the sign follow the click; the texts of the grid stay.
  if (grid_.year == year_ && grid_.month == month_) {
    const int first = platform::DayOfWeek(platform::EncodeDate(year_, month_, 1));
    grid_.selected = CellOfDay(day, first);
    grid_.sign = SignOfDay(day, platform::EncodeDate(year_, month_, day));
  }
}

void CalendarDialog::SpinYear(int year) {
  // The month and day are kept, and Redraw cuts the day to the new month's length.
  year_ = std::clamp(year, kFirstTableYear, kLastTableYear);
  Redraw();
}

void CalendarDialog::SpinMonth(int month) {
  month_ = std::clamp(month, 1, 12);
  Redraw();
}

void CalendarDialog::GoToday(platform::DateValue today) {
  SetDate(NearestTableDate(today));
  Show();
}

}  // namespace calendar

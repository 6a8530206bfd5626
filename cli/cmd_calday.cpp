// The day calendar of 1901-2050 and the perpetual calendar's drawing of a
// month.
#include <string>

#include "calendar/day_calendar.h"
#include "calendar/month_grid.h"
#include "cli/command.h"
#include "platform/datetime.h"

namespace {

// A date of the day calendar's years; a usage error for any other text.
int TableDay(const std::string& text) {
  const auto date = platform::ParseDate(text);
  if (!date) throw cli::UsageError{"'" + cli::Shown(text) + "' is not a date (Y-M-D)"};
  const int year = platform::DecodeDate(*date).year;
  if (year < calendar::kFirstTableYear || year > calendar::kLastTableYear)
    throw cli::UsageError{"'" + cli::Shown(text) + "' lies outside the years 1901-2050 of the day calendar"};
  return platform::DatePart(*date);
}

void RejectOptions(const cli::Args& args) {
  const auto unknown = args.Unknown({});
  if (!unknown.empty()) throw cli::UsageError{"unknown option --" + cli::Shown(unknown.front())};
}

int RunCalday(const cli::Args& args) {
  RejectOptions(args);
  const auto& words = args.Positional();
  if (words.empty() || words.size() > 2) throw cli::UsageError{"expected FROM [TO]"};
  const int from = TableDay(words[0]);
  const int to = words.size() == 2 ? TableDay(words[1]) : from;
  if (to < from) throw cli::UsageError{"TO lies before FROM"};
  cli::BlockWriter out;
  for (int date = from; date <= to; ++date) {
    const int day = platform::DecodeDate(date).day;
    out.Line(platform::FormatDate(date) + '\t' + std::to_string(calendar::LunarCode(date)) + '\t' +
             calendar::LunarMonthTitle(date) + '\t' + calendar::LunarDayTitle(date) + '\t' +
             calendar::LunarFestival(date) + '\t' + calendar::SolarTermTitle(date) + '\t' +
             calendar::PublicHoliday(day, date) + '\t' + calendar::YearAnimal(date) + '\t' +
             calendar::SignOfDay(day, date));
  }
  return 0;
}

int RunCalendar(const cli::Args& args) {
  RejectOptions(args);
  const auto& words = args.Positional();
  if (words.size() != 1) throw cli::UsageError{"expected DATE"};
  const calendar::MonthGrid grid = calendar::DrawMonth(TableDay(words[0]));
  cli::Out("title\t" + std::to_string(grid.year) + '\t' + std::to_string(grid.month));
  for (int k = 1; k <= calendar::kGridCells; ++k) {
    const calendar::GridCell& cell = grid.cells[k];
    if (!cell.shown) continue;
    cli::Out("cell\t" + std::to_string(k) + '\t' + std::to_string(cell.day) + '\t' + cell.text + '\t' +
             calendar::ColourName(cell.colour));
  }
  cli::Out("selected\t" + std::to_string(grid.selected));
  cli::Out("animal\t" + grid.animal);
  cli::Out("sign\t" + grid.sign);
  return 0;
}

cli::Registrar caldayCommand({
    "calday",
    "day calendar of 1901-2050: lunar day, festival, term, holiday",
    "usage: zorvath-cli calday FROM [TO]\n"
    "  One line per solar day from FROM to TO (dates Y-M-D within 1901-2050),\n"
    "  TAB-separated: the date, the lunar code (month * 100 + day, negative in a\n"
    "  leap month), the lunar month and day titles, the lunar festival, the solar\n"
    "  term, the public holiday, the animal of the year and the western sign.\n"
    "  Empty fields stay empty.",
    RunCalday,
    false,  // reads no data
});

cli::Registrar calendarCommand({
    "calendar",
    "the perpetual calendar's month of a date",
    "usage: zorvath-cli calendar DATE\n"
    "  The perpetual calendar's drawing of the month of DATE (Y-M-D within\n"
    "  1901-2050), TAB-separated:\n"
    "    title  YEAR  MONTH\n"
    "    cell   K  DAY  TEXT  COLOUR   one line per shown cell K (1-37, Sunday\n"
    "                                  first); COLOUR is template, red, orange\n"
    "                                  or blue\n"
    "    selected  K                   the cell of DATE's day\n"
    "    animal  …                     the animal of the year\n"
    "    sign  …                       the sign of DATE's day",
    RunCalendar,
    false,  // reads no data
});

}  // namespace

// zorvath-cli calendar DATE: the perpetual calendar's drawing of a month.
#include "calendar/day_calendar.h"
#include "calendar/month_grid.h"
#include "cli/command.h"
#include "cli/json.h"
#include "cli/shared.h"

namespace {

// DrawMonth lays out the whole month of the given date; both outputs walk the same 1-based cell
// numbers up to kGridCells and skip cells not shown, so the numbers written can have gaps and
// cells[0] is never read.
int RunCalendar(const cli::Args& args) {
  const calendar::MonthGrid grid = calendar::DrawMonth(platform::DatePart(args.Date("DATE")));
  if (args.Json()) {
    cli::Json cells = cli::Json::Array();
    for (int k = 1; k <= calendar::kGridCells; ++k) {
      const calendar::GridCell& cell = grid.cells[k];
      if (!cell.shown) continue;
      cells.Add(cli::Json::Object()
                    .Set("cell", k)
                    .Set("day", cell.day)
                    .Set("text", cell.text)
                    .Set("colour", calendar::ColourName(cell.colour)));
    }
    // One object holds the shown cells plus the year, month, selected cell, animal and sign, the
    // same items the tagged text lines carry below.
    cli::OutJson(cli::Json::Object()
                     .Set("year", grid.year)
                     .Set("month", grid.month)
                     .Set("cells", cells)
                     .Set("selected", grid.selected)
                     .Set("animal", grid.animal)
                     .Set("sign", grid.sign));
    return 0;
  }
  // Each text line starts with its record kind (title, cell, selected, animal, sign) so a reader
  // can parse by that first field; the title always comes first and the three single lines last.
  cli::Out("title\t" + std::to_string(grid.year) + '\t' + std::to_string(grid.month));
  for (int k = 1; k <= calendar::kGridCells; ++k) {
    const calendar::GridCell& cell = grid.cells[k];
    if (!cell.shown) continue;
    cli::Out("cell\t" + std::to_string(k) + '\t' + std::to_string(cell.day) + '\t' + cell.text + '\t' +
             calendar::ColourName(cell.colour));
  }
  // selected is the cell number of the requested date, in the same numbering as the cell lines, so
  // it can be matched against them.
  cli::Out("selected\t" + std::to_string(grid.selected));
  cli::Out("animal\t" + grid.animal);
  cli::Out("sign\t" + grid.sign);
  return 0;
}

const cli::Registrar calendarCommand({
    .name = "calendar",
    .summary = "万年历窗口里某个日期所在的月",
    .description = "以 TAB 分隔写出万年历这个月的画面：\n"
                   "  title  年  月\n"
                   "  cell   格  日  文字  颜色     每个显示的格一行（1-37，星期日在前）；颜色为\n"
                   "                                template、red、orange 或 blue\n"
                   "  selected  格                  日期那天的格\n"
                   "  animal  …                     年的生肖\n"
                   "  sign  …                       那天的星座",
    .positionals = {cli::DayCalendarDate(cli::DateParam("DATE", "日期", "公历日期")).Required()},
    .run = RunCalendar,
    .readsData = false,
});

}  // namespace

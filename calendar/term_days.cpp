// The term-day table.  Its rows are computed when the program is built, by
// the solar-term astronomy of tools/astro (the Beijing calendar day of each
// term), and included here from the build tree.
//
// Three rows are fixed by hand instead: 1901, 2024 and 2050 are the rows
// that other calendars print and that users compare against, and they are
// kept exactly as printed.  For 1901 and 2024 the astronomy gives the same
// bytes.  For 2050 it does not in one place: 白露 of 2050 falls on
// 7 September at about 18:00 Beijing time (byte 0x88), while the printed row
// has 0x78, 白露 on the 8th.  The printed byte is kept so that our calendar
// shows what the others show.
#include <array>
#include <cstdint>

#include "calendar/day_calendar.h"

namespace calendar {

namespace {

using Row = std::array<std::uint8_t, 12>;
using Table = std::array<Row, kTableYears>;

constexpr Table kAstronomical = {{
#include "term_day_rows.inc"
}};

struct FixedRow {
  int year;
  Row bytes;
};
constexpr FixedRow kFixedRows[] = {
    {1901, {0x96, 0xB4, 0x96, 0xA6, 0x97, 0x97, 0x78, 0x79, 0x79, 0x69, 0x78, 0x77}},
    {2024, {0x95, 0xB4, 0xA5, 0xB4, 0xA5, 0xA6, 0x97, 0x87, 0x87, 0x78, 0x87, 0x96}},
    {2050, {0xA5, 0xC3, 0xA5, 0xB5, 0xA6, 0xA6, 0x87, 0x88, 0x78, 0x78, 0x87, 0x87}},
};

constexpr Table WithFixedRows() {
  Table t = kAstronomical;
  for (const FixedRow& f : kFixedRows) t[f.year - kFirstTableYear] = f.bytes;
  return t;
}

}  // namespace

const std::array<std::array<std::uint8_t, 12>, kTableYears> TermDayTable = WithFixedRows();

}  // namespace calendar

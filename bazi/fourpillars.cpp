#include "bazi/fourpillars.h"

#include <algorithm>
#include <cstdio>

#include "bazi/birthday.h"
#include "calendar/lunar.h"
#include "platform/datetime.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"
#include "textdb/query.h"

namespace bazi {
namespace {

// Month branch of a month-day key (month * 100 + day) by the fixed table:
// the months open on fixed calendar days.
int MonthBranchOfKey(int key) {
  struct Range {
    int from, to, branch;
  };
  static constexpr Range kTable[] = {
      {204, 305, 2},   {306, 404, 3},   {405, 504, 4},   {505, 605, 5},  {606, 706, 6},
      {707, 807, 7},   {808, 907, 8},   {908, 1007, 9},  {1008, 1106, 10}, {1107, 1207, 11},
      {1208, 1231, 0}, {101, 105, 0},   {106, 203, 1},
  };
  for (const Range& r : kTable)
    if (key >= r.from && key <= r.to) return r.branch;
  return 1;  // key 100 (a jie instant on 1 January cannot occur): 丑
}

int DayOfYear(int year, int month, int day) {
  int d = day;
  for (int m = 1; m < month; ++m) d += platform::DaysInMonth(year, m);
  return d;
}

// Days from the birth date to the first jie-term day, looking forward
// (step +1) or backward (step -1); 32 at most.
int DaysToJie(platform::DateValue birthDate, int step) {
  for (int j = 1; j <= 32; ++j)
    if (IsJieTerm(calendar::SolarTermOfDay(birthDate + step * j))) return j;
  return 32;
}

}  // namespace

std::string JieInstantStatement(int year, const std::string& date) {
  // The twelve jie terms from 立春, 小寒 last.
  std::string terms;
  for (int n = 2; n <= 24; n += 2) terms += std::string(n > 2 ? "," : "") + "'" + calendar::SolarTerms[n % 24].name + "'";
  return "select top 1 SJ from JQ where YearA = " + std::to_string(year) + "  and JQ in (" + terms +
         ") and FORMAT(SJ,'yyyy-mm-dd') = '" + date + "'";
}

bool BornBeforeJieInstant(int year, platform::DateValue birthMoment) {
  // The instant only refines the fixed day table; any failure (an instant
  // that is no date among them) leaves it out.
  return textdb::RunStyled<bool>(textdb::FailStyle::Swallow, false, [&] {
    textdb::Query q(textdb::StemBranchDbConnection());
    q.SetSql(JieInstantStatement(year, platform::FormatDate(birthMoment)));
    q.Open();
    if (q.RecordCount() != 1) return false;
    return birthMoment < q.FieldByName("SJ").AsDateTime();
  });
}

FourPillars ComputeFourPillars(int year, int month, int day, int hour, int minute,
                               const std::string& sexText) {
  FourPillars c;
  const platform::DateValue birthDate = platform::EncodeDate(year, month, day);
  const platform::DateValue birthMoment =
      platform::EncodeDateTime(year, month, day, hour, minute, 0, 0);

  c.beforeJieInstant = BornBeforeJieInstant(year, birthMoment);
  const int key = month * 100 + day - (c.beforeJieInstant ? 1 : 0);

  const int pillarYear = key >= 204 ? year : year - 1;
  c.year = Pillar{Mod(pillarYear - 4, 10), Mod(pillarYear - 4, 12)};

  const int monthBranch = MonthBranchOfKey(key);
  const int k = Mod(monthBranch - 2, 12);
  c.month = Pillar{Mod(2 * c.year.stem + 2 + k, 10), monthBranch};

  const long long g = year - 1;
  const long long days = 5 * g + g / 4 - g / 100 + g / 400 + DayOfYear(year, month, day) + 6014;
  const int cycle = static_cast<int>(((days % 60) + 60) % 60);
  c.day = Pillar{cycle % 10, cycle % 12};

  const int hourBranch = Mod((hour + 1) / 2, 12);
  c.hour = Pillar{Mod(2 * c.day.stem + hourBranch, 10), hourBranch};

  c.male = sexText == "男";
  const bool yinYear = c.year.stem % 2 == 1;
  c.backward = yinYear ? c.male : !c.male;

  c.conception = Pillar{Mod(c.month.stem + 1, 10), Mod(c.month.branch + 3, 12)};

  // Three days to the jie term count as one year of age.  A term 31 or 32
  // days away would give 11: the cycle then starts at 10, the latest age the
  // luck tables lay out, never back at 1.
  const int j = DaysToJie(birthDate, c.backward ? -1 : 1);
  c.luckStartAge = std::min((j + 2) / 3, 10);

  for (int n = 0; n < 10; ++n) {
    const int s = c.backward ? -n : n;
    c.luck[n] = Pillar{Mod(c.month.stem + s, 10), Mod(c.month.branch + s, 12)};
  }

  // Hidden stems belong to the branch of their own pillar.
  c.hiddenRow[0] = c.year.branch;
  c.hiddenRow[1] = c.month.branch;
  c.hiddenRow[2] = c.day.branch;
  c.hiddenRow[3] = c.hour.branch;

  c.birthdayText = BirthdayText(year, month, day, hour);
  return c;
}

}  // namespace bazi

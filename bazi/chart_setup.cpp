/*
 * Sets up a four-pillar chart under a practitioner's choices. It reads the jie instants of the JQ
 * table once per public call and passes them to every Compute run. Compute starts from
 * ComputeFourPillars of the standard-time moment. It then takes the day and hour from the true
 * solar time, the year and month from the exact instants, and applies the late-zishi day change.
 * Last it works out the luck start from the interval to the relevant instant. ChartSetupLines
 * recomputes the chart with the choices added one at a time, to tell which choice changed each
 * pillar. CompareLines computes every combination that can matter for the birth.
 */
#include "bazi/chart_setup.h"

#include <algorithm>
#include <cmath>

#include "calendar/lunar.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"
#include "textdb/query.h"

namespace bazi {
namespace {

// One minute as a fraction of a day, the unit DateValue counts in.
constexpr double kMinute = 1.0 / 1440.0;

// Jie terms sit at the even SolarTerms indices, so term k is SolarTerms[2k]. A middle-term name
// gives -1.
int JieOfName(const std::string& name) {
  for (int k = 0; k < 12; ++k)
    if (name == calendar::SolarTerms[2 * k].name) return k;
  return -1;
}

// The instants around a moment: the last one at or before it and the first
// one after it.
struct Around {
  const JieInstant* last = nullptr;
  const JieInstant* next = nullptr;
};
// The instants must be in time order, so the last match is the latest one at or before the moment.
// An instant equal to the moment counts as last.
Around InstantsAround(const std::vector<JieInstant>& instants, platform::DateValue moment) {
  Around a;
  for (const JieInstant& i : instants) {
    if (i.at <= moment) a.last = &i;
    else if (!a.next) a.next = &i;
  }
  return a;
}

const JieInstant* Lichun(const std::vector<JieInstant>& instants, int year) {
  for (const JieInstant& i : instants)
    if (i.term == 1 && i.year == year) return &i;
  return nullptr;
}

// 40 months gives "3岁4个月", 36 gives "3岁" and 4 gives "4个月".
std::string YearsAndMonths(int months) {
  const int years = months / 12, rest = months % 12;
  if (rest == 0) return std::to_string(years) + "岁";
  return (years > 0 ? std::to_string(years) + "岁" : std::string()) + std::to_string(rest) + "个月";
}

void SetMonthAndYear(FourPillars& c, int pillarYear, int monthBranch) {
  // The pillar year minus 4 indexes the stem and branch cycles, so 1984 gives stem 0 and branch 0.
  c.year = Pillar{Mod(pillarYear - 4, 10), Mod(pillarYear - 4, 12)};
  // The month stem follows the year stem, and the branch's offset from branch 2 counts the months
  // from the first.
  c.month = Pillar{Mod(2 * c.year.stem + 2 + Mod(monthBranch - 2, 12), 10), monthBranch};
  c.hiddenRow[0] = c.year.branch;
  c.hiddenRow[1] = c.month.branch;
  const bool yinYear = c.year.stem % 2 == 1;
  c.backward = yinYear ? c.male : !c.male;
  c.conception = Pillar{Mod(c.month.stem + 1, 10), Mod(c.month.branch + 3, 12)};
  for (int n = 0; n < 10; ++n) {
    const int s = c.backward ? -n : n;
    // Luck pillars step forward or backward from the month pillar, so luck[0] is the month pillar
    // itself.
    c.luck[n] = Pillar{Mod(c.month.stem + s, 10), Mod(c.month.branch + s, 12)};
  }
}

// The chart of a birth with the instants of the years around it read once.
SetUpChart Compute(const birth::Birth& birth, const std::string& sexText, const birth::ChartSetup& setup,
                   const std::vector<JieInstant>& instants) {
  SetUpChart s;
  s.moment = birth::ResolveMoment(birth, setup);
  // The year, the month and the luck count with Beijing time, which the
  // jie instants are given in; the true solar time of the place sets the
  // day and the hour.
  const platform::DateValue m = s.moment.standard;
  // Decodes a sixtieth of a second later so a moment stored a hair below a whole minute does not
  // decode as the minute before.
  const platform::Ymd d = platform::DecodeDate(m + kMinute / 1000.0);
  const platform::Hms t = platform::DecodeTime(m + kMinute / 1000.0);
  FourPillars& c = s.chart;
  c = ComputeFourPillars(d.year, d.month, d.day, t.hour, t.minute, sexText);
  const int hour = s.moment.Hour();
  // Only the day and hour, with their hidden-stem rows, come from the local solar time; year and
  // month stay on Beijing time.
  if (s.moment.trueSolarApplied) {
    const platform::Ymd local = s.moment.Date();
    const FourPillars here = ComputeFourPillars(local.year, local.month, local.day, hour, s.moment.Minute(), sexText);
    c.day = here.day;
    c.hour = here.hour;
    c.hiddenRow[2] = here.hiddenRow[2];
    c.hiddenRow[3] = here.hiddenRow[3];
  }

  const Around around = InstantsAround(instants, m);
  if (setup.jie == birth::JieSchool::kExact) {
    const JieInstant* lichun = Lichun(instants, d.year);
    if (around.last && lichun) {
      // The term before the moment sets the month branch: 立春 (term 1) gives branch 2 and 小寒 (term
      // 0) gives branch 1. A moment before this year's 立春 belongs to the previous pillar year.
      SetMonthAndYear(c, m >= lichun->at ? d.year : d.year - 1, (around.last->term + 1) % 12);
    } else {
      // The fixed-day year and month from ComputeFourPillars stay in place; only the notes report
      // the fallback.
      s.exactUnavailable = true;
    }
  }

  // Hour 23 falls in branch 0. Under the late school the day pillar moves one step on, and the
  // hour stem is recomputed from the new day stem.
  if (setup.zishi == birth::ZishiSchool::kLate && hour == 23) {
    c.day = Pillar{Mod(c.day.stem + 1, 10), Mod(c.day.branch + 1, 12)};
    c.hour = Pillar{Mod(2 * c.day.stem + c.hour.branch, 10), c.hour.branch};
    c.hiddenRow[2] = c.day.branch;
  }

  // The exact interval to the jie instant the luck counts to.
  const JieInstant* target = c.backward ? around.last : around.next;
  if (target) {
    const double days = std::fabs(target->at - m);
    // Three days count as a year, so one day counts as four months. Take 10.2 days: 40.8 floors to
    // 40 months, and 3.4 ceils to age 4. The small epsilons keep exact multiples from tipping
    // under floating-point error.
    s.luckMonths = static_cast<int>(std::floor(days * 4.0 + 1e-9));
    // Outside the exact school, or without instants, the age stays as ComputeFourPillars counted
    // it in whole days.
    if (setup.jie == birth::JieSchool::kExact && !s.exactUnavailable)
      c.luckStartAge = std::clamp(static_cast<int>(std::ceil(days / 3.0 - 1e-9)), 1, 10);
  }
  // The months form needs an interval, so without a target instant the text falls back to whole
  // years.
  s.luckStartText = setup.luckAge == birth::LuckAgeSchool::kMonths && s.luckMonths
                        ? YearsAndMonths(*s.luckMonths)
                        : std::to_string(c.luckStartAge) + "岁";

  for (const JieInstant* i : {around.last, around.next})
    if (i && std::fabs(i->at - m) < 2 * kMinute) s.nearJie = i->term;
  return s;
}

std::vector<JieInstant> InstantsFor(const birth::Birth& birth) {
  // The years on either side cover the instant before an early-January birth and the one after a
  // late-December birth.
  return JieInstants(birth.solar.year - 1, birth.solar.year + 1);
}

// The values a note compares.
struct Outcome {
  std::string items[5];
};
constexpr const char* kItemNames[5] = {"年柱", "月柱", "日柱", "时柱", "起运"};

Outcome OutcomeOf(const SetUpChart& s) {
  return Outcome{{PillarText(s.chart.year), PillarText(s.chart.month), PillarText(s.chart.day),
                  PillarText(s.chart.hour), s.luckStartText}};
}

}  // namespace

std::string JieName(int term) { return term >= 0 && term < 12 ? calendar::SolarTerms[2 * term].name : ""; }

std::vector<JieInstant> JieInstants(int fromYear, int toYear) {
  // Any database failure gives an empty list, which Compute treats as no instants.
  return textdb::RunStyled<std::vector<JieInstant>>(textdb::FailStyle::Swallow, {}, [&] {
    textdb::Query q(textdb::StemBranchDbConnection());
    q.SetSql("select YearA, JQ, SJ from JQ where YearA >= " + std::to_string(fromYear) +
             " and YearA <= " + std::to_string(toYear));
    q.Open();
    std::vector<JieInstant> instants;
    for (; !q.Eof(); q.Next()) {
      const int term = JieOfName(q.FieldByName("JQ").AsString());
      if (term < 0) continue;
      try {
        instants.push_back(JieInstant{term, q.FieldByName("YearA").AsInteger(), q.FieldByName("SJ").AsDateTime()});
      } catch (const std::exception&) {  // a row that is no date
      }
    }
    // InstantsAround depends on time order, and the statement asks for none.
    std::sort(instants.begin(), instants.end(),
              [](const JieInstant& a, const JieInstant& b) { return a.at < b.at; });
    return instants;
  });
}

SetUpChart ComputeChart(const birth::Birth& birth, const std::string& sexText, const birth::ChartSetup& setup) {
  return Compute(birth, sexText, setup, InstantsFor(birth));
}

std::vector<std::string> ChartSetupLines(const birth::Birth& birth, const std::string& sexText,
                                         const birth::ChartSetup& setup, const SetUpChart& chosen) {
  std::vector<std::string> lines;
  const std::vector<JieInstant> instants = InstantsFor(birth);
  // A default setup adds no setup lines or notes; only the near-jie warning can appear.
  if (!setup.IsDefault()) {
    lines = birth::SetupLines(chosen.moment, setup);
    if (chosen.exactUnavailable) lines.push_back("注：节气表中没有这一时刻的交节时刻，月令仍按固定日期");
    // The choices added one at a time: a change is put down to the choices
    // under which it happened.
    struct Step {
      const char* reason;
      void (*apply)(birth::ChartSetup&, const birth::ChartSetup&);
    };
    // Each step copies one choice on top of those already applied, in this order. The true solar
    // time brings its place along.
    static constexpr Step kSteps[] = {
        {"夏令时", [](birth::ChartSetup& s, const birth::ChartSetup& c) { s.summerTime = c.summerTime; }},
        {"真太阳时",
         [](birth::ChartSetup& s, const birth::ChartSetup& c) {
           s.trueSolarTime = c.trueSolarTime;
           s.place = c.place;
         }},
        {"节气交接时刻", [](birth::ChartSetup& s, const birth::ChartSetup& c) { s.jie = c.jie; }},
        {"晚子时换日", [](birth::ChartSetup& s, const birth::ChartSetup& c) { s.zishi = c.zishi; }},
        {"起运精确到月", [](birth::ChartSetup& s, const birth::ChartSetup& c) { s.luckAge = c.luckAge; }},
    };
    birth::ChartSetup step;
    // The starting setup is default-constructed, so base is what the notes compare against.
    const Outcome base = OutcomeOf(Compute(birth, sexText, step, instants));
    Outcome previous = base;
    std::string reasons[5];
    for (const Step& st : kSteps) {
      st.apply(step, setup);
      const Outcome now = OutcomeOf(Compute(birth, sexText, step, instants));
      // A difference from the previous step credits that step's reason, joined with 、 and never
      // repeated. If summer time and true solar time both move the hour, its reason reads
      // 夏令时、真太阳时.
      for (int i = 0; i < 5; ++i)
        if (now.items[i] != previous.items[i] && reasons[i].find(st.reason) == std::string::npos)
          reasons[i] += (reasons[i].empty() ? "" : "、") + std::string(st.reason);
      previous = now;
    }
    const Outcome final = OutcomeOf(chosen);
    // Notes compare only the final outcome with the default, so an item that changed and changed
    // back gets no note.
    for (int i = 0; i < 5; ++i)
      if (final.items[i] != base.items[i])
        lines.push_back("注：按" + reasons[i] + "，" + kItemNames[i] + "为" + final.items[i] + "（默认方法为" +
                        base.items[i] + "）");
  }
  if (chosen.nearJie) {
    // The wording depends on whether the exact instants actually set the month.
    const bool exact = setup.jie == birth::JieSchool::kExact && !chosen.exactUnavailable;
    lines.push_back("出生时刻距" + JieName(*chosen.nearJie) + "交节不足两分钟，" +
                    (exact ? "月柱以交节时刻为准，" : "月柱可能因几分钟之差而不同，") + "请核对出生时间");
  }
  return lines;
}

std::vector<std::string> CompareLines(const birth::Birth& birth, const std::string& sexText,
                                      const birth::ChartSetup& chosen) {
  const std::vector<JieInstant> instants = InstantsFor(birth);
  // A choice that cannot matter is held off. That gives 8, 16 or 32 rows under the header.
  const bool withPlace = chosen.place.has_value();
  const bool withSummer = calendar::SummerTimeOf(birth::ClockMoment(birth)) != calendar::SummerTime::kNone;
  auto pad = [](std::string text, std::size_t width) {
    // Pads by byte count, so the columns line up by bytes.
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
  };
  std::string header = "真太阳时  夏令时  节气交接  子时        起运    年柱  月柱  日柱  时柱  起运";
  std::vector<std::string> lines{header};
  for (int solar = 0; solar <= (withPlace ? 1 : 0); ++solar)
    for (int summer = 0; summer <= (withSummer ? 1 : 0); ++summer)
      for (int jie = 0; jie <= 1; ++jie)
        for (int zishi = 0; zishi <= 1; ++zishi)
          for (int luck = 0; luck <= 1; ++luck) {
            birth::ChartSetup s;
            s.place = chosen.place;
            s.trueSolarTime = solar == 1;
            s.summerTime = summer == 1;
            s.jie = jie ? birth::JieSchool::kExact : birth::JieSchool::kTable;
            s.zishi = zishi ? birth::ZishiSchool::kLate : birth::ZishiSchool::kKeep;
            s.luckAge = luck ? birth::LuckAgeSchool::kMonths : birth::LuckAgeSchool::kYears;
            const SetUpChart c = Compute(birth, sexText, s, instants);
            std::string line = pad(solar ? "用" : "不用", 10) + pad(summer ? "用" : "不用", 8) +
                               pad(birth::JieSchoolName(s.jie), 10) + pad(birth::ZishiSchoolName(s.zishi), 12) +
                               pad(birth::LuckAgeSchoolName(s.luckAge), 8) + PillarText(c.chart.year) + "  " +
                               PillarText(c.chart.month) + "  " + PillarText(c.chart.day) + "  " +
                               PillarText(c.chart.hour) + "  " + c.luckStartText;
            // A chosen summer or true solar time that cannot apply to this birth matches the row
            // without it.
            const bool isChosen = s.jie == chosen.jie && s.zishi == chosen.zishi && s.luckAge == chosen.luckAge &&
                                  s.summerTime == (chosen.summerTime && withSummer) &&
                                  s.trueSolarTime == (chosen.trueSolarTime && withPlace);
            if (s.IsDefault()) line += "  （默认）";
            if (isChosen) line += "  ←所选";
            lines.push_back(line);
          }
  return lines;
}

}  // namespace bazi

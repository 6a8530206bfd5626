/*
 * Builds one chart of a birth in two parallel forms: ordered field/value text lines and a JSON
 * object. ComputeChart sets the chart up once, and every value after it is read from that result,
 * the birth and the check's record. The spirit-star and bone-weight strings computed for the lines
 * are reused for the JSON, so both forms carry the same text.
 */
#include "cli/bazi_chart.h"

#include "bazi/boneweight.h"
#include "bazi/chart_setup.h"
#include "bazi/fourpillars.h"
#include "bazi/report.h"
#include "bazi/shensha.h"
#include "bazi/tally.h"

namespace cli {

BaziChart ChartOf(const birth::Birth& b, const birth::BirthRecord& r, const std::string& sex,
                  const birth::ChartSetup& setup) {
  const bazi::SetUpChart setUp = bazi::ComputeChart(b, sex, setup);
  const bazi::FourPillars& c = setUp.chart;
  // Indexed in step with kPositions: year, month, day, hour.
  const bazi::Pillar* pillars[4] = {&c.year, &c.month, &c.day, &c.hour};
  const char* const kPositions[4] = {"year", "month", "day", "hour"};
  BaziChart chart;
  // Lines come out in the order of the calls below.
  auto line = [&](const char* field, const std::string& value) { chart.lines.emplace_back(field, value); };
  line("solar_date", r.SolarDate);
  line("lunar_text", r.LunarText);
  line("constellation", r.Constellation);
  line("zodiac", r.ZodiacAnimal);
  line("lunar_year", r.LunarYear);
  line("lunar_month", r.LunarMonth);
  line("lunar_day", r.LunarDay);
  line("hour_number", r.HourNumber);
  for (int i = 0; i < 4; ++i) line(kPositions[i], bazi::PillarText(*pillars[i]));
  line("before_jie", c.beforeJieInstant ? "1" : "0");
  line("male", c.male ? "1" : "0");
  line("backward", c.backward ? "1" : "0");
  line("conception", bazi::PillarText(c.conception));
  line("start_age", std::to_string(c.luckStartAge));
  std::string luck;
  // Ten luck pillars joined by single spaces, with no leading space.
  for (int n = 0; n < 10; ++n) luck += (n ? " " : "") + bazi::PillarText(c.luck[n]);
  line("luck", luck);
  std::string rows;
  for (int i = 0; i < 4; ++i) rows += bazi::BranchName(c.hiddenRow[i]);
  line("hidden_rows", rows);
  line("birthday_text", c.birthdayText);
  std::string stars[4];
  for (int i = 0; i < 4; ++i) {
    stars[i] = bazi::SpiritStarLine(i, c);
    // The temporary field name lives until the append ends, and the pair copies it into a string
    // there.
    line((std::string("stars_") + kPositions[i]).c_str(), stars[i]);
  }
  // The bone weight as the full report weighs it.
  const int boneMonth = bazi::BoneWeightMonth(b.lunar, c);
  std::string bone[3];
  for (int mode = 0; mode < 3; ++mode) {
    // Three weighings, modes 0 to 2, all with the same lunar year, adjusted month, lunar day and
    // hour.
    bone[mode] = bazi::BoneWeightLine(b.lunar.year, boneMonth, b.lunar.day, b.hour, mode);
    line(mode == 0 ? "bone0" : mode == 1 ? "bone1" : "bone2", bone[mode]);
  }
  const std::string chartTime = birth::MinuteText(setUp.moment.chart);
  const std::vector<std::string> notes = bazi::ChartSetupLines(b, sex, setup, setUp);
  line("luck_start", setUp.luckStartText);
  line("chart_time", chartTime);
  for (const std::string& note : notes) line("note", note);

  Json pillarsJson = Json::Object(), hidden = Json::Object(), starsJson = Json::Object();
  for (int i = 0; i < 4; ++i) {
    pillarsJson.Set(kPositions[i], bazi::PillarText(*pillars[i]));
    const std::string stems = bazi::HiddenStems[pillars[i]->branch];
    Json list = Json::Array();
    // The hidden-stem text is cut into two-byte pieces; an odd trailing byte is dropped.
    for (std::size_t k = 0; k + 1 < stems.size(); k += 2) list.Add(stems.substr(k, 2));
    hidden.Set(kPositions[i], list);
    starsJson.Set(kPositions[i], Json::Words(stars[i]));
  }
  Json luckJson = Json::Array();
  for (int n = 0; n < 10; ++n) luckJson.Add(bazi::PillarText(c.luck[n]));
  // The ages and years at which the luck pillars begin, as the report's
  // luck table counts them: the first is the pillar before the luck starts.
  const int q = c.luckStartAge;
  Json ages = Json::Array(), years = Json::Array();
  // The first entry is the pillar before luck starts, dated at birth; with q = 3 and birth year
  // 1990 the ages run 1, 3, 13 … 83 and the years 1990, 1993, 2003 … 2073.
  ages.Add(q == 1 ? 0 : 1);
  years.Add(b.solar.year);
  for (int n = 1; n < 10; ++n) {
    ages.Add(q + 10 * (n - 1));
    years.Add(b.solar.year + q + 10 * (n - 1));
  }
  chart.fields.Set("solar_date", r.SolarDate)
      .Set("lunar_text", r.LunarText)
      .Set("constellation", r.Constellation)
      .Set("zodiac", r.ZodiacAnimal)
      .Set("hour", b.hour)
      .Set("minute", b.minute)
      .Set("pillars", pillarsJson)
      .Set("hidden_stems", hidden)
      .Set("conception", bazi::PillarText(c.conception))
      .Set("male", c.male)
      .Set("backward", c.backward)
      .Set("before_jie", c.beforeJieInstant)
      .Set("luck_start_age", c.luckStartAge)
      .Set("luck", luckJson)
      .Set("luck_ages", ages)
      .Set("luck_years", years)
      .Set("spirit_stars", starsJson)
      .Set("birthday_text", c.birthdayText)
      .Set("bone_weight", Json::Strings({bone[0], bone[1], bone[2]}))
      .Set("luck_start", setUp.luckStartText)
      .Set("chart_time", chartTime)
      .Set("notes", Json::Strings(notes));
  return chart;
}

}  // namespace cli

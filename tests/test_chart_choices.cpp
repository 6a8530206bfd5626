// The chart choices of the window as plain values: the setup they give the
// reports, and what is remembered of them between runs.
#include <gtest/gtest.h>

#include <map>

#include "app/core/main_form.h"
#include "birth/gazetteer.h"

namespace {

int PlaceNamed(const char* typed) { return birth::FindPlace(typed).place; }

TEST(ChartChoices, SetupOfThePlaceAndTheWays) {
  app::ChartChoices c;
  EXPECT_TRUE(c.Setup().IsDefault());
  EXPECT_FALSE(c.Setup().place);

  // The true solar time counts only with a place.
  c.trueSolar = true;
  EXPECT_TRUE(c.Setup().IsDefault());
  const int urumqi = PlaceNamed("乌鲁木齐");
  c.place = urumqi;
  c.region = birth::PlaceRegion(urumqi);
  ASSERT_TRUE(c.Setup().place);
  EXPECT_EQ(c.Setup().place->name, "新疆乌鲁木齐市");
  EXPECT_NEAR(c.Setup().place->longitude, 87.6, 0.01);
  EXPECT_TRUE(c.Setup().trueSolarTime);
  // A place that is not of the region chosen is none.
  c.region = 0;
  EXPECT_FALSE(c.Setup().place);
  c.region = birth::PlaceRegion(urumqi);

  c.summerTime = true;
  c.jie = birth::JieSchool::kExact;
  c.zishi = birth::ZishiSchool::kLate;
  c.luckAge = birth::LuckAgeSchool::kMonths;
  const birth::ChartSetup s = c.Setup();
  EXPECT_TRUE(s.summerTime);
  EXPECT_EQ(s.jie, birth::JieSchool::kExact);
  EXPECT_EQ(s.zishi, birth::ZishiSchool::kLate);
  EXPECT_EQ(s.luckAge, birth::LuckAgeSchool::kMonths);

  // 恢复默认: every way back, the place kept.
  const app::ChartChoices d = c.WithDefaultWays();
  EXPECT_EQ(d.place, urumqi);
  EXPECT_FALSE(d.trueSolar);
  EXPECT_TRUE(d.Setup().IsDefault());
}

TEST(ChartChoices, RememberedAndReadBack) {
  app::ChartChoices c;
  c.place = PlaceNamed("广东广州");
  c.region = birth::PlaceRegion(c.place);
  c.trueSolar = true;
  c.jie = birth::JieSchool::kExact;
  c.luckAge = birth::LuckAgeSchool::kMonths;
  std::map<std::string, std::string> stored;
  for (const auto& [key, value] : app::ChartChoicesSettings(c)) stored[key] = value;
  EXPECT_EQ(stored["chart/region"], "广东省");
  EXPECT_EQ(stored["chart/place"], "广州市");
  auto reader = [&stored](const std::string& key) -> std::optional<std::string> {
    const auto it = stored.find(key);
    if (it == stored.end()) return std::nullopt;
    return it->second;
  };
  const app::ChartChoices back = app::ChartChoicesFromSettings(reader);
  EXPECT_EQ(back.region, c.region);
  EXPECT_EQ(back.place, c.place);
  EXPECT_TRUE(back.trueSolar);
  EXPECT_FALSE(back.summerTime);
  EXPECT_EQ(back.jie, birth::JieSchool::kExact);
  EXPECT_EQ(back.zishi, birth::ZishiSchool::kKeep);
  EXPECT_EQ(back.luckAge, birth::LuckAgeSchool::kMonths);

  // Nothing stored, or values this program does not know: the defaults
  // (a place gone from the gazetteer leaves its region without a place).
  const app::ChartChoices none = app::ChartChoicesFromSettings([](const std::string&) { return std::nullopt; });
  EXPECT_EQ(none.region, -1);
  EXPECT_TRUE(none.Setup().IsDefault());
  stored["chart/place"] = "不存在";
  stored["chart/jie"] = "按月亮换月";
  stored["chart/trueSolar"] = "yes";
  const app::ChartChoices stale = app::ChartChoicesFromSettings(reader);
  EXPECT_EQ(stale.region, c.region);
  EXPECT_EQ(stale.place, -1);
  EXPECT_EQ(stale.jie, birth::JieSchool::kTable);
  EXPECT_FALSE(stale.trueSolar);
}

}  // namespace

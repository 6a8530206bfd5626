// The gazetteer of birth places: the towns practitioners' users are born in,
// with their longitudes, and what a typed name comes to.
#include <gtest/gtest.h>

#include <set>

#include "birth/gazetteer.h"
#include "platform/gbk.h"

namespace {

int Region(const std::string& shortName) {
  for (int r = 0; r < birth::PlaceRegionCount(); ++r)
    if (birth::RegionShortName(r) == shortName) return r;
  return -1;
}

// China's 34 provincial divisions come first, in the order of the national
// codes, each with towns; the countries follow.
TEST(Gazetteer, RegionsOfChinaThenTheWorld) {
  int china = 0;
  while (china < birth::PlaceRegionCount() && birth::RegionIsChina(china)) ++china;
  EXPECT_EQ(china, 34);
  EXPECT_EQ(birth::RegionShortName(0), "北京");
  EXPECT_EQ(birth::RegionShortName(30), "新疆");
  EXPECT_EQ(birth::RegionName(32), "香港特别行政区");
  for (int r = 0; r < birth::PlaceRegionCount(); ++r) {
    EXPECT_EQ(birth::RegionIsChina(r), r < china) << r;
    EXPECT_FALSE(birth::PlacesOfRegion(r).empty()) << birth::RegionName(r);
  }
  EXPECT_GE(Region("日本"), china);
  EXPECT_GE(Region("美国"), china);
}

// Every place comes back from its full name alone, and lies within its
// region's longitudes (a swapped latitude or a sign lost would not).
TEST(Gazetteer, EveryPlaceFoundByItsFullName) {
  for (int p = 0; p < birth::PlaceCount(); ++p) {
    const birth::PlaceMatch m = birth::FindPlace(birth::PlaceFullName(p));
    ASSERT_EQ(m.kind, birth::PlaceMatch::kFound) << birth::PlaceFullName(p);
    EXPECT_EQ(m.place, p) << birth::PlaceFullName(p);
    if (birth::RegionIsChina(birth::PlaceRegion(p))) {
      EXPECT_GT(birth::PlaceLongitude(p), 73.0) << birth::PlaceFullName(p);
      EXPECT_LT(birth::PlaceLongitude(p), 135.1) << birth::PlaceFullName(p);
    }
  }
}

TEST(Gazetteer, NamesAsTyped) {
  struct Case {
    const char* typed;
    const char* fullName;
    double longitude;
  };
  const Case cases[] = {
      {"乌鲁木齐", "新疆乌鲁木齐市", 87.60}, {"乌鲁木齐市", "新疆乌鲁木齐市", 87.60},
      {"上海", "上海", 121.46},              {"北京", "北京", 116.40},
      {"广东广州", "广东广州市", 113.25},    {"广东省 广州市", "广东广州市", 113.25},
      {" 香港 ", "香港", 114.17},            {"澳门", "澳门", 113.54},
      {"台北", "台湾台北市", 121.53},        {"沈阳", "辽宁沈阳市", 123.43},
      {"日本东京", "日本东京", 139.69},      {"纽约", "美国纽约市", -74.01},
  };
  for (const Case& c : cases) {
    const birth::PlaceMatch m = birth::FindPlace(c.typed);
    ASSERT_EQ(m.kind, birth::PlaceMatch::kFound) << c.typed;
    EXPECT_EQ(birth::PlaceFullName(m.place), c.fullName) << c.typed;
    EXPECT_NEAR(birth::PlaceLongitude(m.place), c.longitude, 0.05) << c.typed;
    EXPECT_EQ(birth::PlaceOf(m.place).name, c.fullName);
  }
}

TEST(Gazetteer, NamesThatAreNotOnePlace) {
  // 海口 is Hainan's capital and a town of Yunnan.
  const birth::PlaceMatch twice = birth::FindPlace("海口");
  ASSERT_EQ(twice.kind, birth::PlaceMatch::kAmbiguous);
  const std::string message = birth::PlaceProblem("海口", twice);
  EXPECT_TRUE(gbk::Contains(message, "海南海口市")) << message;
  EXPECT_TRUE(gbk::Contains(message, "云南海口")) << message;
  EXPECT_EQ(birth::FindPlace("海南海口").kind, birth::PlaceMatch::kFound);

  for (const char* region : {"广东", "广东省", "新疆维吾尔自治区", "日本"}) {
    const birth::PlaceMatch m = birth::FindPlace(region);
    ASSERT_EQ(m.kind, birth::PlaceMatch::kRegion) << region;
    EXPECT_FALSE(m.candidates.empty());
  }
  EXPECT_TRUE(gbk::Contains(birth::PlaceProblem("广东", birth::FindPlace("广东")), "广州市"));

  const birth::PlaceMatch none = birth::FindPlace("火星");
  EXPECT_EQ(none.kind, birth::PlaceMatch::kUnknown);
  EXPECT_TRUE(none.candidates.empty());
  EXPECT_EQ(birth::PlaceProblem("火星", none), "地名表中没有“火星”");
  EXPECT_EQ(birth::FindPlace("").kind, birth::PlaceMatch::kUnknown);
  // A fragment is no place, but the places holding it are offered.
  const birth::PlaceMatch part = birth::FindPlace("鲁木");
  EXPECT_EQ(part.kind, birth::PlaceMatch::kUnknown);
  EXPECT_TRUE(gbk::Contains(birth::PlaceProblem("鲁木", part), "新疆乌鲁木齐市"));
}

// The chooser's search box: Chinese text inside the name, or pinyin from
// the start of the name, whole or by first letters; 齐 (C6 EB) is not found
// inside the bytes of two other characters.
TEST(Gazetteer, Search) {
  auto names = [](const std::vector<int>& places) {
    std::set<std::string> out;
    for (int p : places) out.insert(birth::PlaceName(p));
    return out;
  };
  EXPECT_TRUE(names(birth::SearchPlaces("木齐", 20)).count("乌鲁木齐市"));
  EXPECT_TRUE(names(birth::SearchPlaces("wulumuqi", 20)).count("乌鲁木齐市"));
  EXPECT_TRUE(names(birth::SearchPlaces("WLMQ", 20)).count("乌鲁木齐市"));
  EXPECT_TRUE(names(birth::SearchPlaces("gz", 50)).count("广州市"));
  EXPECT_FALSE(names(birth::SearchPlaces("zhou", 500)).count("广州市"));
  EXPECT_EQ(birth::SearchPlaces("州", 3).size(), 3u);
  EXPECT_TRUE(birth::SearchPlaces("", 10).empty());
  EXPECT_TRUE(birth::SearchPlaces("  ", 10).empty());
}

}  // namespace

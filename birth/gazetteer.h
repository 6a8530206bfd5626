// The gazetteer of birth places: the towns of China's provinces, of Hong
// Kong, Macau and Taiwan, and the world's large cities, with Chinese names
// and longitudes (GeoNames data, see data/README.md).  The window's place
// chooser lists them by region; the command line finds one by its name.
//
// Places are numbered by their row in the table (0 .. PlaceCount() - 1),
// regions likewise.  All text is GBK.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "birth/chart_setup.h"

namespace birth {

int PlaceRegionCount();
int PlaceCount();

// The region's name as the table has it (广东省, 香港特别行政区, 日本) and
// its short form (广东, 香港, 日本); true for a region of China.
std::string RegionName(int region);
std::string RegionShortName(int region);
bool RegionIsChina(int region);

// The places of a region, larger towns first.
std::vector<int> PlacesOfRegion(int region);

int PlaceRegion(int place);
std::string PlaceName(int place);  // 广州市
double PlaceLongitude(int place);
// The name with its region, which FindPlace takes back to this place alone:
// 广东广州市, 日本东京; a town named as its region alone keeps its name
// (北京, 香港).
std::string PlaceFullName(int place);
// The birth place of a row: its full name and longitude.
BirthPlace PlaceOf(int place);

// The places whose name holds the text, or whose pinyin (the syllables run
// together, or their first letters) begins with it when the text is Latin
// letters (guangzhou, gz); in table order, at most `limit`.  Empty text
// finds nothing.
std::vector<int> SearchPlaces(std::string_view text, std::size_t limit);

// What a typed name comes to.  A name matches a place when it equals the
// place's name, either with or without a last 市, 县, 区 or 镇 (广州 finds
// 广州市); a region's name, full or short, may stand before it, with or
// without a blank (广东广州, 广东省 广州市).
struct PlaceMatch {
  enum Kind {
    kFound,      // place
    kAmbiguous,  // several places of that name: candidates
    kRegion,     // the name of a province or country: candidates, its largest towns
    kUnknown,    // no such place: candidates, names holding the text (may be none)
  };
  Kind kind = kUnknown;
  int place = -1;
  std::vector<int> candidates;
};
PlaceMatch FindPlace(std::string_view text);

// A clear message for a match that is not kFound, naming the candidates.
std::string PlaceProblem(std::string_view text, const PlaceMatch& match);

}  // namespace birth

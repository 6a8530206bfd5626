/*
 * Answers lookups in the place and region tables by row number and matches typed place names
 * against them. Names are compared with blanks removed and one last administrative suffix dropped,
 * so 广州 and 广州市 meet on one key. FindPlace tries, in order, a town, a region prefix plus a town,
 * and a region alone. It then falls back to SearchPlaces, and PlaceProblem words every result
 * other than kFound.
 */
#include "birth/gazetteer.h"

#include <algorithm>
#include <cctype>

#include "birth/place_table.h"
#include "platform/ascii.h"
#include "platform/gbk.h"
#include "platform/pinyin_table.h"

namespace birth {
namespace {

// How many names a message lists; FindPlace asks SearchPlaces for one more, so JoinedNames can
// tell there are more and add 等.
constexpr std::size_t kShownCandidates = 8;

bool ValidRegion(int region) { return region >= 0 && region < kPlaceRegionCount; }
bool ValidPlace(int place) { return place >= 0 && place < kPlaceRowCount; }

// True when `text` ends with `suffix` at a character boundary.
bool EndsWithChar(std::string_view text, std::string_view suffix) {
  // The bytes must match first. The walk from the start then checks that the suffix begins on a
  // character boundary, since a GBK trail byte and the next character could otherwise form it. A
  // suffix as long as the text is refused.
  if (suffix.size() >= text.size() || text.substr(text.size() - suffix.size()) != suffix) return false;
  std::size_t pos = 0;
  while (pos < text.size() - suffix.size()) pos += gbk::CharLength(text, pos);
  return pos == text.size() - suffix.size();
}

// The text without the first of the suffixes it ends with, as long as two
// characters stay (津市 and 沙市 keep their 市).
std::string WithoutSuffix(std::string_view text, std::initializer_list<std::string_view> suffixes) {
  // Suffixes are tried in the order given, longest first in RegionKey, so 壮族自治区 is taken off
  // before 自治区 could be. A suffix that would leave one character is passed over for the next one,
  // so 沙市 stays whole.
  for (std::string_view s : suffixes)
    if (EndsWithChar(text, s) && gbk::CharCount(text.substr(0, text.size() - s.size())) >= 2)
      return std::string(text.substr(0, text.size() - s.size()));
  return std::string(text);
}

std::string TownKey(std::string_view name) { return WithoutSuffix(name, {"市", "县", "区", "镇"}); }

std::string RegionKey(std::string_view name) {
  return WithoutSuffix(name, {"维吾尔自治区", "壮族自治区", "回族自治区", "特别行政区", "自治区", "省", "市"});
}

// The text with its blanks taken out.
std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t n = gbk::CharLength(text, pos);
    const std::string_view c = text.substr(pos, n);
    // Drops ASCII blanks, tabs and the full-width blank, comparing whole characters.
    if (c != " " && c != "\t" && c != "　") out += c;
    pos += n;
  }
  return out;
}

std::vector<int> TownsNamed(std::string_view key, int region) {
  std::vector<int> found;
  // Each row's name is reduced with TownKey before comparing, so callers pass a reduced key; a
  // negative region searches them all.
  for (int i = 0; i < kPlaceRowCount; ++i)
    if ((region < 0 || kPlaceRows[i].region == region) && TownKey(kPlaceRows[i].name) == key) found.push_back(i);
  return found;
}

// Pinyin of a name: the syllables run together, and their first letters.
void PinyinOfName(std::string_view name, std::string& full, std::string& initials) {
  for (std::size_t pos = 0; pos < name.size();) {
    const std::size_t n = gbk::CharLength(name, pos);
    // Only two-byte characters are looked up; other characters, and any without pinyin, add
    // nothing to either string.
    if (n == 2) {
      if (const char* py = gbk::PinyinOf(static_cast<unsigned char>(name[pos]), static_cast<unsigned char>(name[pos + 1]))) {
        full += py;
        initials += py[0];
      }
    }
    pos += n;
  }
}

bool IsLatin(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
  });
}

std::string JoinedNames(const std::vector<int>& places, bool full) {
  std::string out;
  for (std::size_t i = 0; i < places.size() && i < kShownCandidates; ++i)
    out += (i ? "、" : "") + (full ? PlaceFullName(places[i]) : PlaceName(places[i]));
  if (places.size() > kShownCandidates) out += "等";
  return out;
}

}  // namespace

int PlaceRegionCount() { return kPlaceRegionCount; }
int PlaceCount() { return kPlaceRowCount; }

std::string RegionName(int region) { return ValidRegion(region) ? kPlaceRegions[region].name : ""; }
std::string RegionShortName(int region) { return RegionKey(RegionName(region)); }
bool RegionIsChina(int region) { return ValidRegion(region) && kPlaceRegions[region].china; }

std::vector<int> PlacesOfRegion(int region) {
  std::vector<int> out;
  for (int i = 0; i < kPlaceRowCount; ++i)
    if (kPlaceRows[i].region == region) out.push_back(i);
  return out;
}

int PlaceRegion(int place) { return ValidPlace(place) ? kPlaceRows[place].region : -1; }
std::string PlaceName(int place) { return ValidPlace(place) ? kPlaceRows[place].name : ""; }
double PlaceLongitude(int place) { return ValidPlace(place) ? kPlaceRows[place].longitude : 0.0; }

std::string PlaceFullName(int place) {
  if (!ValidPlace(place)) return "";
  const std::string region = RegionShortName(kPlaceRows[place].region);
  const std::string name = kPlaceRows[place].name;
  // A town whose key equals its region's short name keeps its own name; otherwise the short name
  // goes in front, so 广州市 in 广东省 gives 广东广州市.
  return TownKey(name) == region ? name : region + name;
}

BirthPlace PlaceOf(int place) { return BirthPlace{PlaceFullName(place), PlaceLongitude(place)}; }

std::vector<int> SearchPlaces(std::string_view text, std::size_t limit) {
  const std::string wanted = WithoutBlanks(text);
  std::vector<int> found;
  if (wanted.empty()) return found;
  const bool latin = IsLatin(wanted);
  const std::string lower = platform::AsciiLower(wanted);
  // The scan stops at `limit` places, so a limit of 0 finds nothing. Latin text is lowercased and
  // must begin the full pinyin or the initials; other text must occur in the name.
  for (int i = 0; i < kPlaceRowCount && found.size() < limit; ++i) {
    bool match = false;
    if (latin) {
      std::string full, initials;
      PinyinOfName(kPlaceRows[i].name, full, initials);
      match = full.starts_with(lower) || initials.starts_with(lower);
    } else {
      match = gbk::Contains(kPlaceRows[i].name, wanted);
    }
    if (match) found.push_back(i);
  }
  return found;
}

PlaceMatch FindPlace(std::string_view text) {
  const std::string wanted = WithoutBlanks(text);
  PlaceMatch m;
  if (wanted.empty()) return m;
  // First, a town of that key in any region: 广州 and 广州市 both reach the row 广州市.
  std::vector<int> found = TownsNamed(TownKey(wanted), -1);
  // A region's name in front: 广东广州, 广东省广州市.
  if (found.empty()) {
    for (int r = 0; r < kPlaceRegionCount; ++r) {
      for (const std::string& prefix : {RegionName(r), RegionShortName(r)}) {
        // The prefix must leave something. When a region's full and short names are the same, as
        // for a country, the duplicate check keeps a place from being added twice.
        if (wanted.size() <= prefix.size() || !wanted.starts_with(prefix)) continue;
        const std::string rest = wanted.substr(prefix.size());
        for (int p : TownsNamed(TownKey(rest), r))
          if (std::find(found.begin(), found.end(), p) == found.end()) found.push_back(p);
      }
    }
  }
  if (found.size() == 1) {
    m.kind = PlaceMatch::kFound;
    m.place = found.front();
    return m;
  }
  if (!found.empty()) {
    m.kind = PlaceMatch::kAmbiguous;
    m.candidates = found;
    return m;
  }
  for (int r = 0; r < kPlaceRegionCount; ++r) {
    if (RegionKey(wanted) == RegionShortName(r)) {
      m.kind = PlaceMatch::kRegion;
      m.candidates = PlacesOfRegion(r);
      return m;
    }
  }
  // Nothing matched as a town or a region, so kind stays kUnknown with up to nine near names.
  m.candidates = SearchPlaces(wanted, kShownCandidates + 1);
  return m;
}

std::string PlaceProblem(std::string_view text, const PlaceMatch& match) {
  const std::string quoted = "“" + gbk::Trim(text) + "”";
  switch (match.kind) {
    case PlaceMatch::kFound:
      return "";
    case PlaceMatch::kAmbiguous:
      return "地名" + quoted + "不止一处：" + JoinedNames(match.candidates, true) + "，请连同省名或国名写出";
    case PlaceMatch::kRegion: {
      // Country wording is used unless the first candidate lies in China, including when there are
      // no candidates.
      const bool china = !match.candidates.empty() && RegionIsChina(PlaceRegion(match.candidates.front()));
      return quoted + (china ? "是省区名，请写出城市或县名" : "是国名，请写出城市名") + "，如：" +
             JoinedNames(match.candidates, false);
    }
    case PlaceMatch::kUnknown:
      break;
  }
  std::string message = "地名表中没有" + quoted;
  if (!match.candidates.empty()) message += "，相近的有：" + JoinedNames(match.candidates, true);
  return message;
}

}  // namespace birth

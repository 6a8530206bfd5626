/*
 * Finds stroke counts for a given name whose numerology grids come out well with a surname, and
 * builds the grid readings for a typed name. PairSearch reads the sancai keys that begin with the
 * heaven grid's element and turns them into person/earth number pairs. CandidateSearch solves each
 * pair for given-name stroke counts and keeps those that pass the good-number list and have
 * characters in bihua. NameChangeForm owns one query on the main connection that every search
 * reuses. Show or ChooseLength rebuilds the list, Select picks an entry, TakeCharacters fills the
 * character areas for it, and TestName writes the result lines.
 */
#include "names/name_change.h"

#include <algorithm>
#include <set>

#include "names/numerology.h"
#include "platform/errors.h"
#include "platform/gbk.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"
#include "textdb/scramble.h"

namespace names {

namespace {

// The numbers tried as person and earth grid.
constexpr int kPairNumbers[] = {1, 3, 5, 6, 7, 11, 13, 15, 16, 21, 23, 24, 29, 31, 32, 33, 35, 37};

// The numbers accepted as total and outer grid, framed by commas.
constexpr const char* kGoodNumbers =
    ",1,3,5,6,7,11,13,15,16,21,23,24,29,31,32,33,35,37,41,45,47,48,52,57,61,63,65,67,68,81,";

// Stored readings are hexadecimal scrambled text, trimmed first so blanks around the stored text
// are not decoded.
std::string Descrambled(const std::string& text) {
  std::string out;
  textdb::DescrambleText(gbk::Trim(text), textdb::kScrambleKey, textdb::kScrambleCycles, out);
  return out;
}

}  // namespace

// Searching for ",n," matches whole entries only: 4 gives ",4,", which is absent even though
// ",41," is in the list.
bool IsGoodNumber(int number) {
  return std::string_view(kGoodNumbers).find("," + std::to_string(number) + ",") != std::string_view::npos;
}

std::string GoodKeysStatement(const std::string& element) {
  return "Select title from sancai where djc = 1 and left(title,1) = " + textdb::Quoted(element);
}

std::string CharactersStatement(int strokes) {
  return "select hanzi from bihua where num = '" + std::to_string(strokes) + "'";
}

std::string NameCountsStatement() { return "select num from bihua where mingzi = 1"; }

std::string GridReadingStatement(int number) {
  return "Select content from namefx where num = " + textdb::Quoted(std::to_string(number));
}

// All keys are read and the query closed before matching, so the same query is free for the
// callers' later statements.
std::vector<GridPair> PairSearch(int heaven, textdb::Query& query) {
  const std::string statement = GoodKeysStatement(ElementOfNumber(heaven));
  // Every row is read; an error goes on to the caller.
  std::vector<std::string> keys;
  query.Close();
  query.SetSql(statement);
  query.Open();
  for (; !query.Eof(); query.Next()) keys.push_back(query.Fields(0).AsString());
  query.Close();
  std::vector<GridPair> pairs;
  for (const std::string& key : keys) {
    const std::string trimmed = gbk::Trim(key);
    // The part after the first two bytes (the heaven element) holds the element pair a person and
    // earth grid must spell; each matching (p, q) from kPairNumbers is kept once, in the order
    // first found.
    const std::string rest = trimmed.size() > 2 ? trimmed.substr(2, 4) : std::string();
    for (int p : kPairNumbers)
      for (int q : kPairNumbers) {
        if (ElementOfNumber(p) + ElementOfNumber(q) != rest) continue;
        const GridPair pair{p, q};
        if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) pairs.push_back(pair);
      }
  }
  return pairs;
}

std::vector<StrokePattern> CandidateSearch(const std::string& surname, int length, textdb::Query& query) {
  std::vector<StrokePattern> out;
  // A surname byte length above two is taken as two characters of two bytes each; under two bytes
  // there is no character and no candidate.
  if (surname.size() < 2) return out;
  const bool twoCharacterSurname = surname.size() > 2;
  const int s1 = StrokeCount(surname.substr(0, 2));
  const int s2 = twoCharacterSurname ? StrokeCount(surname.substr(2, 4)) : 0;
  // A one-character surname adds one to its strokes for heaven: 7 strokes gives heaven 8; a
  // surname of 8 and 4 strokes gives 12.
  const int heaven = twoCharacterSurname ? s1 + s2 : s1 + 1;
  const std::vector<GridPair> pairs = PairSearch(heaven, query);
  // The stroke counts that have characters good for given names.
  std::set<int> named;
  query.Close();
  query.SetSql(NameCountsStatement());
  query.Open();
  for (; !query.Eof(); query.Next()) named.insert(platform::StrToInt(query.Fields(0).AsString()));
  query.Close();
  // A stroke count fits only if it is positive and at least one name character has it.
  auto fit = [&named](int g) { return g > 0 && named.count(g) > 0; };
  for (const GridPair& pair : pairs) {
    const int p = pair.person, q = pair.earth;
    if (twoCharacterSurname && length == 2) {
      // Person is the last surname stroke count plus g1, earth is g1 + g2, and heaven + q is the
      // total. With s1 = 8, s2 = 4, p = 13, q = 15: g1 = 9, g2 = 6, total 27, which is not a good
      // number, so the pair is dropped.
      const int g1 = p - s2, g2 = q - g1;
      if (IsGoodNumber(heaven + q) && IsGoodNumber(heaven + q - p + 1) && fit(g1) && fit(g2)) out.push_back({g1, g2});
    } else if (twoCharacterSurname) {
      const int g1 = p - s2;
      // The test s2 + q == p + 1 amounts to q == g1 + 1, the earth grid of a one-character given
      // name.
      if (IsGoodNumber(p + s1) && s2 + q == p + 1 && fit(g1)) out.push_back({g1, 0});
    } else if (length == 2) {
      const int g1 = p - s1, g2 = q - g1;
      if (IsGoodNumber(s1 + q) && IsGoodNumber(s1 + q - p + 1) && fit(g1) && fit(g2)) out.push_back({g1, g2});
    } else {
      const int g1 = p - s1;
      // With one surname and one name character, earth is the name strokes plus one: g1 = 5 needs
      // q = 6.
      if (fit(g1) && g1 + 1 == q) out.push_back({g1, 0});
    }
  }
  return out;
}

NameChangeForm::NameChangeForm(std::string surname)
    : surname_(std::move(surname)), query_(textdb::MainDbConnection()) {}

void NameChangeForm::Show() { Rebuild(false); }

void NameChangeForm::ChooseLength(int length) {
  // Any length other than 1 is taken as 2.
  length_ = length == 1 ? 1 : 2;
  Rebuild(true);
}

void NameChangeForm::Rebuild(bool fromChoice) {
  // State is cleared before the search, so an error from CandidateSearch leaves no list and no
  // selection.
  items_.clear();
  patterns_.clear();
  selected_ = -1;
  // A failing search leaves the list empty (and its error goes on).
  std::vector<StrokePattern> found = CandidateSearch(surname_, length_, query_);
  const char* firstLabel = fromChoice ? "名1字:" : "第一字:";
  const char* secondLabel = fromChoice ? " 名2字:" : " 第二字:";
  for (const StrokePattern& c : found) {
    std::string item = firstLabel + std::to_string(c.first) + "画";
    if (length_ == 2) item += secondLabel + std::to_string(c.second) + "画";
    items_.push_back(item);
  }
  // items_ and patterns_ share indexes, so selected_ points into both.
  patterns_ = std::move(found);
  if (!items_.empty()) selected_ = 0;
}

void NameChangeForm::Select(int index) {
  // An index outside the list clears the selection instead of keeping the old one.
  selected_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
}

void NameChangeForm::TakeCharacters() {
  first_.clear();
  second_.clear();
  if (selected_ < 0) return;
  const StrokePattern pattern = patterns_[static_cast<std::size_t>(selected_)];
  auto characters = [this](int strokes, std::string& area) {
    // Only the row the query stands on after opening is read; its trimmed first field is appended
    // to the area.
    textdb::Lookup<int>(query_, CharactersStatement(strokes), textdb::FailStyle::Stop, 0, [&area](const textdb::Query& q) {
      if (!q.Eof()) area += gbk::Trim(q.Fields(0).AsString());
      return 0;
    });
  };
  characters(pattern.first, first_);
  if (length_ == 2) characters(pattern.second, second_);
}

void NameChangeForm::TestName(const std::string& givenNameText) {
  const std::string given = gbk::Trim(givenNameText);
  // With an empty surname or name, result_ keeps its earlier lines.
  if (surname_.empty() || given.empty()) return;

  const int heaven = GridNumber(surname_, given, kHeaven);
  const int person = GridNumber(surname_, given, kPerson);
  const int earth = GridNumber(surname_, given, kEarth);
  const std::string key = ThreeTalentKey(heaven, person, earth);
  const std::string reading = ThreeTalentReading(query_, key);
  // The result is cleared only after the three-talent key and reading are in hand, so an error
  // there leaves the previous result shown.
  result_.clear();
  result_.push_back(surname_ + given + ",您的三才为" + key);
  result_.push_back("");
  result_.push_back("");
  result_.push_back("    " + reading);

  const int total = GridNumber(surname_, given, kTotal);
  const int outer = GridNumber(surname_, given, kOuter);
  auto gridReading = [this](int number) {
    return textdb::Lookup<std::string>(query_, GridReadingStatement(number), textdb::FailStyle::Stop, kNoResult,
                                       [](const textdb::Query& q) -> std::string {
                                         // A grid number with no row reads as kNoResult.
                                         return q.Eof() ? std::string(kNoResult) : Descrambled(q.Fields(0).AsString());
                                       });
  };
  const std::string heavenText = gridReading(heaven);
  const std::string earthText = gridReading(earth);
  const std::string personText = gridReading(person);
  const std::string totalText = gridReading(total);
  const std::string outerText = gridReading(outer);

  // The total grid's reading comes right after the five numbers; heaven, earth, person and outer
  // follow under the supplement heading.
  const std::vector<std::string> lines = {
      "",
      "天格: " + std::to_string(heaven),
      "地格: " + std::to_string(earth),
      "人格: " + std::to_string(person),
      "总格: " + std::to_string(total),
      "外格: " + std::to_string(outer),
      "",
      "",
      totalText,
      "",
      "补充:",
      "天格" + std::to_string(heaven) + "分析:",
      "    " + heavenText,
      "",
      "地格" + std::to_string(earth) + "分析:",
      "    " + earthText,
      "",
      "人格" + std::to_string(person) + "分析:",
      "    " + personText,
      "",
      "外格" + std::to_string(outer) + "分析:",
      "    " + outerText,
  };
  result_.insert(result_.end(), lines.begin(), lines.end());
}

}  // namespace names

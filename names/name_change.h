// The name-change dialog (取名宝典) without its window: from a surname it
// finds the stroke counts a one- or two-character given name needs so that
// the three talents form a key of the best grade and the total and outer
// grids fall on good numbers, lists those stroke patterns, shows the
// characters of a chosen pattern and tests a typed given name.
#pragma once

#include <string>
#include <vector>

#include "textdb/query.h"

namespace names {

// A person grid P and an earth grid Q whose elements continue a best-grade
// three-talent key.
struct GridPair {
  int person = 0;
  int earth = 0;
  friend bool operator==(const GridPair&, const GridPair&) = default;
};

// The stroke counts of the given name's characters; second is 0 for a
// one-character name.
struct StrokePattern {
  int first = 0;
  int second = 0;
  friend bool operator==(const StrokePattern&, const StrokePattern&) = default;
};

// True for the numbers accepted as total and outer grid (6 and 29 count as
// good here, unlike the class lists of the name report).
bool IsGoodNumber(int number);

// Every pair of the tried person and earth grids that continues a key of
// grade 1 starting with the element of `heaven`, keys in the order the
// database returns them, pairs in list order; a pair found twice is kept
// once.  Runs on `query` (the dialog's own, on the main text database); a
// failing query raises its error.
std::vector<GridPair> PairSearch(int heaven, textdb::Query& query);

// The statements of the dialog on the main text database: the keys of
// grade 1 that start with an element, the characters of a stroke count,
// the stroke counts that have characters good for given names, and the
// reading of a grid number.
std::string GoodKeysStatement(const std::string& element);
std::string CharactersStatement(int strokes);
std::string NameCountsStatement();
std::string GridReadingStatement(int number);

// The stroke patterns of a `length`-character given name (1 or 2) for the
// surname, in pair order, each of whose counts has characters good for
// given names (a pattern that could only be filled with rare or ill-meaning
// characters is no proposal).  Empty for a surname shorter than two bytes.
// A failing stroke lookup stops silently; a failing pair or count search
// raises.
std::vector<StrokePattern> CandidateSearch(const std::string& surname, int length, textdb::Query& query);

// The dialog's state and handlers.
class NameChangeForm {
 public:
  // The dialog of a surname, with its query on the main text database.
  explicit NameChangeForm(std::string surname);

  const std::string& Surname() const { return surname_; }

  // When the dialog is shown: the pattern list for the chosen length, items
  // "第一字:3画 第二字:5画".
  void Show();
  // The choice buttons "一个字名" / "两个字名": the list rebuilt, items
  // "名1字:3画 名2字:5画".
  void ChooseLength(int length);
  int Length() const { return length_; }

  const std::vector<std::string>& PatternItems() const { return items_; }
  const std::vector<StrokePattern>& Patterns() const { return patterns_; }
  int Selected() const { return selected_; }
  void Select(int index);  // -1 for none; an index outside the list is none

  // "取名": the characters of the selected pattern's stroke counts.
  void TakeCharacters();
  const std::string& FirstCharacters() const { return first_; }
  const std::string& SecondCharacters() const { return second_; }

  // "确认测算" with the text of the given-name box: the three-talent
  // reading and the five grids with their readings, into the result area.
  // Nothing happens when the trimmed name is empty.
  void TestName(const std::string& givenName);
  const std::vector<std::string>& Result() const { return result_; }

 private:
  void Rebuild(bool fromChoice);

  std::string surname_;
  int length_ = 2;
  std::vector<StrokePattern> patterns_;
  std::vector<std::string> items_;
  int selected_ = -1;
  std::string first_, second_;
  std::vector<std::string> result_;
  textdb::Query query_;
};

}  // namespace names

/*
 * Derives the five grid numbers of a name from per-character stroke counts in table bihua. It
 * turns numbers into elements, classes and weighted scores, and reads grades and texts from the
 * main text database. GridNumber calls StrokeCount for each character it needs, so one grid can
 * cost several lookups. Every lookup goes through textdb::Lookup with FailStyle::Stop and a
 * fallback value, and the row callbacks return that same fallback when no row matches.
 */
#include "names/numerology.h"

#include <cmath>
#include <cstdio>

#include "platform/errors.h"
#include "platform/gbk.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"
#include "textdb/query.h"
#include "textdb/scramble.h"

namespace names {

const char* const kNoResult = "无结果,请听下回分解";

namespace {

// The class lists, each number framed by commas so that 8 does not match 18.
constexpr const char* kGoodList =
    ",1,3,5,7,8,11,13,15,16,18,21,23,24,25,31,32,33,35,37,39,41,45,47,48,52,57,61,63,65,67,68,81,";
constexpr const char* kHalfGoodList = ",6,17,26,27,29,30,38,49,51,55,58,71,73,75,";
constexpr const char* kBadList =
    ",2,4,9,10,12,14,19,20,22,28,34,36,40,42,43,44,46,50,53,54,56,59,60,62,64,66,69,70,72,74,76,77,78,"
    "79,80,";

// The comma frame makes only a whole number match: 8 searches for ",8,", which ",18," does not
// contain. A number in no list, such as 82, finds nothing.
bool InList(const char* list, int number) {
  const std::string needle = "," + std::to_string(number) + ",";
  return std::string_view(list).find(needle) != std::string_view::npos;
}

// The weights add up to 80 (10 + 10 + 10 + 30 + 20); with the three-talent score of at most 20,
// the composite reaches 100.
double Weight(int kind) {
  switch (kind) {
    case kHeaven:
    case kEarth:
    case kOuter:
      return 10;
    case kPerson:
      return 30;
    case kTotal:
      return 20;
    default:
      return 0;
  }
}

// A part of at most two bytes is taken as one double-byte character.
bool Single(std::string_view part) { return part.size() <= 2; }

}  // namespace

std::string GridLabel(int kind) {
  switch (kind) {
    case kHeaven:
      return "天格";
    case kEarth:
      return "地格";
    case kPerson:
      return "人格";
    case kTotal:
      return "总格";
    case kOuter:
      return "外格";
    default:
      return std::string();
  }
}

std::string StrokeStatement(std::string_view character) {
  return "Select num from bihua where hanzi like " + textdb::LikeQuoted(character);
}

int StrokeCount(std::string_view character) {
  // No row of bihua holds a wildcard or nothing; such a pattern would match
  // every row.
  if (character.empty() || gbk::Contains(character, "%") || gbk::Contains(character, "_")) return 0;
  return textdb::Lookup<int>(textdb::MainDbConnection(), StrokeStatement(character), textdb::FailStyle::Stop, 0,
                             [](const textdb::Query& q) {
                               return q.Eof() ? 0 : platform::StrToInt(q.Fields(0).AsString());
                             });
}

std::string FirstCharacter(std::string_view part) { return std::string(part.substr(0, 2)); }

std::string SecondCharacter(std::string_view part) {
  return part.size() > 2 ? std::string(part.substr(2, 2)) : std::string();
}

// Take a surname of one 5-stroke character and a given name of 3 and 7 strokes: heaven 5+1=6,
// person 5+3=8, earth 3+7=10, total 15, outer 15−8+1=8. For a compound surname, the heaven grid
// adds both surname counts and the person grid uses the surname's second character.
int GridNumber(std::string_view surname, std::string_view givenName, int kind) {
  auto s1 = [&] { return StrokeCount(FirstCharacter(surname)); };
  auto s2 = [&] { return StrokeCount(SecondCharacter(surname)); };
  auto g1 = [&] { return StrokeCount(FirstCharacter(givenName)); };
  auto g2 = [&] { return StrokeCount(SecondCharacter(givenName)); };
  switch (kind) {
    case kHeaven:
      return Single(surname) ? s1() + 1 : s1() + s2();
    case kPerson:
      return Single(surname) ? s1() + g1() : s2() + g1();
    case kEarth:
      return Single(givenName) ? g1() + 1 : g1() + g2();
    case kTotal: {
      int sum = s1();
      if (!Single(surname)) sum += s2();
      sum += g1();
      if (!Single(givenName)) sum += g2();
      return sum;
    }
    case kOuter:
      // One character on each side gives the fixed outer grid 2. Otherwise outer recomputes total
      // and person, which repeats their lookups.
      if (surname.size() == 2 && givenName.size() == 2) return 2;
      return GridNumber(surname, givenName, kTotal) - GridNumber(surname, givenName, kPerson) + 1;
    default:
      return 0;
  }
}

std::string ElementOfNumber(int number) {
  // Adding 10 before the second modulo keeps negative numbers in range: −3 gives 7, 金. A last
  // digit of 9 or 0 gives 水.
  switch ((number % 10 + 10) % 10) {
    case 1:
    case 2:
      return "木";
    case 3:
    case 4:
      return "火";
    case 5:
    case 6:
      return "土";
    case 7:
    case 8:
      return "金";
    default:
      return "水";
  }
}

std::string ThreeTalentKey(int heaven, int person, int earth) {
  return ElementOfNumber(heaven) + ElementOfNumber(person) + ElementOfNumber(earth);
}

// Returns empty text for a number in no list, which GridScore scores 0.
std::string NumberClass(int number) {
  if (InList(kGoodList, number)) return "吉";
  if (InList(kHalfGoodList, number)) return "半吉";
  if (InList(kBadList, number)) return "凶";
  return std::string();
}

double GridScore(int number, int kind) {
  const double weight = Weight(kind);
  if (InList(kGoodList, number)) return weight;
  // Half-good and bad numbers scale the weight: the person grid scores 25.5 or 21, and an outer
  // grid 8.5 or 7.
  if (InList(kHalfGoodList, number)) return weight * 0.85;
  if (InList(kBadList, number)) return weight * 0.7;
  return 0;
}

std::string ThreeTalentScoreStatement(const std::string& key) {
  return "Select djc from sancai where title = " + textdb::Quoted(key) + " ";
}

double ThreeTalentScore(const std::string& key) {
  const int grade = textdb::Lookup<int>(textdb::MainDbConnection(), ThreeTalentScoreStatement(key),
                                        textdb::FailStyle::Stop, 0,
                                        [](const textdb::Query& q) { return q.Eof() ? 0 : q.Fields(0).AsInteger(); });
  static const double kScores[] = {20, 18, 16, 15, 14, 13, 12};
  // Grades 1 to 7 give 20 down to 12; for example, grade 3 gives 16. No row (grade 0) or any other
  // grade gives −1, which the name report reads as an unknown grade.
  return grade >= 1 && grade <= 7 ? kScores[grade - 1] : -1;
}

std::string NumberTextStatement(int number) { return "Select * from 81 where num = " + std::to_string(number); }

std::string NumberText(int number, int field) {
  static const char* const kFields[] = {"yy", "jx", "as", "content"};
  return textdb::Lookup<std::string>(textdb::MainDbConnection(), NumberTextStatement(number),
                                     textdb::FailStyle::Stop, " ",
                                     [field](const textdb::Query& q) -> std::string {
                                       // No row gives a single space, and an unknown field index
                                       // gives empty text.
                                       if (q.Eof()) return " ";
                                       if (field < 0 || field > 3) return std::string();
                                       return q.FieldByName(kFields[field]).AsString();
                                     });
}

std::string FormatScore(double score) {
  const double whole = std::round(score);
  // Whole values print without decimals and others with one: 25.5 gives "25.5", while 7.0 gives
  // "7".
  if (std::fabs(score - whole) < 1e-9) return std::to_string(static_cast<long long>(whole));
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.1f", score);
  return buffer;
}

std::string ThreeTalentReadingStatement(const std::string& key) {
  return "Select content from sancai where title = " + textdb::Quoted(key) + " ";
}

std::string ThreeTalentReading(textdb::Query& query, const std::string& key) {
  // Runs on the caller's query, not a new one on the main connection. The stored text is trimmed
  // and then descrambled with textdb's key and cycle count before it is returned.
  return textdb::Lookup<std::string>(query, ThreeTalentReadingStatement(key), textdb::FailStyle::Stop, kNoResult,
                                     [](const textdb::Query& q) -> std::string {
                                       if (q.Eof()) return kNoResult;
                                       std::string text;
                                       textdb::DescrambleText(gbk::Trim(q.Fields(0).AsString()),
                                                              textdb::kScrambleKey, textdb::kScrambleCycles, text);
                                       return text;
                                     });
}

}  // namespace names

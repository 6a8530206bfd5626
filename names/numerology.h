// Name numerology: stroke counts of characters, the five grids of a name,
// their classes and scores from the 81-number lists, and the three-talent
// key made of the elements of three grids.
//
// Names are GBK.  A surname or given name of at most two bytes counts as one
// character; a longer one as two: bytes 1-2 and bytes 3-4.
//
// The database lookups (StrokeCount, ThreeTalentScore, NumberText) stop the
// running command silently when their query fails (textdb::SilentAbort).
#pragma once

#include <string>
#include <string_view>

namespace textdb {
class Query;
}

namespace names {

// The five grids; the value selects both the arithmetic and the score weight.
enum GridKind { kHeaven = 0, kEarth = 1, kPerson = 2, kTotal = 3, kOuter = 4 };

// "天格", "地格", "人格", "总格", "外格"; empty text for another kind.
std::string GridLabel(int kind);

// Stroke count of a character from table bihua: the num of the first row
// whose hanzi list contains the text; 0 when none does.  Empty text, and
// text holding a pattern wildcard (% or _), count 0 without a lookup.
int StrokeCount(std::string_view character);
// Its statement on the main text database.
std::string StrokeStatement(std::string_view character);

// The first and the second character of a name part as the grids count
// them (the second is empty for a part of at most two bytes).
std::string FirstCharacter(std::string_view part);
std::string SecondCharacter(std::string_view part);

// The grid number of a kind (0 for a kind outside 0-4).  Numbers above 81
// are used as they are.
int GridNumber(std::string_view surname, std::string_view givenName, int kind);

// The element named by the last decimal digit of a number: 1, 2 木; 3, 4 火;
// 5, 6 土; 7, 8 金; 9, 0 水.
std::string ElementOfNumber(int number);

// Heaven, person and earth elements joined: 木火土 and the like.
std::string ThreeTalentKey(int heaven, int person, int earth);

// "吉", "半吉", "凶", or empty text for a number outside 1-81.
std::string NumberClass(int number);

// Weight times the class factor (吉 1, 半吉 0.85, 凶 0.7): weight 10 for
// heaven, earth and outer grid, 30 for the person grid, 20 for the total
// grid; 0 for a number in no class or a kind outside 0-4.
double GridScore(int number, int kind);

// The grade (djc) of the key in table sancai mapped to 20, 18, 16, 15, 14,
// 13, 12 for grades 1 to 7; -1 for another grade or a key without a row.
double ThreeTalentScore(const std::string& key);
std::string ThreeTalentScoreStatement(const std::string& key);

// One text of table 81 for the number: field 0 yy (imagery), 1 jx (verdict),
// 2 as (hint), 3 content (reading), untrimmed; empty text for another field;
// a single blank when the number has no row.
std::string NumberText(int number, int field);
std::string NumberTextStatement(int number);

// A score as the reports write it: whole numbers without decimals, halves
// with one ("10", "8.5", "-1", "97.5").
std::string FormatScore(double score);

// The reading of a three-talent key from table sancai (descrambled), or
// "无结果,请听下回分解" when the key has no row; read on a query the window
// or dialog owns (connected to the main text database).
std::string ThreeTalentReading(textdb::Query& query, const std::string& key);
std::string ThreeTalentReadingStatement(const std::string& key);

// The text shown when a reading has no row.
extern const char* const kNoResult;

}  // namespace names

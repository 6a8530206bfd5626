// Spirit stars (神煞).  The rules live in seven GBK text files in the
// folder shensha beside the program; three stars are computed.  Each rule
// line starts with a five-byte label (a two-character star name and one
// separator byte) followed by comma-separated entries key:value.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "bazi/fourpillars.h"

namespace bazi {

// A rule file that cannot be read: the report stops at this point.
struct ShenshaFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The lines of one rule file of the shensha folder (GBK), read afresh.
std::vector<std::string> ReadShenshaFile(const std::string& fileName);

// One parsed rule line.
struct ShenshaEntry {
  std::string key, value;
};
struct ShenshaRule {
  std::string label;  // trimmed star name
  std::vector<ShenshaEntry> entries;  // non-empty entries only
};
ShenshaRule ParseShenshaLine(const std::string& line);

// The seven kinds of rules.  Each returns the labels of all matching entries
// in file order, separated by single blanks.  T and B are the target
// pillar's stem and branch characters, P both.
std::string YearStemStars(const std::string& yearStem, const std::string& b);
std::string YearBranchStars(const std::string& yearBranch, const std::string& b, bool backward);
std::string MonthBranchStars(const std::string& monthBranch, const std::string& t,
                             const std::string& b);
std::string DayStemStars(const std::string& dayStem, const std::string& b);
std::string DayBranchStars(const std::string& dayBranch, const std::string& b);
std::string DayPillarStars(const std::string& dayPillar, const std::string& p);
std::string DayHourStars(const std::string& dayPillar, const std::string& hourPillar);

// The spirit-star line of one pillar: 0 year, 1 month, 2 day, 3 hour.
std::string SpiritStarLine(int position, const FourPillars& chart);

}  // namespace bazi

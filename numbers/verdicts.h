// Readings of numbers: the eighty-one verdicts of QQ and other numbers and
// the lookup key of a mobile number.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace numbers {

// The eighty-one verdicts, indexed by the remainder of a number divided by
// 81.  Each is verdict + "|" + rating + "|" + "主人性格类型：[" + type + "]，其具体表现为：" +
// description of the type.
const std::array<std::string, 81>& NumberVerdicts();

// The ratings and the personality types of the verdicts.
extern const char* const kRatings[4];         // 吉, 凶, 吉带凶, 凶带吉
extern const char* const kTypeLabels[9];      // 做事喜好凭直觉型 …
extern const char* const kTypeDescriptions[9];
int RatingOf(int index);  // index into kRatings, for 0..80
int TypeOf(int index);    // index into kTypeLabels, for 0..80

// Returned for a number whose remainder is negative.
extern const char* const kNotCoveredText;

// Text to a signed 64-bit integer as the platform converts (blanks around,
// optional sign, decimal or $ / 0x hexadecimal).  Throws
// platform::ConvertError for anything else and on overflow.
std::int64_t StrToInt64(const std::string& text);

// The reading of a number given as text: the verdict of its remainder
// modulo 81 (sign of the number kept), or kNotCoveredText for a negative
// remainder.  The whole number is reduced; leading zeros change nothing.
// Throws platform::ConvertError for text that is no whole number.
std::string numberinfostr(const std::string& text);

// The lookup key of a mobile number in table shouji: the characters from
// the 8th to the end, read as an integer, modulo 80, in decimal.  Throws
// platform::ConvertError when that tail is empty or no integer.
std::string shoujiinfostr(const std::string& text);

}  // namespace numbers

// Bone weight (称骨): the weights of the lunar year, month, day and birth
// hour add up to a weight in 两 and 钱 that selects a verse and its reading.
#pragma once

#include <string>

namespace bazi {

// The weight key of a sum: its shortest decimal text's first and third
// characters (4.5 gives 45), or the single character followed by 0 (5
// gives 50).
std::string BoneWeightKey(double sum);

// One of the three bone-weight lines of a birth: mode 0 "你的骨重为：4两5钱",
// 1 the verse, 2 the explanation.  Empty when the weight has no reading.  A
// failing statement raises a silent abort.
std::string BoneWeightLine(int lunarYear, int lunarMonth, int lunarDay, int hour, int mode);

// The statements of the bone weight on the dream database: the weight of one
// part of the birth (tables chenggu1-4), and the verse of a weight key.
enum class BonePart { Year, Month, Day, Hour };
std::string BoneWeightStatement(BonePart part, int key);
std::string BoneVerseStatement(const std::string& weightKey);

}  // namespace bazi

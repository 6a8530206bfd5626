// Calendar-date texts, July to December.
#include "bazi/birthday.h"

namespace bazi {

// No entries yet; the one element only gives the array a definition.
const DateTextEntry kDateTexts2[] = {{0, nullptr}};
const std::size_t kDateTexts2Count = 0;

}  // namespace bazi

// Five elements, ten gods and sound elements (纳音) of stems, branches and
// pillars, looked up in the stems-and-branches database.  A lookup that
// fails for any reason yields empty text.
#pragma once

#include <string>

#include "bazi/fourpillars.h"

namespace bazi {

// Element name (金 木 水 火 土) of one stem or branch character.
std::string ElementOf(const std::string& character);
// Ten-god name of the key day stem + other stem, e.g. 甲丙 gives 食神.
std::string TenGodOf(const std::string& key);
// Sound element of a pillar text, e.g. 甲子 gives 海中金.
std::string NayinOf(const std::string& pillar);

// The statements of the three lookups above, on the stems-and-branches
// database.  The ten-god and sound-element keys stand between fixed quotes.
std::string ElementStatement(const std::string& character);
std::string TenGodStatement(const std::string& key);
std::string NayinStatement(const std::string& pillar);

// "纳音：" and the sound element of each luck pillar, each followed by a blank.
std::string LuckNayinLine(const FourPillars& chart);
// "十神：" and the ten god of the day stem over each luck pillar's stem, each
// followed by three blanks.
std::string LuckTenGodLine(const FourPillars& chart);

// The element line the reports tally: year stem and branch elements, three
// blanks, month, three blanks, day, three blanks, hour.
std::string ElementLine(const FourPillars& chart);

}  // namespace bazi

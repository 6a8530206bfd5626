// The eight-characters chart of a birth as the chart and bazi commands give
// it: field<TAB>value lines, or the fields of a JSON document.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "birth/birth_input.h"
#include "cli/json.h"

namespace cli {

// The chart of a checked birth and the record its check filled.
struct BaziChart {
  std::vector<std::pair<std::string, std::string>> lines;  // field, value (GBK)
  Json fields = Json::Object();
};
BaziChart ChartOf(const birth::Birth& birth, const birth::BirthRecord& record, const std::string& sex);

}  // namespace cli

// The eight-characters chart of a birth as the chart and bazi commands give
// it: field<TAB>value lines, or the fields of a JSON document.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "birth/birth_input.h"
#include "birth/chart_setup.h"
#include "cli/json.h"

namespace cli {

// The chart of a checked birth and the record its check filled.
struct BaziChart {
  std::vector<std::pair<std::string, std::string>> lines;  // field, value (GBK)
  Json fields = Json::Object();
};
// The chart is set up as `setup` chooses; the lines and fields end with the
// luck start, the time the chart counts with and a note for each line the
// report adds.
BaziChart ChartOf(const birth::Birth& birth, const birth::BirthRecord& record, const std::string& sex,
                  const birth::ChartSetup& setup);

}  // namespace cli

/*
 * Builds the element, ten-god and sound-element statements for the stems-and-branches database and
 * assembles report lines from a chart. Every value goes through FirstText, which runs its own
 * query, so ElementLine costs eight queries and each luck line costs ten. Errors never escape: the
 * Swallow style turns them into empty text, and a line still carries its separators around the
 * missing values.
 */
#include "bazi/elements.h"

#include "platform/gbk.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"

namespace bazi {
namespace {

// Runs one statement on a new query and reads the first field of the first
// row, trimmed; no row or any failure gives empty text.
std::string FirstText(const std::string& sql) {
  return gbk::Trim(
      textdb::LookupText(textdb::StemBranchDbConnection(), sql, textdb::FailStyle::Swallow));
}

}  // namespace

std::string ElementStatement(const std::string& character) {
  return "select top 1 wh from hzwh where hz like " + textdb::LikeQuoted(character);
}

std::string TenGodStatement(const std::string& key) {
  return "select top 1 ShiShen from Shishen where jiazi = '" + key + "' ";
}

std::string NayinStatement(const std::string& pillar) {
  return "select top 1 layin from jiazi where jiazi = '" + pillar + "' ";
}

std::string ElementOf(const std::string& character) { return FirstText(ElementStatement(character)); }

std::string TenGodOf(const std::string& key) { return FirstText(TenGodStatement(key)); }

std::string NayinOf(const std::string& pillar) { return FirstText(NayinStatement(pillar)); }

std::string LuckNayinLine(const FourPillars& chart) {
  std::string line = "纳音：";
  for (const Pillar& p : chart.luck) line += NayinOf(PillarText(p)) + " ";
  return line;
}

std::string LuckTenGodLine(const FourPillars& chart) {
  std::string line = "十神：";
  const std::string dayStem = StemName(chart.day.stem);
  // The key is the day stem's name followed by the luck pillar's stem name.
  for (const Pillar& p : chart.luck) line += TenGodOf(dayStem + StemName(p.stem)) + "   ";
  return line;
}

std::string ElementLine(const FourPillars& chart) {
  const Pillar* pillars[4] = {&chart.year, &chart.month, &chart.day, &chart.hour};
  std::string line;
  for (int i = 0; i < 4; ++i) {
    if (i) line += "   ";
    // Each pillar shows its stem's element and its branch's element side by side, with no space
    // between them.
    line += ElementOf(StemName(pillars[i]->stem)) + ElementOf(BranchName(pillars[i]->branch));
  }
  return line;
}

}  // namespace bazi

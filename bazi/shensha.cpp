/*
 * Builds the spirit-star (神煞) text of one pillar from rule files in the shensha folder beside the
 * executable. Each file is checked against the manifest, split into lines, and each line is parsed
 * into a label and comma-separated key:value entries. SpiritStarLine queries six or seven rule
 * sets, keyed by the year stem, year branch, month branch, day stem, day branch, day pillar and
 * the day and hour pillars. It joins their results with single blanks and trims the ends. Every
 * lookup reads its file again on each call, and any unreadable or altered file throws
 * ShenshaFileError.
 */
#include "bazi/shensha.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/gbk.h"
#include "platform/system.h"
#include "textdb/manifest.h"

namespace bazi {
namespace {

// Substring test; an empty haystack contains nothing.
bool Has(const std::string& haystack, const std::string& needle) {
  // An empty needle also gives false, so an entry with an empty key never matches here;
  // DayHourStars tests the empty key on its own.
  return !haystack.empty() && !needle.empty() && gbk::Contains(haystack, needle);
}

void RemoveAll(std::string& text, const std::string& piece) {
  // Without this guard an empty piece would be found at the same place forever, and the loop would
  // never end.
  if (piece.empty()) return;
  std::size_t at = 0;
  while ((at = gbk::Find(text, piece, at)) != std::string::npos) text.erase(at, piece.size());
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += ' ';
    out += parts[i];
  }
  return out;
}

// Appends " label" for every entry of every line in [first, last) (0-based,
// last exclusive) that `match` accepts; `skip` names a line to leave out.
template <typename Match>
void Collect(const std::vector<std::string>& lines, std::size_t first, std::size_t last,
             std::size_t skip, std::string& result, Match match) {
  // The second test caps `last` at the file's length, so kAll as `last` means "to the end".
  for (std::size_t i = first; i < last && i < lines.size(); ++i) {
    if (i == skip) continue;
    // Lines are parsed again on every call; nothing is cached between lookups.
    const ShenshaRule rule = ParseShenshaLine(lines[i]);
    for (const ShenshaEntry& e : rule.entries)
      if (match(i, e)) result += ' ' + rule.label;
  }
}

// 披麻, 吊客 and 丧门 of a year or day branch, appended after the file rules.
void AppendComputed(const std::string& sourceBranch, const std::string& b, std::string& result) {
  // Example: for 子 (0), 披麻 is 戌 (10), 吊客 is 寅 (2) and 丧门 is 卯 (3).
  const int s = BranchIndex(sourceBranch);
  if (b == BranchName(Mod(s + 10, 12))) result += " 披麻";
  if (b == BranchName(Mod(s + 2, 12))) result += " 吊客";
  if (b == BranchName(Mod(s + 3, 12))) result += " 丧门";
}

// As `last` it sets no bound; as `skip` it equals no line index, so no line is skipped.
constexpr std::size_t kAll = static_cast<std::size_t>(-1);

}  // namespace

std::vector<std::string> ReadShenshaFile(const std::string& fileName) {
  const std::string path = platform::ExecutableDir() + "/shensha/" + fileName;
  const ShenshaFileError unreadable("无法读取神煞规则文件 " + fileName);
  // A folder opens as a stream on some systems and fails only while being
  // read, with the library's own words: a rule file is a regular file.
  std::error_code ec;
  // The error_code overload makes a failing status query give false instead of throwing.
  if (!std::filesystem::is_regular_file(path, ec)) throw unreadable;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw unreadable;
  std::string text;
  try {
    // The read is binary, so CR bytes survive and are removed per line below.
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    throw unreadable;
  }
  if (in.bad()) throw unreadable;
  // A rule file changed since the installation would give wrong stars
  // without any sign: its bytes must be those the manifest records.
  if (const auto mismatch = textdb::RuleFileMismatch(fileName, text))
    throw ShenshaFileError("神煞规则文件已损坏：" + *mismatch + "（请重新安装本软件）");
  // Lines end in CR LF or LF; a last line without an ending still counts.
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A text ending in LF gives no empty last line, because the loop stops when start reaches the
  // size. An empty file gives no lines. "a\r\nb" gives "a" and "b".
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

ShenshaRule ParseShenshaLine(const std::string& line) {
  ShenshaRule rule;
  // The label is the first five bytes. Every copy of those bytes is then removed from the line,
  // not only the leading one.
  const std::string label = line.substr(0, 5);
  rule.label = gbk::Trim(label);
  std::string rest = line;
  RemoveAll(rest, label);
  rest = gbk::Trim(rest);
  // At most 21 entries; whatever follows the 21st comma is ignored.
  for (int n = 0; n < 21 && !rest.empty(); ++n) {
    // Without a comma, substr takes the whole rest, and rest becomes empty, which ends the loop.
    const std::size_t comma = rest.find(',');
    std::string entry = gbk::Trim(rest.substr(0, comma));
    rest = comma == std::string::npos ? std::string() : gbk::Trim(rest.substr(comma + 1));
    if (entry.empty()) continue;
    const std::size_t colon = entry.find(':');
    ShenshaEntry e;
    // An entry without a colon keeps an empty key and takes the whole entry as its value.
    if (colon != std::string::npos) e.key = entry.substr(0, colon);
    const std::size_t from = colon == std::string::npos ? 0 : colon + 1;
    // At most ten bytes after the colon form the value, before the trim.
    e.value = gbk::Trim(entry.substr(from, 10));
    rule.entries.push_back(std::move(e));
  }
  return rule;
}

std::string YearStemStars(const std::string& yearStem, const std::string& b) {
  const auto lines = ReadShenshaFile("niangan.txt");
  std::string r;
  Collect(lines, 0, kAll, kAll, r, [&](std::size_t, const ShenshaEntry& e) {
    return Has(e.key, yearStem) && Has(e.value, b);
  });
  return gbk::Trim(r);
}

std::string YearBranchStars(const std::string& yearBranch, const std::string& b, bool backward) {
  const auto lines = ReadShenshaFile("nianzhi.txt");
  // An empty file returns at once, so the computed 披麻, 吊客 and 丧门 are not added either.
  if (lines.empty()) return "";
  std::string r;
  // Line 3 serves charts counting forward, line 4 those counting backward.
  Collect(lines, 0, 14, backward ? 2 : 3, r, [&](std::size_t, const ShenshaEntry& e) {
    return Has(e.key, yearBranch) && Has(e.value, b);
  });
  AppendComputed(yearBranch, b, r);
  return gbk::Trim(r);
}

std::string MonthBranchStars(const std::string& monthBranch, const std::string& t,
                             const std::string& b) {
  const auto lines = ReadShenshaFile("yuezhi.txt");
  std::string r;
  Collect(lines, 0, kAll, kAll, r, [&](std::size_t, const ShenshaEntry& e) {
    return Has(e.key, monthBranch) && (Has(e.value, t) || Has(e.value, b));
  });
  return gbk::Trim(r);
}

std::string DayStemStars(const std::string& dayStem, const std::string& b) {
  const auto lines = ReadShenshaFile("rigan.txt");
  std::string r;
  Collect(lines, 0, kAll, kAll, r, [&](std::size_t, const ShenshaEntry& e) {
    return Has(e.key, dayStem) && Has(e.value, b);
  });
  return gbk::Trim(r);
}

std::string DayBranchStars(const std::string& dayBranch, const std::string& b) {
  const auto lines = ReadShenshaFile("rizhi.txt");
  if (lines.empty()) return "";
  std::string r;
  // Only the first seven lines are rules keyed by the day branch.
  Collect(lines, 0, 7, kAll, r, [&](std::size_t, const ShenshaEntry& e) {
    return Has(e.key, dayBranch) && Has(e.value, b);
  });
  AppendComputed(dayBranch, b, r);
  return gbk::Trim(r);
}

std::string DayPillarStars(const std::string& dayPillar, const std::string& p) {
  const auto lines = ReadShenshaFile("rizhu.txt");
  // For a four-byte pillar text this keeps the branch character; a shorter text is used whole.
  const std::string dayBranch = dayPillar.substr(dayPillar.size() >= 2 ? 2 : 0);
  std::string r;
  Collect(lines, 0, kAll, kAll, r, [&](std::size_t i, const ShenshaEntry& e) {
    // The first five lines are keyed by the whole day pillar, and an empty value there matches any
    // pillar. The later lines are keyed by the day branch alone.
    if (i < 5) return Has(e.key, dayPillar) && (e.value.empty() || Has(e.value, p));
    return Has(e.key, dayBranch) && Has(e.value, p);
  });
  return gbk::Trim(r);
}

std::string DayHourStars(const std::string& dayPillar, const std::string& hourPillar) {
  const auto lines = ReadShenshaFile("rizhus.txt");
  std::string r;
  Collect(lines, 0, kAll, kAll, r, [&](std::size_t, const ShenshaEntry& e) {
    // An empty key matches every day pillar.
    return (e.key.empty() || Has(e.key, dayPillar)) && Has(e.value, hourPillar);
  });
  return gbk::Trim(r);
}

std::string SpiritStarLine(int position, const FourPillars& chart) {
  const Pillar* pillars[4] = {&chart.year, &chart.month, &chart.day, &chart.hour};
  // A position outside 0-3 falls back to the year pillar.
  const Pillar& target = *pillars[position < 0 || position > 3 ? 0 : position];
  const std::string t = StemName(target.stem), b = BranchName(target.branch);
  const std::string p = t + b;
  const std::string dayPillar = PillarText(chart.day);
  std::vector<std::string> parts = {
      YearStemStars(StemName(chart.year.stem), b),
      YearBranchStars(BranchName(chart.year.branch), b, chart.backward),
      MonthBranchStars(BranchName(chart.month.branch), t, b),
      DayStemStars(StemName(chart.day.stem), b),
      DayBranchStars(BranchName(chart.day.branch), b),
      DayPillarStars(dayPillar, p),
  };
  // The hour pillar itself (position 3) gets no day-hour stars.
  if (position != 3) parts.push_back(DayHourStars(dayPillar, PillarText(chart.hour)));
  return gbk::Trim(Joined(parts));
}

}  // namespace bazi

// The spirit-star rule files: the input is the text of a rule file.  Each
// line is parsed on its own, then the input stands for all seven files of a
// shensha folder and the spirit-star lines of a chart are read from it.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "bazi/shensha.h"
#include "fuzz/harness.h"
#include "platform/gbk.h"
#include "platform/system.h"

namespace {

using fuzz::Expect;

const char* const kFiles[] = {"niangan.txt", "nianzhi.txt", "yuezhi.txt", "rigan.txt",
                              "rizhi.txt",   "rizhu.txt",   "rizhus.txt"};

void CheckLines(std::string_view input) {
  std::size_t start = 0;
  while (start < input.size()) {
    std::size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = input.size();
    const std::string line(input.substr(start, end - start));
    start = end + 1;
    const bazi::ShenshaRule rule = bazi::ParseShenshaLine(line);
    Expect(rule.label == gbk::Trim(line.substr(0, 5)), "the label is the first five bytes, trimmed");
    Expect(rule.entries.size() <= 21, "a line has at most 21 entries");
    for (const bazi::ShenshaEntry& e : rule.entries)
      Expect(e.value.size() <= 10 && e.value == gbk::Trim(e.value), "a value is at most ten bytes, trimmed");
  }
}

bazi::FourPillars Chart(int n, bool backward) {
  bazi::FourPillars c;
  c.year = bazi::PillarOfCycle(n);
  c.month = bazi::PillarOfCycle(n + 17);
  c.day = bazi::PillarOfCycle(n * 7 + 3);
  c.hour = bazi::PillarOfCycle(n * 11 + 5);
  c.backward = backward;
  return c;
}

}  // namespace

void fuzz::FuzzOne(std::string_view input) {
  CheckLines(input);

  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("zorvath_fuzz_shensha_" + std::to_string(getpid()));
  fs::create_directories(dir / "shensha");
  for (const char* name : kFiles) {
    std::ofstream out(dir / "shensha" / name, std::ios::binary);
    out.write(input.data(), static_cast<std::streamsize>(input.size()));
    Expect(static_cast<bool>(out), "the rule file is written");
  }
  {
    platform::ScopedProgramDir folder(dir.string());
    // One chart, chosen by the input, so that every chart gets its turn.
    unsigned sum = 0;
    for (char c : input) sum += static_cast<unsigned char>(c);
    const bazi::FourPillars chart = Chart(static_cast<int>(sum % 60), sum / 60 % 2 == 1);
    for (int position = 0; position < 4; ++position) {
      const std::string line = bazi::SpiritStarLine(position, chart);
      Expect(line == gbk::Trim(line), "a spirit-star line is trimmed");
    }
  }
  fs::remove_all(dir);
}

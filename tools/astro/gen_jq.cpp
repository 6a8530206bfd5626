// Writes the solar-term instants of table JQ (database Tgcode) as a table
// source: a UTF-8 TSV with the header "YearA:int JQ:text SJ:datetime" and one
// row per term, the instant in Beijing time.  By default the twelve
// month-opening terms of 1900-2100.
//
//   zorvath_jq [--from YEAR] [--to YEAR] [--all] [--out FILE]
//   zorvath_jq --term-day-table [--from YEAR] [--to YEAR] [--out FILE]
//
// --all writes all 24 terms.  --term-day-table writes instead the term-day
// bytes (twelve a year, January first) as C++ initializer rows, one year a
// line, default years 1901-2050.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/astro/solar_terms.h"

namespace {

constexpr int kMinYear = 1000;
constexpr int kMaxYear = 3000;

bool ParseYear(const char* text, int& year) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < kMinYear || v > kMaxYear) return false;
  year = static_cast<int>(v);
  return true;
}

void WriteTermDayTable(std::ostream& out, int from, int to) {
  for (int y = from; y <= to; ++y) {
    out << "    ";
    for (int m = 1; m <= 12; ++m) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "0x%02X,", astro::TermDayByte(y, m));
      out << buf << (m < 12 ? " " : "");
    }
    out << "  // " << y << '\n';
  }
}

int Usage() {
  std::cerr << "usage: zorvath_jq [--from YEAR] [--to YEAR] [--all] [--term-day-table] [--out FILE]\n"
               "years "
            << kMinYear << "-" << kMaxYear << ", --from not after --to\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int from = 0, to = 0;
  bool all = false, dayTable = false;
  std::string outPath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--from" && hasValue) {
      if (!ParseYear(argv[++i], from)) return Usage();
    } else if (arg == "--to" && hasValue) {
      if (!ParseYear(argv[++i], to)) return Usage();
    } else if (arg == "--out" && hasValue) {
      outPath = argv[++i];
    } else if (arg == "--all") {
      all = true;
    } else if (arg == "--term-day-table") {
      dayTable = true;
    } else {
      return Usage();
    }
  }
  if (from == 0) from = dayTable ? 1901 : 1900;
  if (to == 0) to = dayTable ? 2050 : 2100;
  if (from > to) return Usage();

  std::ostringstream text;
  if (dayTable)
    WriteTermDayTable(text, from, to);
  else
    astro::WriteTermTable(text, from, to, all);

  if (outPath.empty()) {
    std::cout << text.str();
    return std::cout.good() ? 0 : 1;
  }
  // Write beside the target and rename, so that an interrupted run never
  // leaves a half-written table for the database build to pick up.
  const std::string tmp = outPath + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    f << text.str();
    f.close();
    if (!f) {
      std::cerr << "zorvath_jq: cannot write " << tmp << '\n';
      std::remove(tmp.c_str());
      return 1;
    }
  }
  if (std::rename(tmp.c_str(), outPath.c_str()) != 0) {
    std::cerr << "zorvath_jq: cannot replace " << outPath << ": " << std::strerror(errno) << '\n';
    std::remove(tmp.c_str());
    return 1;
  }
  return 0;
}

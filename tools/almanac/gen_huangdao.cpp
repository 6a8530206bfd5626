// Writes table huangdao (database VelBirth) as a table source: a UTF-8 TSV
// with one almanac entry for every day of the years asked, by default
// 1901-2100.
//
//   zorvath_huangdao --jiazi FILE --tongshu FILE [--from YEAR] [--to YEAR] [--out FILE]
//
// FILE after --jiazi is the source of table jiazi (data/Tgcode/jiazi.tsv),
// whose sound elements the entries name; FILE after --tongshu is the
// popular almanac's day table (tools/almanac/tongshu/days.tsv), whose lists
// of spirits and activities the entries carry.
//
//   zorvath_huangdao --hours FILE [--out FILE]
//
// writes table shichen (the twelve two-hour periods of each day pillar)
// from the popular almanac's hour table (tools/almanac/tongshu/hours.tsv).
//
//   zorvath_huangdao --tongshu FILE --agreement [--from YEAR] [--to YEAR]
//
// writes, instead of a table, how often the printed lists and the manual's
// rules agree, activity by activity (the figures of data/README.md).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/almanac/almanac_table.h"

namespace {

bool ParseYear(const char* text, int& year) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < almanac::kFirstYear || v > almanac::kLastYear) return false;
  year = static_cast<int>(v);
  return true;
}

int Usage() {
  std::cerr << "usage: zorvath_huangdao --jiazi FILE --tongshu FILE [--from YEAR] [--to YEAR] [--out FILE]\n"
               "       zorvath_huangdao --hours FILE [--out FILE]\n"
               "       zorvath_huangdao --tongshu FILE --agreement [--from YEAR] [--to YEAR]\n"
               "years "
            << almanac::kFirstYear << "-" << almanac::kLastYear << ", --from not after --to\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int from = almanac::kFirstYear, to = almanac::kLastYear;
  std::string jiaziPath, tongshuPath, hoursPath, outPath;
  bool agreement = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--from" && hasValue) {
      if (!ParseYear(argv[++i], from)) return Usage();
    } else if (arg == "--to" && hasValue) {
      if (!ParseYear(argv[++i], to)) return Usage();
    } else if (arg == "--jiazi" && hasValue) {
      jiaziPath = argv[++i];
    } else if (arg == "--agreement") {
      agreement = true;
    } else if (arg == "--hours" && hasValue) {
      hoursPath = argv[++i];
    } else if (arg == "--tongshu" && hasValue) {
      tongshuPath = argv[++i];
    } else if (arg == "--out" && hasValue) {
      outPath = argv[++i];
    } else {
      return Usage();
    }
  }
  const bool hours = !hoursPath.empty();
  if (agreement ? hours || tongshuPath.empty() || from > to
      : hours   ? !jiaziPath.empty() || !tongshuPath.empty()
                : jiaziPath.empty() || tongshuPath.empty() || from > to)
    return Usage();

  std::ostringstream text;
  try {
    if (hours) {
      std::ifstream in(hoursPath, std::ios::binary);
      if (!in) {
        std::cerr << "zorvath_huangdao: cannot read " << hoursPath << '\n';
        return 1;
      }
      almanac::WriteHourTable(text, in);
    } else if (agreement) {
      std::ifstream tongshu(tongshuPath, std::ios::binary);
      if (!tongshu) {
        std::cerr << "zorvath_huangdao: cannot read " << tongshuPath << '\n';
        return 1;
      }
      almanac::WriteAgreement(text, almanac::DayCalendar(from, to), almanac::ReadPrintedTable(tongshu));
    } else {
      std::ifstream jiazi(jiaziPath, std::ios::binary);
      if (!jiazi) {
        std::cerr << "zorvath_huangdao: cannot read " << jiaziPath << '\n';
        return 1;
      }
      const almanac::NayinTable nayin = almanac::ReadNayinTable(jiazi);
      std::ifstream tongshu(tongshuPath, std::ios::binary);
      if (!tongshu) {
        std::cerr << "zorvath_huangdao: cannot read " << tongshuPath << '\n';
        return 1;
      }
      const almanac::PrintedTable printed = almanac::ReadPrintedTable(tongshu);
      const almanac::DayCalendar calendar(from, to);
      almanac::WriteTable(text, calendar, nayin, printed);
    }
  } catch (const std::exception& e) {
    std::cerr << "zorvath_huangdao: " << e.what() << '\n';
    return 1;
  }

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
      std::cerr << "zorvath_huangdao: cannot write " << tmp << '\n';
      std::remove(tmp.c_str());
      return 1;
    }
  }
  if (std::rename(tmp.c_str(), outPath.c_str()) != 0) {
    std::cerr << "zorvath_huangdao: cannot replace " << outPath << ": " << std::strerror(errno) << '\n';
    std::remove(tmp.c_str());
    return 1;
  }
  return 0;
}

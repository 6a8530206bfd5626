// The floors of the source tree: each folder includes only its own files and
// the floors below it, and only the window code includes Qt.
//
//   platform/                       the system's services, GBK, dates
//   calendar/  textdb/              calendar arithmetic, the text databases
//   birth/                          the birth record, its checks, the pane
//   bazi/ names/ constellation/ numbers/ divination/ almanac/    readings
//   print/                          printing of plain text (Qt, no windows)
//   app/   cli/                     the window and the command-line tool
//
// tools/, tests/ and bench/ may include anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::set<std::string> kReadings = {"bazi", "names", "constellation", "numbers", "divination", "almanac"};

// The folders each folder may include from (besides its own).
std::map<std::string, std::set<std::string>> Floors() {
  std::map<std::string, std::set<std::string>> f;
  f["platform"] = {};
  f["calendar"] = {"platform"};
  f["textdb"] = {"platform"};
  f["birth"] = {"platform", "calendar", "textdb"};
  std::set<std::string> belowReadings = {"platform", "calendar", "textdb", "birth"};
  std::set<std::string> withReadings = belowReadings;
  withReadings.insert(kReadings.begin(), kReadings.end());
  // A reading may use another (the oracle reads a name's strokes), never
  // anything above.
  for (const std::string& r : kReadings) f[r] = withReadings;
  f["print"] = {"platform"};
  std::set<std::string> top = withReadings;
  top.insert("print");
  f["cli"] = top;
  f["app"] = top;
  return f;
}

// The first folder of an include path, or empty for a path without one.
std::string FolderOf(const std::string& include) {
  const std::size_t slash = include.find('/');
  return slash == std::string::npos ? std::string() : include.substr(0, slash);
}

// `#include "x"` and `#include <x>` lines of a file: (line number, path, quoted).
struct Include {
  int line;
  std::string path;
  bool quoted;
};
std::vector<Include> IncludesOf(const fs::path& file) {
  std::vector<Include> out;
  std::ifstream in(file);
  std::string text;
  for (int n = 1; std::getline(in, text); ++n) {
    std::size_t p = text.find_first_not_of(" \t");
    if (p == std::string::npos || text[p] != '#') continue;
    p = text.find_first_not_of(" \t", p + 1);
    if (p == std::string::npos || text.compare(p, 7, "include") != 0) continue;
    p = text.find_first_of("\"<", p + 7);
    if (p == std::string::npos) continue;
    const char close = text[p] == '"' ? '"' : '>';
    const std::size_t end = text.find(close, p + 1);
    if (end == std::string::npos) continue;
    out.push_back({n, text.substr(p + 1, end - p - 1), close == '"'});
  }
  return out;
}

bool IsQtHeader(const std::string& path) {
  return path.size() > 1 && path[0] == 'Q' && (std::isupper(static_cast<unsigned char>(path[1])) ||
                                               path.compare(0, 2, "Qt") == 0);
}

// Every offence in the tree, one line each: file:line includes path.
std::vector<std::string> Offences(const fs::path& root) {
  const auto floors = Floors();
  std::vector<std::string> offences;
  for (const auto& [folder, allowed] : floors) {
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      const std::string rel = fs::relative(entry.path(), root).generic_string();
      // Qt stays in the window folder, the printing and the GBK edge of the
      // platform.
      const bool qtAllowed =
          rel.compare(0, 7, "app/ui/") == 0 || rel.compare(0, 6, "print/") == 0 || rel == "platform/gbk_qt.h";
      for (const Include& inc : IncludesOf(entry.path())) {
        const std::string where = rel + ":" + std::to_string(inc.line) + " includes " + inc.path;
        if (!inc.quoted) {
          if (IsQtHeader(inc.path) && !qtAllowed) offences.push_back(where + " (Qt outside app/ui)");
          continue;
        }
        const std::string target = FolderOf(inc.path);
        if (target.empty() || target == folder) continue;
        if (!floors.count(target) && target != "tests" && target != "tools" && target != "bench") continue;
        if (!allowed.count(target)) offences.push_back(where + " (" + folder + "/ may not use " + target + "/)");
      }
    }
  }
  return offences;
}

TEST(IncludeLayers, EveryFolderUsesOnlyTheFloorsBelowIt) {
  const std::vector<std::string> offences = Offences(ZORVATH_TEST_SOURCE_DIR);
  std::string list;
  for (const std::string& o : offences) list += "\n  " + o;
  EXPECT_TRUE(offences.empty()) << "includes across the floors:" << list;
}

// The check itself: a reading that reaches into the shell, a calendar file
// that reaches into the text databases and Qt in a reading are found.
TEST(IncludeLayers, FindsAnOffendingInclude) {
  const fs::path root = fs::path(testing::TempDir()) / "zorvath_layers";
  fs::remove_all(root);
  fs::create_directories(root / "bazi");
  fs::create_directories(root / "calendar");
  fs::create_directories(root / "app" / "ui");
  std::ofstream(root / "bazi" / "report.cpp") << "#include \"bazi/report.h\"\n"
                                                  "#include \"birth/birth_input.h\"\n"
                                                  "  #  include \"app/core/main_form.h\"\n"
                                                  "#include <QString>\n";
  std::ofstream(root / "calendar" / "lunar.cpp") << "#include \"textdb/query.h\"\n";
  std::ofstream(root / "app" / "ui" / "w.cpp") << "#include <QWidget>\n#include \"cli/command.h\"\n";
  std::vector<std::string> got = Offences(root);
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<std::string>{
                     "app/ui/w.cpp:2 includes cli/command.h (app/ may not use cli/)",
                     "bazi/report.cpp:3 includes app/core/main_form.h (bazi/ may not use app/)",
                     "bazi/report.cpp:4 includes QString (Qt outside app/ui)",
                     "calendar/lunar.cpp:1 includes textdb/query.h (calendar/ may not use textdb/)",
                 }));
  fs::remove_all(root);
}

}  // namespace

// The floors of the source tree: each folder includes only its own files and
// the floors below it, and only the window code includes Qt.
//
//   platform/                       the system's services, GBK, dates
//   calendar/  textdb/              calendar arithmetic, the text databases
//   birth/                          the birth record, its checks, the pane
//   bazi/ names/ constellation/ numbers/ divination/ almanac/    readings
//   print/                          printing of plain text (Qt, no windows)
//   app/core/                       the shell's logic, free of Qt
//   app/ui/   cli/                  the window and the command-line tool
//
// The README's developer section draws the same floors; the test keeps the
// two equal.  A reading uses another only where kReadingUses declares it.  tools/,
// tests/, bench/ and fuzz/ may include anything; data/, doc/ and packaging/
// hold no code.  Every top folder must be one of these: a new one is placed
// here before it is used.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::set<std::string> kReadings = {"bazi", "names", "constellation", "numbers", "divination", "almanac"};

// The readings that use another reading: the oracle reads a name's strokes.
const std::map<std::string, std::set<std::string>> kReadingUses = {{"divination", {"names"}}};

// Folders whose code may include anything, and folders without code.
const std::set<std::string> kFree = {"tools", "tests", "bench", "fuzz"};
const std::set<std::string> kNoCode = {"data", "doc", "packaging"};

// The one include across the floors still allowed: the report document keeps
// the page setup in print/'s plain struct until that struct moves below the
// core.
const std::set<std::pair<std::string, std::string>> kKnownExceptions = {
    {"app/core/report_document.h", "print/print_link.h"}};

// The folders each floor may include from (besides its own).
std::map<std::string, std::set<std::string>> Floors() {
  std::map<std::string, std::set<std::string>> f;
  f["platform"] = {};
  f["calendar"] = {"platform"};
  f["textdb"] = {"platform"};
  f["birth"] = {"platform", "calendar", "textdb"};
  const std::set<std::string> belowReadings = {"platform", "calendar", "textdb", "birth"};
  for (const std::string& r : kReadings) {
    f[r] = belowReadings;
    if (auto uses = kReadingUses.find(r); uses != kReadingUses.end())
      f[r].insert(uses->second.begin(), uses->second.end());
  }
  std::set<std::string> withReadings = belowReadings;
  withReadings.insert(kReadings.begin(), kReadings.end());
  f["print"] = {"platform"};
  f["app/core"] = withReadings;
  f["cli"] = withReadings;
  f["cli"].insert("print");
  f["app/ui"] = withReadings;
  f["app/ui"].insert({"print", "app/core"});
  return f;
}

// The floor of a path inside the tree: its first folder, or its first two
// under app/ (core and ui are floors of their own); empty for a bare name.
std::string FloorOf(const std::string& path) {
  const std::size_t slash = path.find('/');
  if (slash == std::string::npos) return {};
  const std::string top = path.substr(0, slash);
  if (top != "app") return top;
  const std::size_t second = path.find('/', slash + 1);
  return second == std::string::npos ? top : path.substr(0, second);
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

// A build tree configured inside the sources (build/, build-asan/ ...).
bool IsBuildTree(const fs::path& dir) {
  return dir.filename().string().compare(0, 5, "build") == 0 || fs::exists(dir / "CMakeCache.txt");
}

// Folders of the tree that are not in the plan: top folders and app/'s.
std::vector<std::string> UnknownFolders(const fs::path& root, const std::map<std::string, std::set<std::string>>& floors) {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_directory() || name[0] == '.' || IsBuildTree(entry.path())) continue;
    if (name == "app") {
      for (const auto& sub : fs::directory_iterator(entry.path()))
        if (sub.is_directory() && !floors.count("app/" + sub.path().filename().string()))
          out.push_back("app/" + sub.path().filename().string() + "/ is not a known folder");
    } else if (!floors.count(name) && !kFree.count(name) && !kNoCode.count(name)) {
      out.push_back(name + "/ is not a known folder");
    }
  }
  return out;
}

// Every offence in the tree, one line each: an unknown folder, or
// file:line includes path.
std::vector<std::string> Offences(const fs::path& root) {
  const auto floors = Floors();
  std::vector<std::string> offences = UnknownFolders(root, floors);
  std::set<std::pair<std::string, std::string>> exceptionsSeen;
  for (const auto& [floor, allowed] : floors) {
    if (!fs::is_directory(root / floor)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / floor)) {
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
        const std::string target = FloorOf(inc.path);
        if (target.empty() || target == floor) continue;
        if (!floors.count(target) && !kFree.count(target)) continue;  // not a folder of the tree
        if (allowed.count(target)) continue;
        if (kKnownExceptions.count({rel, inc.path})) {
          exceptionsSeen.insert({rel, inc.path});
          continue;
        }
        offences.push_back(where + " (" + floor + "/ may not use " + target + "/)");
      }
    }
  }
  // An exception that no longer happens is taken off the list, so it cannot
  // quietly come back.
  if (fs::exists(root / "app" / "core" / "report_document.h"))
    for (const auto& e : kKnownExceptions)
      if (!exceptionsSeen.count(e)) offences.push_back(e.first + " no longer includes " + e.second + " (drop the exception)");
  return offences;
}

TEST(IncludeLayers, EveryFolderUsesOnlyTheFloorsBelowIt) {
  const std::vector<std::string> offences = Offences(ZORVATH_TEST_SOURCE_DIR);
  std::string list;
  for (const std::string& o : offences) list += "\n  " + o;
  EXPECT_TRUE(offences.empty()) << "includes across the floors:" << list;
}

// The picture of the floors in the README's developer section, between the
// marker line and the end of its block: "X/ → Y/ Z/" names a floor and the
// floors it uses directly; "readings" stands for the six readings; words in
// brackets are a comment.  Returns each floor with all it may use (the
// floors it reaches through the others too).
std::map<std::string, std::set<std::string>> FloorsOfReadme(const fs::path& readme) {
  std::map<std::string, std::set<std::string>> direct;
  std::ifstream in(readme);
  std::string line;
  bool inside = false;
  auto expand = [](std::string word) {
    if (!word.empty() && word.back() == '/') word.pop_back();
    return word == "readings" ? kReadings : std::set<std::string>{word};
  };
  while (std::getline(in, line)) {
    if (line.find("<!-- floors") != std::string::npos) {
      inside = true;
      std::getline(in, line);  // the opening fence
      continue;
    }
    if (!inside) continue;
    if (line.compare(0, 3, "```") == 0) break;
    line = line.substr(0, line.find('('));
    std::istringstream words(line);
    std::string word, floor;
    bool uses = false;
    std::set<std::string> from, to;
    while (words >> word) {
      if (word == "\xE2\x86\x92") uses = true;  // the arrow, in the README's UTF-8
      else for (const std::string& w : expand(word)) (uses ? to : from).insert(w);
    }
    for (const std::string& f : from) direct[f].insert(to.begin(), to.end());
  }
  std::map<std::string, std::set<std::string>> all = direct;
  for (bool grew = true; grew;) {
    grew = false;
    for (auto& [floor, uses] : all) {
      std::set<std::string> more;
      for (const std::string& u : uses)
        if (all.count(u)) more.insert(all[u].begin(), all[u].end());
      for (const std::string& m : more) grew |= uses.insert(m).second;
    }
  }
  return all;
}

// The README's picture says what the test holds the tree to.
TEST(IncludeLayers, TheReadmePictureIsThePlan) {
  const auto readme = FloorsOfReadme(fs::path(ZORVATH_TEST_SOURCE_DIR) / "README.md");
  ASSERT_FALSE(readme.empty()) << "README.md has no picture of the floors";
  EXPECT_EQ(readme, Floors());
}

// The check itself, on a small tree: a reading that reaches into the shell or
// into an undeclared reading, a calendar file that reaches into the text
// databases, the core reaching the window, Qt in a reading and a folder
// outside the plan are found; a declared reading, a build tree and the free
// folders pass.
TEST(IncludeLayers, FindsAnOffendingInclude) {
  const fs::path root = fs::path(testing::TempDir()) / "zorvath_layers";
  fs::remove_all(root);
  for (const char* d : {"bazi", "names", "divination", "calendar", "app/ui", "app/core", "app/extra", "tools",
                        "extras", "build-x", "data"})
    fs::create_directories(root / d);
  std::ofstream(root / "bazi" / "report.cpp") << "#include \"bazi/report.h\"\n"
                                                  "#include \"birth/birth_input.h\"\n"
                                                  "  #  include \"app/core/main_form.h\"\n"
                                                  "#include <QString>\n"
                                                  "#include \"names/strokes.h\"\n";
  std::ofstream(root / "divination" / "oracle.cpp") << "#include \"names/strokes.h\"\n";
  std::ofstream(root / "names" / "strokes.cpp") << "#include \"divination/oracle.h\"\n";
  std::ofstream(root / "calendar" / "lunar.cpp") << "#include \"textdb/query.h\"\n#include \"tools/astro/sun.h\"\n";
  std::ofstream(root / "app" / "core" / "form.cpp") << "#include \"app/ui/main_window.h\"\n#include \"bazi/report.h\"\n";
  std::ofstream(root / "app" / "ui" / "w.cpp") << "#include <QWidget>\n#include \"cli/command.h\"\n"
                                                  "#include \"app/core/form.h\"\n";
  std::ofstream(root / "tools" / "gen.cpp") << "#include \"app/ui/main_window.h\"\n";
  std::ofstream(root / "build-x" / "CMakeCache.txt") << "\n";
  std::vector<std::string> got = Offences(root);
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<std::string>{
                     "app/core/form.cpp:1 includes app/ui/main_window.h (app/core/ may not use app/ui/)",
                     "app/extra/ is not a known folder",
                     "app/ui/w.cpp:2 includes cli/command.h (app/ui/ may not use cli/)",
                     "bazi/report.cpp:3 includes app/core/main_form.h (bazi/ may not use app/core/)",
                     "bazi/report.cpp:4 includes QString (Qt outside app/ui)",
                     "bazi/report.cpp:5 includes names/strokes.h (bazi/ may not use names/)",
                     "calendar/lunar.cpp:1 includes textdb/query.h (calendar/ may not use textdb/)",
                     "calendar/lunar.cpp:2 includes tools/astro/sun.h (calendar/ may not use tools/)",
                     "extras/ is not a known folder",
                     "names/strokes.cpp:1 includes divination/oracle.h (names/ may not use divination/)",
                 }));
  fs::remove_all(root);
}

}  // namespace

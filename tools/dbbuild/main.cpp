// dbbuild OUT_FOLDER SOURCE_FOLDER... [--stamp FILE]
//
// Builds VelFile.dll, VelBirth.dll, dream.dll and Tgcode.dll and the shensha
// folder into OUT_FOLDER from the table and rule sources of the source
// folders; a later folder's table or rule file replaces an earlier one's.
// Any malformed source stops the build: the message names file and line and
// the exit code is 1.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/dbbuild/dbbuild.h"

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> positional;
  std::filesystem::path stamp;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--stamp" && i + 1 < argc) {
      stamp = argv[++i];
    } else if (a.rfind("--", 0) == 0) {
      std::fprintf(stderr, "dbbuild: unknown option %s\n", a.c_str());
      return 2;
    } else {
      positional.emplace_back(a);
    }
  }
  if (positional.size() < 2) {
    std::fprintf(stderr, "usage: dbbuild OUT_FOLDER SOURCE_FOLDER... [--stamp FILE]\n");
    return 2;
  }
  std::filesystem::path out = positional.front();
  positional.erase(positional.begin());
  try {
    dbbuild::Build(positional, out);
    if (!stamp.empty()) {
      std::ofstream s(stamp, std::ios::trunc);
      s << "built\n";
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}

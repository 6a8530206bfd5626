// The program of every harness: runs FuzzOne on each file named on the
// command line, or on every file of a named folder (names starting with a
// dot are left out, so an empty folder can be kept in git).  Exits non-zero
// when a case fails, an argument cannot be read, or no case was run at all.
// The fuzzer calls it with one file per run.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/harness.h"

namespace fs = std::filesystem;

namespace {

std::string current;  // the case being run, for the failure message
bool quiet = false;   // the fuzzer's runs print nothing

bool ReadFile(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool RunFile(const fs::path& path) {
  std::string data;
  if (!ReadFile(path, data)) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return false;
  }
  current = path.string();
  if (!quiet) std::printf("%s (%zu bytes)\n", current.c_str(), data.size());
  std::fflush(stdout);
  fuzz::FuzzOne(data);
  return true;
}

}  // namespace

namespace fuzz {

void Fail(const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", current.c_str(), what.c_str());
  std::abort();
}

}  // namespace fuzz

int main(int argc, char** argv) {
  // An exception that escapes a case is a failure of that case.
  std::set_terminate([] {
    std::string what = "an exception escaped";
    if (std::exception_ptr e = std::current_exception()) {
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& x) {
        what += std::string(": ") + x.what();
      } catch (...) {
      }
    }
    std::fprintf(stderr, "%s: %s\n", current.c_str(), what.c_str());
    std::abort();
  });
  quiet = std::getenv("ZORVATH_FUZZ_QUIET") != nullptr;
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE|FOLDER...\n", argv[0]);
    return 2;
  }
  int run = 0;
  bool ok = true;
  for (int a = 1; a < argc; ++a) {
    const fs::path arg = argv[a];
    std::error_code ec;
    if (fs::is_directory(arg, ec)) {
      std::vector<fs::path> files;
      for (const fs::directory_entry& e : fs::directory_iterator(arg, ec))
        if (e.is_regular_file() && e.path().filename().string().front() != '.') files.push_back(e.path());
      if (ec) {
        std::fprintf(stderr, "cannot list %s\n", arg.c_str());
        ok = false;
      }
      std::sort(files.begin(), files.end());
      for (const fs::path& f : files) {
        ok = RunFile(f) && ok;
        ++run;
      }
    } else {
      ok = RunFile(arg) && ok;
      ++run;
    }
  }
  if (run == 0) {
    std::fprintf(stderr, "no case to run\n");
    return 1;
  }
  if (!quiet) std::printf("%d cases\n", run);
  return ok ? 0 : 1;
}

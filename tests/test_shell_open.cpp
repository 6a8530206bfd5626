// The shell's open action with stand-in xdg-open programs on the PATH: its
// exit status is the answer while it ends soon, and one that keeps running
// (a browser started in the foreground) does not hold the caller.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/system.h"

namespace {

namespace fs = std::filesystem;

class ShellOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zorvath-open-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    const char* path = std::getenv("PATH");
    previousPath_ = path ? path : "";
    setenv("PATH", (dir_.string() + ":" + previousPath_).c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", previousPath_.c_str(), 1);
    fs::remove_all(dir_);
  }
  void FakeXdgOpen(const std::string& body) {
    const fs::path file = dir_ / "xdg-open";
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(file, fs::perms::owner_all);
  }

  fs::path dir_;
  std::string previousPath_;
};

TEST_F(ShellOpenTest, AnswerFollowsTheOpenerAndNeverWaitsLong) {
  struct Case {
    const char* opener;
    bool opened;
  } cases[] = {
      {"exit 0", true},
      {"exit 4", false},     // nothing to open the target with
      {"exec sleep 10 >/dev/null 2>&1", true},  // a browser run in the foreground
  };
  for (const Case& c : cases) {
    FakeXdgOpen(c.opener);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(platform::ShellOpen("/tmp/manual/index.html"), c.opened) << c.opener;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.opener;
  }
}

TEST_F(ShellOpenTest, NoOpenerAtAll) {
  setenv("PATH", dir_.string().c_str(), 1);
  EXPECT_FALSE(platform::ShellOpen("/tmp/manual/index.html"));
}

}  // namespace

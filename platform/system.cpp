#include "platform/system.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace platform {
namespace {

std::string& DirOverride() {
  static std::string dir;
  return dir;
}
std::function<DateValue()>& ClockHook() {
  static std::function<DateValue()> f;
  return f;
}
std::function<void()>& BeepHook() {
  static std::function<void()> f;
  return f;
}
std::function<bool(const std::string&)>& ShellOpenHook() {
  static std::function<bool(const std::string&)> f;
  return f;
}
std::mt19937& Rng() {
  static std::mt19937 rng(5489u);
  return rng;
}

}  // namespace

std::string ExecutableDir() {
  if (!DirOverride().empty()) return DirOverride();
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "./";
  std::string path(buf, static_cast<std::size_t>(n));
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

void SetExecutableDir(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  DirOverride() = std::move(dir);
}

DateValue Now() {
  if (ClockHook()) return ClockHook()();
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, local.tm_sec);
}

void SetClock(std::function<DateValue()> clock) { ClockHook() = std::move(clock); }

void Beep() {
  if (BeepHook()) {
    BeepHook()();
    return;
  }
  std::fputc('\a', stderr);
  std::fflush(stderr);
}

void SetBeepHandler(std::function<void()> handler) { BeepHook() = std::move(handler); }

void Randomize() {
  auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  Rng().seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

void RandomSeed(std::uint32_t seed) { Rng().seed(seed); }

int Random(int n) {
  if (n <= 0) return 0;
  std::uniform_int_distribution<int> dist(0, n - 1);
  return dist(Rng());
}

// xdg-open hands the target to the desktop and returns at once on the usual
// desktops; without one it runs the browser itself and returns only when the
// browser is closed, which must not hold the window.  So it gets a short
// while to fail (nothing can open the target); still running after that, it
// has started a program, and it is reaped by a later call.
bool ShellOpen(const std::string& target) {
  if (ShellOpenHook()) return ShellOpenHook()(target);
  static std::vector<pid_t> running;
  std::erase_if(running, [](pid_t p) {
    int status = 0;
    return waitpid(p, &status, WNOHANG) != 0;
  });

  pid_t pid;
  const char* argv[] = {"xdg-open", target.c_str(), nullptr};
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
    return false;
  constexpr int kPolls = 100, kPollMicroseconds = 20000;  // two seconds
  for (int i = 0; i < kPolls; ++i) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (done < 0) return true;  // reaped elsewhere: it was started
    usleep(kPollMicroseconds);
  }
  running.push_back(pid);
  return true;
}

void SetShellOpenHandler(std::function<bool(const std::string&)> handler) {
  ShellOpenHook() = std::move(handler);
}

}  // namespace platform

/*
 * Supplies process services: the program folder, the current time, a beep, random draws and
 * opening a target with the desktop. Each service can be overridden by a scoped object. The
 * overrides live in function-local statics; each Scoped constructor saves the current value and
 * its destructor puts it back, so nested scopes unwind in reverse order. Draw reseeds from the
 * steady clock on every call unless a draw hook is set, while Random keeps using the shared
 * generator as last seeded.
 */
#include "platform/system.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <utility>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

// Handed to posix_spawnp so that xdg-open inherits this process's environment.
extern char** environ;

namespace platform {
namespace {

std::string& DirOverride() {
  static std::string dir;
  return dir;
}
std::optional<DateValue>& FixedClock() {
  static std::optional<DateValue> now;
  return now;
}
std::function<void()>& BeepHook() {
  static std::function<void()> f;
  return f;
}
std::function<int(int)>& DrawHook() {
  static std::function<int(int)> f;
  return f;
}
std::function<bool(const std::string&)>& ShellOpenHook() {
  static std::function<bool(const std::string&)> f;
  return f;
}
std::mt19937& Rng() {
  // Seed 5489 is mt19937's default, so Random repeats the same sequence until Randomize or
  // RandomSeed is called.
  static std::mt19937 rng(5489u);
  return rng;
}

}  // namespace

std::string ExecutableDir() {
  if (!DirOverride().empty()) return DirOverride();
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  // The result keeps the trailing slash, e.g. "/opt/app/bin/prog" gives "/opt/app/bin/"; an
  // unreadable link falls back to "./".
  if (n <= 0) return "./";
  std::string path(buf, static_cast<std::size_t>(n));
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

ScopedProgramDir::ScopedProgramDir(std::string dir) : previous_(DirOverride()) {
  // Adds a slash to match ExecutableDir's form ("/tmp/x" becomes "/tmp/x/"); an empty dir stays
  // empty, so ExecutableDir falls back to the real folder.
  if (!dir.empty() && dir.back() != '/') dir += '/';
  DirOverride() = std::move(dir);
}

ScopedProgramDir::~ScopedProgramDir() { DirOverride() = std::move(previous_); }

DateValue Now() {
  // A fixed clock wins; otherwise the local time has whole seconds only.
  if (FixedClock()) return *FixedClock();
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, local.tm_sec);
}

DateValue Today() { return DatePart(Now()); }

ScopedClock::ScopedClock(std::optional<DateValue> now) : previous_(FixedClock()) {
  // A nullopt argument keeps any outer fixed clock instead of clearing it.
  if (now) FixedClock() = now;
}

ScopedClock::~ScopedClock() { FixedClock() = previous_; }

void Beep() {
  if (BeepHook()) {
    BeepHook()();
    return;
  }
  std::fputc('\a', stderr);
  std::fflush(stderr);
}

ScopedBeep::ScopedBeep(std::function<void()> handler) : previous_(std::move(BeepHook())) {
  BeepHook() = std::move(handler);
}

ScopedBeep::~ScopedBeep() { BeepHook() = std::move(previous_); }

void Randomize() {
  auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  // Folds the tick count to 32 bits by XOR-ing its high half into its low half.
  Rng().seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

void RandomSeed(std::uint32_t seed) { Rng().seed(seed); }

int Random(int n) {
  // A non-positive n returns 0 without drawing, leaving the generator state unchanged.
  if (n <= 0) return 0;
  std::uniform_int_distribution<int> dist(0, n - 1);
  return dist(Rng());
}

int Draw(int n) {
  if (DrawHook()) return DrawHook()(n);
  // Reseeding on every call means an earlier RandomSeed has no effect on Draw.
  Randomize();
  return Random(n);
}

// std::exchange installs the new hook and saves the old one in a single step.
ScopedDraws::ScopedDraws(std::function<int(int)> hook) : previous_(std::exchange(DrawHook(), std::move(hook))) {}
ScopedDraws::~ScopedDraws() { DrawHook() = std::move(previous_); }

// xdg-open hands the target to the desktop and returns at once on the usual
// desktops; without one it runs the browser itself and returns only when the
// browser is closed, which must not hold the window.  So it gets a short
// while to fail (nothing can open the target); still running after that, it
// has started a program, and it is reaped by a later call.
bool ShellOpen(const std::string& target) {
  if (ShellOpenHook()) return ShellOpenHook()(target);
  static std::vector<pid_t> running;
  // Drops earlier xdg-open children that have exited or can no longer be waited for; those still
  // running stay listed.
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
    // Only a normal exit with status 0 counts as opened.
    if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (done < 0) return true;  // reaped elsewhere: it was started
    usleep(kPollMicroseconds);
  }
  // Kept so that a later call reaps it once it exits.
  running.push_back(pid);
  return true;
}

ScopedShellOpen::ScopedShellOpen(std::function<bool(const std::string&)> handler)
    : previous_(std::exchange(ShellOpenHook(), std::move(handler))) {}
ScopedShellOpen::~ScopedShellOpen() { ShellOpenHook() = std::move(previous_); }

}  // namespace platform

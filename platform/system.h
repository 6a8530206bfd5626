// Small stand-ins for the operating-system services the program uses:
// the executable's folder, the clock, the beep, a random generator and the
// shell's open action.
//
// Every part of the program takes these services from here, and only from
// here: a reading asks Today() for today's date rather than being handed
// it.  A test, a benchmark or the command-line tool replaces a service for
// a scope with its Scoped... object, which puts the previous one back when
// it ends.  The notice box (textdb/notice.h) is replaced the same way, with
// textdb::ScopedNotifier.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/datetime.h"

namespace platform {

// Folder of the running executable, ending in '/'.  The databases and the
// shensha folder lie there.
std::string ExecutableDir();
// Local date and time now, and today's date (the whole day of Now()).
DateValue Now();
DateValue Today();
// The system beep.
void Beep();

// Takes the place of the executable's folder (a '/' is added at the end).
class ScopedProgramDir {
 public:
  explicit ScopedProgramDir(std::string dir);
  ~ScopedProgramDir();
  ScopedProgramDir(const ScopedProgramDir&) = delete;
  ScopedProgramDir& operator=(const ScopedProgramDir&) = delete;

 private:
  std::string previous_;
};

// Stops the clock at `now` (tests, --today); without a value the clock in
// force stays as it is.
class ScopedClock {
 public:
  explicit ScopedClock(std::optional<DateValue> now);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  std::optional<DateValue> previous_;
};

// Replaces the sound of the beep (tests count beeps).
class ScopedBeep {
 public:
  explicit ScopedBeep(std::function<void()> handler);
  ~ScopedBeep();
  ScopedBeep(const ScopedBeep&) = delete;
  ScopedBeep& operator=(const ScopedBeep&) = delete;

 private:
  std::function<void()> previous_;
};

// Pseudo-random numbers seeded from the clock at first use (Randomize).
// Random(n) gives 0 .. n-1.
void Randomize();
void RandomSeed(std::uint32_t seed);
int Random(int n);

// A draw of its own: reseeds from the high-resolution clock, then Random(n).
int Draw(int n);

// Fixes the draws for a scope (tests, the command line's --seed): Draw(n)
// returns hook(n), which must lie in 0 .. n-1.
class ScopedDraws {
 public:
  explicit ScopedDraws(std::function<int(int)> hook);
  ~ScopedDraws();
  ScopedDraws(const ScopedDraws&) = delete;
  ScopedDraws& operator=(const ScopedDraws&) = delete;

 private:
  std::function<int(int)> previous_;
};

// Opens a web page, a mail address or a file with the default program.
// Returns false when nothing could be started.
bool ShellOpen(const std::string& target);

// Replaces the system's open action for a scope (tests see what would be
// opened and choose whether it succeeds).
class ScopedShellOpen {
 public:
  explicit ScopedShellOpen(std::function<bool(const std::string&)> handler);
  ~ScopedShellOpen();
  ScopedShellOpen(const ScopedShellOpen&) = delete;
  ScopedShellOpen& operator=(const ScopedShellOpen&) = delete;

 private:
  std::function<bool(const std::string&)> previous_;
};

}  // namespace platform

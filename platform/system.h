// Small stand-ins for the operating-system services the program uses:
// the executable's folder, the clock, the beep, a random generator and the
// shell's open action.  Each has a hook so tests can observe or fix it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/datetime.h"

namespace platform {

// Folder of the running executable, ending in '/'.  The databases and the
// shensha folder lie there.  SetExecutableDir overrides it (tests, tools).
std::string ExecutableDir();
void SetExecutableDir(std::string dir);

// Local date and time now.  SetClock fixes it (tests, --today); an empty
// function restores the real clock.
DateValue Now();
void SetClock(std::function<DateValue()> clock);

// The system beep.  SetBeepHandler replaces the sound (tests count beeps).
void Beep();
void SetBeepHandler(std::function<void()> handler);

// Pseudo-random numbers seeded from the clock at first use (Randomize).
// Random(n) gives 0 .. n-1.
void Randomize();
void RandomSeed(std::uint32_t seed);
int Random(int n);

// Opens a web page, a mail address or a file with the default program.
// Returns false when nothing could be started.  SetShellOpenHandler
// replaces the system's open action (tests see what would be opened); an
// empty function restores it.
bool ShellOpen(const std::string& target);
void SetShellOpenHandler(std::function<bool(const std::string&)> handler);

}  // namespace platform

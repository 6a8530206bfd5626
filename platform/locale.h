// Date and time settings: those of the system default locale, which the
// program forces to fixed values at start-up, and the process's own date
// format used by every conversion between date text and date value.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// Locale setting identifiers (the values of the system's LCTYPE constants).
enum class LocaleSetting : unsigned {
  LongDate = 0x20,        // long date format
  ShortDate = 0x1F,       // short date format
  TimeFormat = 0x1003,    // time format
  DateSeparator = 0x1D,   // date separator
  TimeSeparator = 0x1E,   // time separator
};

// The settings store of the system default locale.  Values are ANSI (GBK)
// text.  Read gives nullopt and Write false when the system refuses.
class LocaleStore {
 public:
  virtual ~LocaleStore() = default;
  // Reads the setting into a buffer of `bufferChars` characters (the
  // terminating zero included); a value that does not fit is a failure.
  virtual std::optional<std::string> Read(LocaleSetting setting, std::size_t bufferChars) = 0;
  virtual bool Write(LocaleSetting setting, const std::string& value) = 0;
};

// The system default locale.  On Windows the real one (a write changes the
// user's regional settings for every program); elsewhere a store that keeps
// the five settings for this process only.
LocaleStore& SystemLocale();

struct RequiredLocaleValue {
  LocaleSetting setting;
  const char* value;
};

// The five settings the program needs, in the order they are checked.
const std::array<RequiredLocaleValue, 5>& RequiredLocaleValues();

// Size of the read buffer, in characters.
inline constexpr std::size_t kLocaleBufferChars = 24;

// For each required setting in order: read it, trim blanks and control
// characters, compare byte for byte and write the required value only when
// they differ.  The first failed read or write, or any error, ends the block
// without a message; the settings after it are left as they are.  Returns
// the number of settings written.
int ForceLocaleSettings(LocaleStore& store) noexcept;

// The process date format: separator and the short and long formats.
// ParseDate and StrToDate read dates in the fixed form this names once the
// main window has fixed it; the record lets callers show or check it.
struct ProcessDateFormat {
  char dateSeparator = '/';
  std::string shortDateFormat = "yyyy/M/d";
  std::string longDateFormat = "yyyy/M/d";
};

ProcessDateFormat& ProcessDateSettings();

// Fixes the process date format: separator "-", short and long format
// "yyyy-mm-dd".
void FixProcessDateFormat();

}  // namespace platform

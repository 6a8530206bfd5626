/*
 * Supplies the locale settings store, which is the real system default locale on Windows and an
 * in-process map elsewhere, and the start-up step that forces the five required date and time
 * settings into it. ForceLocaleSettings walks RequiredLocaleValues in order, reading each through
 * the store with kLocaleBufferChars and writing only the values that differ. The process date
 * format is a separate function-local record that FixProcessDateFormat overwrites.
 */
#include "platform/locale.h"

#include <map>

#include "platform/gbk.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform {
namespace {

#ifdef _WIN32

// The real system default locale.
class WindowsLocale : public LocaleStore {
 public:
  std::optional<std::string> Read(LocaleSetting setting, std::size_t bufferChars) override {
    // With a zero size GetLocaleInfoA reports the needed size instead of copying, so that case is
    // refused before the call.
    if (bufferChars == 0) return std::nullopt;
    std::string buffer(bufferChars, '\0');
    int n = GetLocaleInfoA(LOCALE_SYSTEM_DEFAULT, static_cast<LCTYPE>(setting), buffer.data(),
                           static_cast<int>(bufferChars));
    if (n <= 0) return std::nullopt;
    buffer.resize(static_cast<std::size_t>(n - 1));  // n counts the terminating zero
    return buffer;
  }
  bool Write(LocaleSetting setting, const std::string& value) override {
    return SetLocaleInfoA(LOCALE_SYSTEM_DEFAULT, static_cast<LCTYPE>(setting), value.c_str()) != 0;
  }
};

#else

// Elsewhere there is no system-wide store of these settings: the values live
// in this process, starting from the usual regional defaults of a Chinese
// (PRC) system.
class ProcessLocale : public LocaleStore {
 public:
  ProcessLocale()
      : values_{{LocaleSetting::LongDate, "yyyy'年'M'月'd'日'"},
                {LocaleSetting::ShortDate, "yyyy/M/d"},
                {LocaleSetting::TimeFormat, "H:mm:ss"},
                {LocaleSetting::DateSeparator, "/"},
                {LocaleSetting::TimeSeparator, ":"}} {}

  std::optional<std::string> Read(LocaleSetting setting, std::size_t bufferChars) override {
    auto it = values_.find(setting);
    // The +1 counts a terminating zero as a real buffer would: with 24 characters, a 23-byte value
    // is read and a 24-byte one fails.
    if (it == values_.end() || it->second.size() + 1 > bufferChars) return std::nullopt;
    return it->second;
  }
  bool Write(LocaleSetting setting, const std::string& value) override {
    auto it = values_.find(setting);
    // Only the five settings seeded in the constructor exist; a write to any other fails.
    if (it == values_.end()) return false;
    it->second = value;
    return true;
  }

 private:
  std::map<LocaleSetting, std::string> values_;
};

#endif

}  // namespace

LocaleStore& SystemLocale() {
#ifdef _WIN32
  static WindowsLocale store;
#else
  static ProcessLocale store;
#endif
  return store;
}

const std::array<RequiredLocaleValue, 5>& RequiredLocaleValues() {
  static const std::array<RequiredLocaleValue, 5> values{{
      {LocaleSetting::LongDate, "yyyy'年'M'月'd'日'"},
      {LocaleSetting::ShortDate, "yyyy-MM-dd"},
      {LocaleSetting::TimeFormat, "H:mm:ss"},
      {LocaleSetting::DateSeparator, "-"},
      {LocaleSetting::TimeSeparator, ":"},
  }};
  return values;
}

int ForceLocaleSettings(LocaleStore& store) noexcept {
  int written = 0;
  try {
    for (const RequiredLocaleValue& required : RequiredLocaleValues()) {
      std::optional<std::string> current = store.Read(required.setting, kLocaleBufferChars);
      // break, not continue: one failed read leaves every later setting untouched.
      if (!current) break;
      // Trimming first means a stored value such as "yyyy-MM-dd " with a trailing blank counts as
      // equal and is not rewritten.
      if (gbk::Trim(*current) == required.value) continue;
      if (!store.Write(required.setting, required.value)) break;
      ++written;
    }
  } catch (...) {
    // A failure anywhere ends the block; start-up goes on.
  }
  return written;
}

ProcessDateFormat& ProcessDateSettings() {
  // Created on first use with the defaults of ProcessDateFormat ('/' and "yyyy/M/d").
  static ProcessDateFormat format;
  return format;
}

void FixProcessDateFormat() {
  ProcessDateFormat& format = ProcessDateSettings();
  // Overwrites those defaults in place, so every later reader of ProcessDateSettings sees the
  // fixed form.
  format.dateSeparator = '-';
  format.shortDateFormat = "yyyy-mm-dd";
  format.longDateFormat = "yyyy-mm-dd";
}

}  // namespace platform

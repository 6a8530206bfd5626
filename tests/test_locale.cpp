/*
 * Tests that ForceLocaleSettings brings the locale's date and time settings to the required
 * values. FakeLocale starts with every required value, records each read and write, and can fail a
 * read, fail a write or throw on one chosen setting. The tests show that each of the five settings
 * is read in a fixed order and compared with surrounding blanks ignored. Only the differing ones
 * are written, the count written is returned, and any failure ends the run quietly. The last test
 * checks the process-wide dashed date format that StrToDate parses with.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "platform/datetime.h"
#include "platform/errors.h"
#include "platform/locale.h"

namespace {

using platform::LocaleSetting;

// A locale store that records every read and write and can be told to fail.
class FakeLocale : public platform::LocaleStore {
 public:
  // Seeded from RequiredLocaleValues so that a fresh store needs no writes; each test then changes
  // only the settings it is about.
  FakeLocale() {
    for (const auto& r : platform::RequiredLocaleValues()) values[r.setting] = r.value;
  }
  // The read is recorded before any failure is checked, so failed reads still count; a failed read
  // is tested before a throw. The check on bufferChars means ForceLocaleSettings must ask for 24
  // characters.
  std::optional<std::string> Read(LocaleSetting s, std::size_t bufferChars) override {
    reads.push_back(s);
    EXPECT_EQ(bufferChars, 24u);
    if (s == failRead) return std::nullopt;
    if (s == throwOn) throw std::runtime_error("locale");
    return values.at(s);
  }
  // A failed write is still recorded, but the stored value is left as it was.
  bool Write(LocaleSetting s, const std::string& value) override {
    writes.push_back(s);
    if (s == failWrite) return false;
    values[s] = value;
    return true;
  }

  std::map<LocaleSetting, std::string> values;
  std::vector<LocaleSetting> reads, writes;
  std::optional<LocaleSetting> failRead, failWrite, throwOn;
};

TEST(LocaleBlock, SettingsAlreadyInPlaceAreNotWritten) {
  FakeLocale store;
  // Leading and trailing spaces, tabs and line ends do not count as a difference: nothing is
  // written, yet all five settings are read.
  store.values[LocaleSetting::ShortDate] = "  yyyy-MM-dd\t";
  store.values[LocaleSetting::DateSeparator] = "-\r\n";
  EXPECT_EQ(platform::ForceLocaleSettings(store), 0);
  EXPECT_TRUE(store.writes.empty());
  EXPECT_EQ(store.reads.size(), 5u);
}

TEST(LocaleBlock, DifferingSettingsAreOverwrittenInOrder) {
  struct Case {
    LocaleSetting setting;
    const char* current;
    const char* required;
  } cases[] = {
      {LocaleSetting::ShortDate, "yyyy-M-d", "yyyy-MM-dd"},
      {LocaleSetting::ShortDate, "YYYY-MM-DD", "yyyy-MM-dd"},  // compared case-sensitively
      {LocaleSetting::LongDate, "yyyy'年'MM'月'dd'日'", "yyyy'年'M'月'd'日'"},
      {LocaleSetting::TimeFormat, "HH:mm:ss", "H:mm:ss"},
      {LocaleSetting::DateSeparator, "/", "-"},
      {LocaleSetting::TimeSeparator, ".", ":"},
  };
  // A fresh store for each case leaves exactly one setting differing, so the count must be 1 and
  // that setting must now hold the required text.
  for (const Case& c : cases) {
    FakeLocale store;
    store.values[c.setting] = c.current;
    EXPECT_EQ(platform::ForceLocaleSettings(store), 1) << c.current;
    EXPECT_EQ(store.writes, std::vector<LocaleSetting>{c.setting}) << c.current;
    EXPECT_EQ(store.values[c.setting], c.required);
  }

  // With every value "x", all five are written, and in the block's own order rather than the
  // map's.
  FakeLocale all;
  for (auto& [s, v] : all.values) v = "x";
  EXPECT_EQ(platform::ForceLocaleSettings(all), 5);
  EXPECT_EQ(all.writes, (std::vector<LocaleSetting>{LocaleSetting::LongDate, LocaleSetting::ShortDate,
                                                    LocaleSetting::TimeFormat, LocaleSetting::DateSeparator,
                                                    LocaleSetting::TimeSeparator}));
}

// Traced: a failed read of TimeFormat comes after LongDate and ShortDate were written, giving 2. A
// failed write of ShortDate comes after LongDate's write, giving 1 with two reads. A throw on the
// first read leaves nothing written.
TEST(LocaleBlock, AFailureEndsTheBlockQuietly) {
  auto differing = [] {
    FakeLocale s;
    for (auto& [k, v] : s.values) v = "x";
    return s;
  };
  {
    FakeLocale s = differing();
    s.failRead = LocaleSetting::TimeFormat;
    EXPECT_EQ(platform::ForceLocaleSettings(s), 2);
    EXPECT_EQ(s.values[LocaleSetting::DateSeparator], "x");
    EXPECT_EQ(s.values[LocaleSetting::TimeSeparator], "x");
  }
  {
    FakeLocale s = differing();
    s.failWrite = LocaleSetting::ShortDate;
    EXPECT_EQ(platform::ForceLocaleSettings(s), 1);
    EXPECT_EQ(s.reads.size(), 2u);
    EXPECT_EQ(s.values[LocaleSetting::TimeFormat], "x");
  }
  {
    FakeLocale s = differing();
    s.throwOn = LocaleSetting::LongDate;
    EXPECT_NO_THROW(platform::ForceLocaleSettings(s));
    EXPECT_TRUE(s.writes.empty());
  }
}

// Against the real store: after one run every required value reads back, so a second run writes
// nothing.
TEST(LocaleBlock, SystemLocaleHoldsTheRequiredValuesAfterStartUp) {
  platform::LocaleStore& system = platform::SystemLocale();
  platform::ForceLocaleSettings(system);
  for (const auto& r : platform::RequiredLocaleValues())
    EXPECT_EQ(system.Read(r.setting, platform::kLocaleBufferChars), r.value);
  EXPECT_EQ(platform::ForceLocaleSettings(system), 0);
#ifndef _WIN32
  // A value longer than the read buffer cannot be read.
  ASSERT_TRUE(system.Write(LocaleSetting::LongDate, std::string(30, 'y')));
  EXPECT_EQ(system.Read(LocaleSetting::LongDate, platform::kLocaleBufferChars), std::nullopt);
  EXPECT_EQ(platform::ForceLocaleSettings(system), 0);  // the failed read ends the block
  // Puts the first required value back so that later runs find the system locale as it was set.
  ASSERT_TRUE(system.Write(LocaleSetting::LongDate, platform::RequiredLocaleValues()[0].value));
#endif
}

// After FixProcessDateFormat, unpadded dashed dates parse: 2008 is a leap year, so 2008-2-29 is a
// date, while 2007-2-29 raises DateError.
TEST(ProcessDateFormat, FixedFormatReadsDashedDates) {
  platform::FixProcessDateFormat();
  const auto& f = platform::ProcessDateSettings();
  EXPECT_EQ(f.dateSeparator, '-');
  EXPECT_EQ(f.shortDateFormat, "yyyy-mm-dd");
  EXPECT_EQ(f.longDateFormat, "yyyy-mm-dd");
  EXPECT_EQ(platform::StrToDate("2008-2-29"), platform::EncodeDate(2008, 2, 29));
  EXPECT_THROW(platform::StrToDate("2007-2-29"), platform::DateError);
}

}  // namespace

// The readers of date text: ParseDateTime (stored and written date-times),
// ParseDate and StrToDate (the process date format).
#include <cmath>

#include "fuzz/harness.h"
#include "platform/datetime.h"
#include "platform/errors.h"

namespace {

using fuzz::Expect;

// Checks what any date value read from text must satisfy: it decodes to a real day and an in-range
// time, it has a weekday, and it survives being written and read again.
void CheckValue(platform::DateValue v) {
  Expect(std::isfinite(v), "a date value is finite");
  const platform::Ymd d = platform::DecodeDate(v);
  Expect(platform::IsValidDate(d.year, d.month, d.day), "a date read is a day that exists");
  const platform::Hms t = platform::DecodeTime(v);
  Expect(t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 && t.second >= 0 && t.second < 60 &&
             t.millisecond >= 0 && t.millisecond < 1000,
         "a time read lies inside the day");
  const int dow = platform::DayOfWeek(v);
  Expect(dow >= 1 && dow <= 7, "the weekday is 1 to 7");
  // Written out and read again, the moment comes back to the second.
  const std::optional<platform::DateValue> again = platform::ParseDateTime(platform::FormatDateTime(v));
  // The difference is in days; times 86400 it is seconds. A drift of 0.00001 day is 0.864 s and
  // passes.
  Expect(again && std::fabs((v - *again) * 86400.0) < 1.0, "a written date-time reads back");
  // FormatDate writes no time of day, so the read-back equals the whole-day part of v.
  Expect(platform::ParseDate(platform::FormatDate(v)) == std::floor(v), "a written date reads back");
}

}  // namespace

void fuzz::FuzzOne(std::string_view input) {
  const std::optional<platform::DateValue> moment = platform::ParseDateTime(input);
  if (moment) CheckValue(*moment);

  const std::optional<platform::DateValue> day = platform::ParseDate(input);
  if (day) {
    CheckValue(*day);
    Expect(*day == std::floor(*day), "a date has no time of day");
    // Both optionals must be present and equal, since day is present here.
    Expect(moment == day, "the date-time reader reads a plain date the same");
  }
  // StrToDate signals refusal by throwing DateError, and the two branches require it to accept
  // exactly what ParseDate accepts, with the same value.
  try {
    const platform::DateValue v = platform::StrToDate(input);
    Expect(day && *day == v, "StrToDate accepts what ParseDate accepts");
  } catch (const platform::DateError&) {
    Expect(!day, "StrToDate refuses only what ParseDate refuses");
  }
}

#include "birth/birth_input.h"

#include "calendar/lunar.h"
#include "calendar/sign.h"
#include "platform/datetime.h"
#include "platform/errors.h"
#include "platform/gbk.h"
#include "textdb/notice.h"

namespace birth {

const char* const kOutOfCalendarNotice =
    "出生日期超出万年历的范围（农历1901至2099年，公历1900年1月31日至2100年12月31日）!";

namespace {

// Stores the trimmed text in `field`, or shows `message` when nothing is left.
bool Take(const std::string& text, std::string& field, const char* message) {
  std::string trimmed = gbk::Trim(text);
  if (trimmed.empty()) {
    textdb::ShowNotice(message);
    return false;
  }
  field = std::move(trimmed);
  return true;
}

// Bytes `from`..`from + count - 1` (1-based) of a text, as far as it reaches.
std::string Bytes(const std::string& text, std::size_t from, std::size_t count) {
  if (from == 0 || from > text.size()) return "";
  return text.substr(from - 1, count);
}

// The hour number of an hour item: its bytes 4-5, trimmed ("巳 10" gives 10).
std::string HourNumberText(const std::string& hourItem) { return gbk::Trim(Bytes(hourItem, 4, 2)); }

std::optional<int> ClockHour(const std::string& hourItem) {
  try {
    const int hour = platform::StrToInt(HourNumberText(hourItem));
    if (hour >= 0 && hour <= 23) return hour;
  } catch (const platform::ConvertError&) {
  }
  return std::nullopt;
}

}  // namespace

platform::DateValue Birth::SolarDay() const { return platform::EncodeDate(solar.year, solar.month, solar.day); }

std::optional<Birth> ReadBirthInput(const BirthInputPanel& panel, BirthRecord& record,
                                    bool withBloodType, bool withLunarNumbers) {
  if (!Take(panel.nameA, record.Surname, "姓不能为空!")) return std::nullopt;
  if (!Take(panel.nameB, record.GivenName, "姓不能为空!")) return std::nullopt;
  if (withBloodType && !Take(panel.xuxing, record.BloodType, "血型不能为空!")) return std::nullopt;
  if (!Take(panel.sYear, record.BirthYear, "请选择出生年!")) return std::nullopt;
  if (!Take(panel.sMonth, record.BirthMonth, "请选择出生月!")) return std::nullopt;
  if (!Take(panel.sDay, record.BirthDay, "请选择出生日!")) return std::nullopt;
  if (!Take(panel.sHour, record.HourItem, "请选择出生小时!")) return std::nullopt;

  if (panel.solarCalendar) {
    record.SolarDate = record.BirthYear + "-" + record.BirthMonth + "-" + record.BirthDay;
  } else {
    calendar::LunarDate lunar;
    lunar.year = platform::StrToInt(record.BirthYear);
    lunar.month = platform::StrToInt(record.BirthMonth);
    lunar.day = platform::StrToInt(record.BirthDay);
    lunar.isLeap = false;
    const platform::DateValue solar = calendar::LunarToSolar(lunar);
    if (solar == calendar::NoSolarDate()) {  // no such lunar date
      textdb::ShowNotice(kOutOfCalendarNotice);
      return std::nullopt;
    }
    record.SolarDate = platform::FormatDate(solar);
    record.BirthYear = record.SolarDate.substr(0, 4);
    record.BirthMonth = record.SolarDate.substr(5, 2);
    record.BirthDay = record.SolarDate.substr(8, 2);
  }

  Birth birth;
  const platform::DateValue date = platform::StrToDate(record.SolarDate);
  birth.solar = platform::DecodeDate(date);
  birth.lunar = calendar::SolarToLunar(date);
  if (birth.lunar.IsNothing()) {  // outside the lunar year table
    textdb::ShowNotice(kOutOfCalendarNotice);
    return std::nullopt;
  }
  birth.hour = ClockHour(panel.sHour);

  const calendar::LunarDate& lunar = birth.lunar;
  const std::string yearName = calendar::CyclicYearName(lunar.year - 1864);
  record.LunarText = yearName + calendar::LunarMonthName(lunar.month, lunar.isLeap) +
                     calendar::LunarDayName(lunar.day);
  record.ZodiacAnimal = Bytes(gbk::Trim(yearName), 6, 2);
  record.Constellation = calendar::ConstellationOf(date);
  if (withLunarNumbers) {
    record.LunarYear = std::to_string(lunar.year);
    record.LunarMonth = std::to_string(lunar.month);
    record.LunarDay = std::to_string(lunar.day);
    record.HourNumber = HourNumberText(panel.sHour);
  }
  return birth;
}

void RewindReport(ReportPane& pane) {
  if (pane.LineCount() > 0) {
    const std::string first = pane.Line(0);
    pane.Delete(0);
    pane.Insert(0, first);
  }
  pane.ScrollToTop();
}

}  // namespace birth

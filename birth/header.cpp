#include "birth/header.h"

#include "platform/datetime.h"
#include "platform/errors.h"
#include "platform/gbk.h"
#include "platform/system.h"

namespace birth {
namespace {

// Bytes from..from+count-1 (0-based) as far as they reach.
std::string Slice(const std::string& text, std::size_t from, std::size_t count) {
  return from < text.size() ? text.substr(from, count) : std::string();
}

}  // namespace

std::string BirthHeaderLine(const BirthRecord& r) {
  const int birthYear = platform::StrToInt(Slice(r.SolarDate, 0, 4));
  const int age = platform::DecodeDate(platform::Now()).year - birthYear;
  const std::string date = platform::FormatDate(platform::StrToDate(r.SolarDate));
  const std::string hour = gbk::Trim(Slice(r.HourItem, 3, 2));
  return r.Surname + r.GivenName + ",你今年:" + std::to_string(age) + "岁," + "您出生于公历 " +
         date.substr(0, 4) + "年" + date.substr(5, 2) + "月" + date.substr(8, 2) + "日" + hour +
         "点  " + "农历 " + r.LunarText + " 生肖:" + r.ZodiacAnimal + " 星座:" + r.Constellation;
}

}  // namespace birth

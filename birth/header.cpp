/*
 * Builds the one-line birth header from the record's texts and the birth's solar date.
 */
#include "birth/header.h"

#include "platform/datetime.h"
#include "platform/gbk.h"
#include "platform/system.h"

namespace birth {

std::string BirthHeaderLine(const BirthRecord& r, const Birth& birth) {
  // Only the years are subtracted, so a birthday still to come this year already counts.
  const int age = platform::DecodeDate(platform::Today()).year - birth.solar.year;
  // The slices take year, month and day from FormatDate's yyyy-MM-dd text.
  const std::string date = platform::FormatDate(birth.solar);
  // The clock hour as the hour item shows it: its bytes 4-5.
  const std::string hour = r.HourItem.size() > 3 ? gbk::Trim(r.HourItem.substr(3, 2)) : std::string();
  return r.Surname + r.GivenName + ",你今年:" + std::to_string(age) + "岁," + "您出生于公历 " +
         date.substr(0, 4) + "年" + date.substr(5, 2) + "月" + date.substr(8, 2) + "日" + hour +
         "点  " + "农历 " + r.LunarText + " 生肖:" + r.ZodiacAnimal + " 星座:" + r.Constellation;
}

}  // namespace birth

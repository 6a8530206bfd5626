/*
 * Supplies the main window's fixed texts and the contents of its drop-down lists, and converts the
 * chart choices to and from remembered key/text settings. Each list setup is a function-local
 * static built on first use. ChartChoicesSettings writes each choice as a name or item text.
 * ChartChoicesFromSettings reads them back through a caller-supplied reader and falls back to the
 * default for any text it cannot match.
 */
#include "app/core/main_form.h"

#include <string>

#include "birth/birth_input.h"
#include "birth/gazetteer.h"

namespace app {
namespace {

// Gives the decimal strings from `from` to `to` inclusive; Numbers(1, 12) gives twelve items, and
// from > to gives none.
std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> items;
  for (int i = from; i <= to; ++i) items.push_back(std::to_string(i));
  return items;
}

}  // namespace

std::string QQChatPage(const std::string& account) {
  return "http://wpa.qq.com/msgrd?v=3&uin=" + account + "&site=qq&menu=yes";
}

std::string PublisherMailLink() { return std::string("mailto:") + kPublisherMail; }

std::vector<std::string> CustomerServiceText() {
  return {
      std::string(kPublisherName),
      "",
      "感谢您选用本软件。使用中遇到任何问题，或对测算内容有意见和建议，",
      "欢迎通过以下方式与我们联系，我们将尽快答复。",
      "",
      std::string("电子邮件：") + kPublisherMail,
      std::string("客服QQ：") + kPublisherQQ + "、" + kPublisherQQ2,
      std::string("公司主页：") + kPublisherHomePage,
  };
}

std::vector<std::string> AboutText() {
  return {
      std::string(kApplicationTitle),
      "",
      "八字详批、姓名测算、星座解析、数字吉凶、金钱卦、诸葛神数、",
      "黄道吉日、万年历等传统术数的综合测算工具。",
      "",
      std::string("版权所有 (C) ") + kPublisherName,
      "测算结果仅供参考娱乐，命运掌握在自己手中。",
  };
}

const ListSetup& SexList() {
  static const ListSetup setup{birth::SexItems(), "男", 0, 8};
  return setup;
}

const ListSetup& BloodTypeList() {
  static const ListSetup setup{birth::BloodTypeItems(), "A型", 0, 8};
  return setup;
}

const ListSetup& CalendarList() {
  static const ListSetup setup{{"公历日期", "农历日期"}, "公历日期", 0, 8};
  return setup;
}

const ListSetup& YearList() {
  // 131 years, from 1900 to 2030. Index 90 is 1900 + 90, the item 1990, which matches the initial
  // text.
  static const ListSetup setup{Numbers(1900, 2030), "1990", 90, 30};
  return setup;
}

const ListSetup& MonthList() {
  static const ListSetup setup{Numbers(1, 12), "1", 0, 8};
  return setup;
}

const ListSetup& DayList() {
  static const ListSetup setup{Numbers(1, 31), "1", 0, 31};
  return setup;
}

const ListSetup& HourList() {
  // Built in a lambda because the initial text is the first hour item, so birth::HourItems must
  // return at least one item.
  static const ListSetup setup = [] {
    ListSetup s;
    s.items = birth::HourItems();
    s.initialText = s.items[0];
    s.initialIndex = 0;
    s.dropDownRows = 24;
    return s;
  }();
  return setup;
}

const ListSetup& MinuteList() {
  // Index -1 selects no item, even though the box starts out showing 0.
  static const ListSetup setup{Numbers(0, 59), "0", -1, 30};
  return setup;
}

const ListSetup& FontSizeList() {
  // Index 5 is 小五号, the last item, which ReportFontPoints maps to 9 points.
  static const ListSetup setup{{"三号", "小三号", "四号", "小四号", "五号", "小五号"}, "小五号", 5, 8};
  return setup;
}

std::optional<int> ReportFontPoints(int index) {
  static const int kPoints[6] = {16, 15, 14, 12, 11, 9};
  // -1 is checked before the range test. For example index 3 gives 12 points, and index 6 gives
  // nothing.
  if (index == -1) return kReportFontPoints;
  if (index < 0 || index >= 6) return std::nullopt;
  return kPoints[index];
}

// Counts bytes, not characters: two double-byte GBK characters already reach the limit of four.
bool FitsNamePart(const std::string& text) { return text.size() <= kNamePartMaxBytes; }

birth::ChartSetup ChartChoices::Setup() const {
  birth::ChartSetup setup;
  // The place is used only when it belongs to the chosen region; a place left over from another
  // region is dropped.
  if (place >= 0 && birth::PlaceRegion(place) == region) setup.place = birth::PlaceOf(place);
  // True solar time needs a location, so it is turned off when no place was accepted.
  setup.trueSolarTime = trueSolar && setup.place.has_value();
  setup.summerTime = summerTime;
  setup.jie = jie;
  setup.zishi = zishi;
  setup.luckAge = luckAge;
  return setup;
}

ChartChoices ChartChoices::WithDefaultWays() const {
  // Starts from the default-constructed choices and copies back only the region and place.
  ChartChoices c;
  c.region = region;
  c.place = place;
  return c;
}

const std::vector<std::string>& JieItems() {
  static const std::vector<std::string> items{"按日期换月", "按交节换月"};
  return items;
}
const std::vector<std::string>& ZishiItems() {
  static const std::vector<std::string> items{"子时不换日", "晚子时换日"};
  return items;
}
const std::vector<std::string>& LuckAgeItems() {
  static const std::vector<std::string> items{"起运算整岁", "起运算到月"};
  return items;
}

namespace {

constexpr const char* kRegionKey = "chart/region";
constexpr const char* kPlaceKey = "chart/place";
constexpr const char* kTrueSolarKey = "chart/trueSolar";
constexpr const char* kSummerTimeKey = "chart/summerTime";
constexpr const char* kJieKey = "chart/jie";
constexpr const char* kZishiKey = "chart/zishi";
constexpr const char* kLuckAgeKey = "chart/luckAge";

// The index of a remembered item text, 0 (the default) for any other text.
int ItemIndex(const std::vector<std::string>& items, const std::optional<std::string>& text) {
  // A missing text stops the loop at once, so the result is 0.
  for (std::size_t i = 0; text && i < items.size(); ++i)
    if (items[i] == *text) return static_cast<int>(i);
  return 0;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ChartChoicesSettings(const ChartChoices& c) {
  return {
      {kRegionKey, birth::RegionName(c.region)},
      {kPlaceKey, c.place >= 0 && birth::PlaceRegion(c.place) == c.region ? birth::PlaceName(c.place) : ""},
      {kTrueSolarKey, c.trueSolar ? "1" : "0"},
      {kSummerTimeKey, c.summerTime ? "1" : "0"},
      {kJieKey, JieItems()[static_cast<int>(c.jie)]},
      {kZishiKey, ZishiItems()[static_cast<int>(c.zishi)]},
      {kLuckAgeKey, LuckAgeItems()[static_cast<int>(c.luckAge)]},
  };
}

ChartChoices ChartChoicesFromSettings(const SettingsReader& read) {
  ChartChoices c;
  if (const std::optional<std::string> region = read(kRegionKey)) {
    // Compares against every region name, so the last matching name wins. An unknown name leaves
    // region at -1.
    for (int r = 0; r < birth::PlaceRegionCount(); ++r)
      if (birth::RegionName(r) == *region) c.region = r;
  }
  // The place is looked for only among the restored region's places, so it is skipped when no
  // region was found.
  if (const std::optional<std::string> place = read(kPlaceKey); place && c.region >= 0) {
    for (int p : birth::PlacesOfRegion(c.region))
      if (birth::PlaceName(p) == *place) c.place = p;
  }
  // Only the exact text 1 gives true; a missing key or any other text gives false.
  c.trueSolar = read(kTrueSolarKey) == std::optional<std::string>("1");
  c.summerTime = read(kSummerTimeKey) == std::optional<std::string>("1");
  c.jie = static_cast<birth::JieSchool>(ItemIndex(JieItems(), read(kJieKey)));
  c.zishi = static_cast<birth::ZishiSchool>(ItemIndex(ZishiItems(), read(kZishiKey)));
  c.luckAge = static_cast<birth::LuckAgeSchool>(ItemIndex(LuckAgeItems(), read(kLuckAgeKey)));
  return c;
}

}  // namespace app

// The main window's fixed texts and the contents of its input controls, as
// plain GBK data.  The window builds its controls from these.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "birth/chart_setup.h"

namespace app {

// Application title and main window caption.
inline constexpr const char* kApplicationTitle = "Zorvath周易算命软件";

// The publisher line of the status bar.
inline constexpr const char* kPublisherLine =
    "Zorvath周易算命软件  由 Zorvath 工作室出品  测算结果仅供参考";

// Publisher items of the menus "服务" and "帮助".
inline constexpr const char* kPublisherName = "Zorvath 工作室";
inline constexpr const char* kPublisherMail = "service@zorvath.example";
inline constexpr const char* kPublisherQQ = "800012345";
inline constexpr const char* kPublisherQQ2 = "800067890";
inline constexpr const char* kPublisherHomePage = "http://www.zorvath.example/";
inline constexpr const char* kOtherProductName = "Zorvath万年历";
inline constexpr const char* kOtherProductPage = "http://www.zorvath.example/calendar/";
// The first page of the HTML manual, looked for in the program's folder
// (beside the executable, as the databases are).
inline constexpr const char* kHelpFileName = "manual/index.html";
inline constexpr const char* kUpgradeNotice = "感谢你的使用,软件是最新版无需升级!";

// The web page that opens a chat with a QQ account.
std::string QQChatPage(const std::string& account);
// "mailto:" link to the publisher.
std::string PublisherMailLink();

// Texts of the publisher information dialog and the about dialog (lines).
std::vector<std::string> CustomerServiceText();
std::vector<std::string> AboutText();

// A drop-down list of the input panel: its items, the text it starts with,
// the index of the item selected at start (-1: none) and how many rows its
// drop-down shows.
struct ListSetup {
  std::vector<std::string> items;
  std::string initialText;
  int initialIndex = 0;
  int dropDownRows = 8;
};

// The name boxes hold at most this many GBK bytes.
inline constexpr std::size_t kNamePartMaxBytes = 4;

const ListSetup& SexList();          // Sex
const ListSetup& BloodTypeList();    // Xuxing
const ListSetup& CalendarList();     // ComDate
const ListSetup& YearList();         // SYear
const ListSetup& MonthList();        // SMonth
const ListSetup& DayList();          // Sday
const ListSetup& HourList();         // Shour
const ListSetup& MinuteList();       // Fengzhong
const ListSetup& FontSizeList();     // CBFont

// Point size of the report pane for an index of the font-size list; an index
// outside the list gives nothing (the size stays), -1 (no item) gives 9.
std::optional<int> ReportFontPoints(int index);
inline constexpr int kReportFontPoints = 9;

// True when the GBK text fits a name box.
bool FitsNamePart(const std::string& text);

// The chart choices of the strip under the input panel: the birth place
// (a region of the gazetteer, birth/gazetteer.h, then one of its places)
// and the ways of setting up the chart.  A new window starts with what the
// last one left; "恢复默认" gives the default of every way (the place stays).
struct ChartChoices {
  int region = -1;  // -1: no place chosen
  int place = -1;   // a place of `region`, or -1
  bool trueSolar = false;
  bool summerTime = false;
  birth::JieSchool jie = birth::JieSchool::kTable;
  birth::ZishiSchool zishi = birth::ZishiSchool::kKeep;
  birth::LuckAgeSchool luckAge = birth::LuckAgeSchool::kYears;

  // The chart setup of the reports; the true solar time only with a place.
  birth::ChartSetup Setup() const;
  // The same choices with every way back at its default.
  ChartChoices WithDefaultWays() const;
};

// The items of the three lists of ways, in the order of their enums (the
// default way first).
const std::vector<std::string>& JieItems();      // 按日期换月, 按交节换月
const std::vector<std::string>& ZishiItems();    // 子时不换日, 晚子时换日
const std::vector<std::string>& LuckAgeItems();  // 起运算整岁, 起运算到月

// The choices as remembered values: (key, GBK text) pairs.  The place is
// kept by its names, so a value that names no region, place or way of this
// gazetteer and these lists reads back as the default.
using SettingsReader = std::function<std::optional<std::string>(const std::string& key)>;
std::vector<std::pair<std::string, std::string>> ChartChoicesSettings(const ChartChoices& choices);
ChartChoices ChartChoicesFromSettings(const SettingsReader& read);

}  // namespace app

// The main window's fixed texts and the contents of its input controls, as
// plain GBK data.  The window builds its controls from these.
#pragma once

#include <optional>
#include <string>
#include <vector>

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

}  // namespace app

/*
 * Checks the fixed command layout of the main form: the top menu captions with their hidden flags,
 * the four tab pages and their buttons, the input-panel and bottom-strip buttons, and the Command
 * each button or menu item carries. Buttons are found by caption within a page, and menu items by
 * their full caption path through the flattened AllMenuItems list. CommandDispatcher is tested on
 * its own: Run reports whether a handler is set for the command's action, and a handler's
 * exception reaches the caller. The input-panel list setups, the report font sizes and
 * FitsNamePart close the file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "app/core/command_map.h"
#include "app/core/main_form.h"

namespace {

using app::Action;

// Reduces buttons to their captions in order, so a whole page compares against one literal vector
// and a failure shows which caption differs.
std::vector<std::string> Captions(const std::vector<app::CommandButton>& buttons) {
  std::vector<std::string> out;
  for (const auto& b : buttons) out.push_back(b.caption);
  return out;
}

// Order and hidden flag are both pinned; the four hidden menus carry the same captions as the four
// tab pages checked in the next test.
TEST(CommandMap, TopMenusInOrderWithTheHiddenOnes) {
  std::vector<std::pair<std::string, bool>> menus;
  // Pairing caption with hidden flag lets a single EXPECT_EQ check both in order.
  for (const auto& m : app::MainMenus()) menus.emplace_back(m.caption, m.hidden);
  const std::vector<std::pair<std::string, bool>> expected = {
      {"系统(&X)", false}, {"起名(&Q)", false}, {"算命", true},     {"周易", true},
      {"星座", true},      {"民俗(&M)", false}, {"配对(&P)", false}, {"风水(&F)", false},
      {"面相(&I)", false}, {"痣相(&Z)", false}, {"手相(&S)", false}, {"吉日", true},
      {"解梦(&O)", false}, {"工具(&T)", false}, {"造命(&K)", false}, {"服务(&W)", false},
      {"帮助(&H)", false}};
  EXPECT_EQ(menus, expected);
}

TEST(CommandMap, TabPagesAndButtonsInOrder) {
  const auto& pages = app::CommandPages();
  // ASSERT rather than EXPECT, so the indexing up to pages[3] below never reads past a shorter
  // vector.
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(pages[0].caption, "算命");
  EXPECT_EQ(Captions(pages[0].buttons),
            (std::vector<std::string>{"八字详批", "生辰信息", "四柱八字", "称骨算命", "性格总论",
                                      "五行分析", "年月日时", "三命通会", "三世财运", "属相论命",
                                      "生日论命", "日干论命", "性格分析", "爱情婚姻", "事业功名",
                                      "财运分析", "健康分析", "血型论命", "测字论命", "指纹论命",
                                      "姓名详批", "起名宝典", "快速起名", "姓名分析", "三才吉凶",
                                      "姓氏起源"}));
  EXPECT_EQ(pages[1].caption, "周易");
  // Two captions here end in a space, "六壬起课 " and "诸葛神数 "; lookups by caption elsewhere must spell
  // them with that space.
  EXPECT_EQ(Captions(pages[1].buttons),
            (std::vector<std::string>{"金钱卦", "八字排盘", "六壬起课 ", "六爻起卦", "奇门遁甲",
                                      "玄空飞星", "金口诀", "紫微斗数", "太乙神数", "诸葛神数 "}));
  EXPECT_EQ(pages[2].caption, "星座");
  EXPECT_EQ(Captions(pages[2].buttons),
            (std::vector<std::string>{"星座详批", "本年运程", "星座运程", "情商解析", "星座实力",
                                      "星座名人", "身体保健", "五大建议", "星座缺陷", "星座缘分",
                                      "星座排盘", "缘分测试"}));
  EXPECT_EQ(pages[3].caption, "吉日");
  // Only the ends of the 26 almanac buttons are spelled out; the loop below checks every button
  // from index 2 on.
  ASSERT_EQ(pages[3].buttons.size(), 26u);
  EXPECT_EQ(pages[3].buttons.front().caption, "黄道吉日");
  EXPECT_EQ(pages[3].buttons.back().caption, "挂匾吉日");
  // The first almanac button opens the almanac itself rather than a search.
  EXPECT_EQ(pages[3].buttons.front().command.action, Action::Almanac);
  // The search of days, and each activity's search of the next ninety days.
  EXPECT_EQ(pages[3].buttons[1].caption, "吉日查询");
  EXPECT_EQ(pages[3].buttons[1].command, (app::Command{Action::AlmanacSearch, "", 0}));
  // From index 2 each caption is an activity followed by 吉日, and its AlmanacSearch argument is the
  // caption with that suffix cut off, with a third field of 0; e.g. 挂匾吉日 gives argument 挂匾. The
  // suffix length comes from a std::string of the literal, so it is counted in bytes of the same
  // encoding as the caption.
  for (std::size_t i = 2; i < pages[3].buttons.size(); ++i) {
    const std::string& caption = pages[3].buttons[i].caption;
    EXPECT_EQ(pages[3].buttons[i].command,
              (app::Command{Action::AlmanacSearch, caption.substr(0, caption.size() - std::string("吉日").size()), 0}))
        << caption;
  }
}

// Samples button commands by page and caption; a {} command is a button with no action, such as
// 四柱八字. 测字论命 on page 0 and 诸葛神数 on page 1 share ZhugeDivination.
TEST(CommandMap, ButtonsStartTheirFeatures) {
  struct Case {
    int page;
    const char* caption;
    app::Command command;
  } cases[] = {
      {0, "八字详批", {Action::BaziReport, "", 0}},
      {0, "生辰信息", {Action::SingleSection, "生辰信息", 0}},
      {0, "称骨算命", {Action::SingleSection, "称骨算命", 1}},
      {0, "血型论命", {Action::SingleSection, "血型论命", 9}},
      {0, "测字论命", {Action::ZhugeDivination, "", 0}},
      {0, "指纹论命", {Action::Fingerprint, "", 0}},
      {0, "姓名详批", {Action::NameReport, "", 0}},
      {0, "起名宝典", {Action::NameChange, "", 0}},
      {0, "三才吉凶", {Action::ThreeTalent, "", 0}},
      {0, "姓氏起源", {Action::SurnameOrigin, "", 0}},
      {0, "四柱八字", {}},
      {0, "姓名分析", {}},
      {1, "金钱卦", {Action::CoinHexagram, "", 0}},
      {1, "诸葛神数 ", {Action::ZhugeDivination, "", 0}},
      {1, "六壬起课 ", {}},
      {2, "星座详批", {Action::ConstellationReport, "", 0}},
      {2, "星座运程", {Action::ConstellationOutlook, "", 0}},
      {2, "情商解析", {Action::ConstellationTopic, "情商解析", 0}},
      {2, "星座缺陷", {Action::ConstellationTopic, "星座缺陷", 6}},
      {2, "本年运程", {}},
  };
  for (const Case& c : cases) {
    // c.page indexes CommandPages directly, so every case's page must be below the four pages
    // asserted in the previous test.
    const auto& buttons = app::CommandPages()[static_cast<std::size_t>(c.page)].buttons;
    auto it = std::find_if(buttons.begin(), buttons.end(), [&](const auto& b) { return b.caption == c.caption; });
    // ASSERT stops the case before it->command would dereference end() for a caption that is not
    // on the page.
    ASSERT_NE(it, buttons.end()) << c.caption;
    EXPECT_EQ(it->command, c.command) << c.caption;
  }
  // The input panel has exactly these six buttons in this order.
  EXPECT_EQ(Captions(app::InputPanelButtons()),
            (std::vector<std::string>{"八字算命", "姓名算命", "星座算命", "诸葛算命", "金钱卦", "黄道吉日"}));
  // Index 5 is 黄道吉日, which runs the same Almanac action as the first button of the 吉日 page.
  EXPECT_EQ(app::InputPanelButtons()[5].command.action, Action::Almanac);
}

// Linear search of the flattened menu list for an exact caption path, top menu first; returns the
// first matching entry or nullptr when no item has that path.
const app::MenuEntry* FindItem(const std::vector<std::string>& path) {
  for (const auto& ref : app::AllMenuItems())
    if (ref.path == path) return ref.entry;
  return nullptr;
}

// Paths start with the top menu's caption, accelerator included, and add a submenu level for
// nested items; Note a1 is reachable from two different places.
TEST(CommandMap, MenuItemsInTheirPlaces) {
  struct Case {
    std::vector<std::string> path;
    app::Command command;
  } cases[] = {
      {{"系统(&X)", "新建测算"}, {Action::NewReading, "", 0}},
      {{"系统(&X)", "打开记录..."}, {Action::OpenRecord, "", 0}},
      {{"系统(&X)", "打印设置..."}, {Action::PrintSetup, "", 0}},
      {{"系统(&X)", "退出系统"}, {Action::Exit, "", 0}},
      {{"系统(&X)", "保存测算"}, {Action::SaveReport, "", 0}},
      {{"系统(&X)", "另存测算"}, {Action::SaveReportAs, "", 0}},
      {{"系统(&X)", "打印结果"}, {Action::PrintReport, "", 0}},
      {{"起名(&Q)", "姓名原理"}, {Action::Note, "a1", 0}},
      {{"造命(&K)", "八字与姓名", "姓名原理"}, {Action::Note, "a1", 0}},
      {{"造命(&K)", "八字与姓名", "择日生子（紧参考）"}, {Action::Note, "a8", 0}},
      {{"造命(&K)", "百忍歌"}, {Action::Note, "b13", 0}},
      {{"风水(&F)", "风水常识", "选房风水"}, {Action::Note, "c2", 0}},
      {{"起名(&Q)", "起名规则", "取艺名规则"}, {}},
      {{"民俗(&M)", "打喷嚏占卜"}, {Action::Omen, "打喷嚏占卜吉凶", 0}},
      {{"民俗(&M)", "耳鸣测占卜"}, {Action::Omen, "耳鸣测吉凶", 6}},
      {{"配对(&P)", "QQ缘分配对"}, {Action::QQPairing, "", 0}},
      {{"面相(&I)", "爱情面相图解", "托付终身型男人"}, {Action::PictureTopic, "托付终身型男人", 1}},
      {{"手相(&S)", "手相揭开命运奥秘之二图"}, {Action::PictureTopic, "手相揭开命运奥秘之二图", 3}},
      {{"风水(&F)", "随意改房对风水影响 "}, {Action::PictureTopic, "随意改房对风水影响 ", 0}},
      {{"工具(&T)", "万年历法"}, {Action::PerpetualCalendar, "", 0}},
      {{"工具(&T)", "生男生女"}, {Action::BoyOrGirl, "", 0}},
      {{"帮助(&H)", "软件升级"}, {Action::Upgrade, "", 0}},
      {{"解梦(&O)", "周公解析"}, {}},
  };
  for (const Case& c : cases) {
    const app::MenuEntry* e = FindItem(c.path);
    // Checked before e->command is read; the failure names the item by its last caption.
    ASSERT_NE(e, nullptr) << c.path.back();
    EXPECT_EQ(e->command, c.command) << c.path.back();
  }
}

// Counts the items whose path has exactly three captions, starts with the given top menu and has
// one of the named submenus in the middle, expecting each to carry Action::None; 44 and 18 pin how
// many such items exist.
TEST(CommandMap, InertSubmenusHoldTheirCounts) {
  auto countInert = [](const char* menu, std::set<std::string> submenus) {
    int n = 0;
    for (const auto& ref : app::AllMenuItems())
      if (ref.path.front() == menu && ref.path.size() == 3 && submenus.count(ref.path[1])) {
        EXPECT_EQ(ref.entry->command.action, Action::None) << ref.path.back();
        ++n;
      }
    return n;
  };
  EXPECT_EQ(countInert("面相(&I)", {"桃花面相", "财运面相", "职场面相", "面相吉凶", "开运面相", "常见面相"}), 44);
  EXPECT_EQ(countInert("手相(&S)", {"手相分布线", "手相桃花运", "手相占卜"}), 18);
  // Unlike the inert submenus, every item under "风水与爱情 " (trailing space included) is a
  // PictureTopic whose argument is its own caption, with third field 0, and there are six of them.
  int love = 0;
  for (const auto& ref : app::AllMenuItems())
    if (ref.path.size() == 3 && ref.path[1] == "风水与爱情 ") {
      EXPECT_EQ(ref.entry->command, (app::Command{Action::PictureTopic, ref.path[2], 0}));
      ++love;
    }
  EXPECT_EQ(love, 6);
}

// Each QQChat item's caption embeds its own argument inside 与QQ对话(...), so caption and argument
// are tied; exactly two items do this, found by action across all menus.
TEST(CommandMap, PublisherItems) {
  int chats = 0;
  for (const auto& ref : app::AllMenuItems())
    if (ref.entry->command.action == Action::QQChat) {
      ++chats;
      EXPECT_EQ(ref.path.back(), "与QQ对话(" + ref.entry->command.arg + ")");
    }
  EXPECT_EQ(chats, 2);
  // The fourth bottom-strip button runs the same QQChat action.
  EXPECT_EQ(app::BottomStripButtons()[3].caption, "QQ服务");
  EXPECT_EQ(app::BottomStripButtons()[3].command.action, Action::QQChat);
}

// Run calls the handler with the whole command and returns true only when a handler is set for its
// action; About and a default-built Command have none here, so both give false without effect.
TEST(CommandDispatcher, RunsHandlersAndLeavesTheRestInert) {
  app::CommandDispatcher d;
  std::vector<app::Command> seen;
  d.Set(Action::Note, [&](const app::Command& c) { seen.push_back(c); });
  EXPECT_TRUE(d.Run({Action::Note, "a1", 0}));
  EXPECT_FALSE(d.Run({Action::About, "", 0}));
  EXPECT_FALSE(d.Run({}));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].arg, "a1");
  // Run does not catch a handler's exception; it reaches the caller.
  d.Set(Action::Exit, [](const app::Command&) { throw std::runtime_error("boom"); });
  EXPECT_THROW(d.Run({Action::Exit, "", 0}), std::runtime_error);
  // Setting a null handler removes the action, so Has reports false afterwards.
  d.Set(Action::Exit, nullptr);
  EXPECT_FALSE(d.Has(Action::Exit));
}

// Each list setup is checked for size, first and last item, initial text, initial index and
// drop-down rows. Where the index is non-negative it must point at the initial text; e.g. YearList
// starts at 1900, so index 90 is 1990.
TEST(InputPanel, ListsAndInitialTexts) {
  struct Case {
    const app::ListSetup& setup;
    std::size_t count;
    const char* first;
    const char* last;
    const char* initial;
    int index;
    int rows;
  } cases[] = {
      {app::SexList(), 2, "男", "女", "男", 0, 8},
      {app::BloodTypeList(), 4, "A型", "AB型", "A型", 0, 8},
      {app::CalendarList(), 2, "公历日期", "农历日期", "公历日期", 0, 8},
      {app::YearList(), 131, "1900", "2030", "1990", 90, 30},
      {app::MonthList(), 12, "1", "12", "1", 0, 8},
      {app::DayList(), 31, "1", "31", "1", 0, 31},
      {app::HourList(), 24, "子 0", "子 23", "子 0", 0, 24},
      {app::MinuteList(), 60, "0", "59", "0", -1, 30},
      {app::FontSizeList(), 6, "三号", "小五号", "小五号", 5, 8},
  };
  for (const Case& c : cases) {
    // ASSERT before front() and back(); the initial text names the case in the message, since the
    // setup itself has no name.
    ASSERT_EQ(c.setup.items.size(), c.count) << c.initial;
    EXPECT_EQ(c.setup.items.front(), c.first);
    EXPECT_EQ(c.setup.items.back(), c.last);
    EXPECT_EQ(c.setup.initialText, c.initial);
    EXPECT_EQ(c.setup.initialIndex, c.index) << c.initial;
    // MinuteList has index -1 with initial text 0, so for it the index-to-text check is skipped.
    if (c.index >= 0) {
      EXPECT_EQ(c.setup.items[static_cast<std::size_t>(c.index)], c.initial);
    }
    EXPECT_EQ(c.setup.dropDownRows, c.rows) << c.initial;
  }
  // Hour h carries branch (h+1)/2 mod 12: hours 0 and 23 both read 子, 10 reads 巳 and 11 starts 午.
  const auto& hours = app::HourList().items;
  EXPECT_EQ(hours[1], "丑 1");
  EXPECT_EQ(hours[10], "巳 10");
  EXPECT_EQ(hours[11], "午 11");
  EXPECT_EQ(hours[22], "亥 22");
}

// Indexes 0 to 5 give the points of the six font sizes, -1 falls back to 9 like the last size, and
// 6 gives nullopt.
TEST(InputPanel, ReportFontSizes) {
  const int expected[] = {16, 15, 14, 12, 11, 9};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(app::ReportFontPoints(i), expected[i]);
  EXPECT_EQ(app::ReportFontPoints(-1), 9);
  EXPECT_EQ(app::ReportFontPoints(6), std::nullopt);
  // If narrow literals take two bytes per Chinese character, every accepted sample here is four
  // bytes and every rejected one longer.
  EXPECT_TRUE(app::FitsNamePart("欧阳"));
  EXPECT_FALSE(app::FitsNamePart("司马懿"));
  EXPECT_TRUE(app::FitsNamePart("abcd"));
  EXPECT_FALSE(app::FitsNamePart("张ab1"));
}

}  // namespace

// The almanac window under the offscreen platform, on a small table
// huangdao: today's entry on opening, typed dates, the notices, a day
// without a row, the error box, several windows at once.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <QApplication>
#include <QTabWidget>
#include <QTableWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QTest>

#include "app/ui/application.h"
#include "app/ui/dlg_almanac.h"
#include "platform/system.h"
#include "tests/textdb_fixture.h"
#include "tests/window_test.h"
#include "textdb/notice.h"

namespace {

using window_test::G;
using window_test::Q;

// Three huangdao rows, one for the clock's date 2024-03-05 and two for typed dates, plus an empty
// shichen table that HourRows fills. Only the 2024 row has the day pillar 甲子, which is the pillar
// of every shichen row, so the other two days show no periods. The 2035 row lies beyond the
// ninety-day search from the clock's date.
const char* const kTable =
    "create table huangdao (gn DATETIME, nn TEXT, suici TEXT, tszf TEXT, wuhang TEXT, cong TEXT, pzbj TEXT, "
    "jsyq TEXT, yi TEXT, xsyq TEXT, ji TEXT);"
    "insert into huangdao values ('2024-03-05 00:00:00', '农历正月廿五 星期二 司命(黄道)', '甲辰年 丁卯月 甲子日',"
    " '占门碓 外东南', '海中金 满执位', '冲马(戊午)煞南', '甲不开仓财物耗散 子不问卜自惹祸殃',"
    " '天恩 民日', '祭祀 祈福 嫁娶', '灾煞 天火', '动土 破土');"
    "insert into huangdao values ('2035-01-01 00:00:00', '农历冬月廿三 星期一 明堂(黄道)', '甲寅年 丙子月 己卯日',"
    " '占门床 外正南', '城头土 成执位', '冲鸡(辛酉)煞西', '己不破券二比并亡 卯不穿井水泉不香',"
    " '母仓 天喜', '嫁娶 出行', '大煞', '开市');"
    "insert into huangdao values ('2030-01-03 00:00:00', '农历腊月初一 星期四 天刑(黑道)', '己酉年 丁丑月 庚戌日',"
    " '门鸡栖 外西南', '钗钏金 除执位', '冲龙(甲辰)煞南', '庚不经络织机虚张 戌不吃犬作怪上床',"
    " '天恩', '祭祀', '天刑', '嫁娶');"
    "create table shichen (day_ganzhi TEXT, hour_branch TEXT, hour_ganzhi TEXT, tianshen TEXT, tianshen_type TEXT,"
    " luck TEXT, chong TEXT, sha TEXT, yi TEXT, ji TEXT);";

// The twelve periods of 甲子, the odd ones lucky.
std::string HourRows() {
  // The index b picks both the branch and the luck. b % 2 is non-zero for 丑, 卯 and so on, so row 0
  // (子) is 凶 and row 1 (丑) is 吉, the pair the hours test compares.
  const char* const branches[12] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
  std::string rows;
  for (int b = 0; b < 12; ++b)
    rows += std::string("insert into shichen values ('甲子', '") + branches[b] + "', '甲子', '金匮', '黄道', '" +
            (b % 2 ? "吉" : "凶") + "', '(戊午)马', '南', '祈福', '无');";
  // Each insert ends in ';', so the string appended to kTable still runs as one script.
  return rows;
}

class AlmanacWindows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { window_test::StartApplication(); }
  AlmanacWindows() {
    // The table is written before any window exists, because a window reads today's entry while it
    // is being built. The error test drops the table at the same point for the same reason.
    dir_.Exec("VelBirth.dll", kTable + HourRows());
    // The hook collects error-box texts instead of showing them, so a test can count them.
    ui::SetErrorBoxHook([this](const std::string& text) { errors_.push_back(text); });
  }
  ~AlmanacWindows() override {
    // The hook is cleared before errors_ is destroyed, so no later call reaches the lambda's dead
    // `this`.
    ui::SetErrorBoxHook({});
  }
  // Sets each box's text directly, with no keystrokes. Unlike typed input, this cannot trigger
  // completion.
  static void Choose(ui::AlmanacWindow& w, const char* y, const char* m, const char* d) {
    w.YearBox().setEditText(Q(y));
    w.MonthBox().setEditText(Q(m));
    w.DayBox().setEditText(Q(d));
  }
  // Each memo line becomes one element, including empty lines, so the counts below include them.
  static std::vector<std::string> MemoLines(ui::AlmanacWindow& w) {
    std::vector<std::string> out;
    const QStringList lines = w.ResultMemo().toPlainText().split(QLatin1Char('\n'));
    for (const QString& l : lines) out.push_back(G(l));
    return out;
  }

  textdb_test::DbFolder dir_;
  // notices_ is declared before scope_, which takes its address. So it is built first and
  // destroyed last.
  textdb::RecordingNotifier notices_;
  textdb::ScopedNotifier scope_{&notices_};
  // The clock is fixed at 2024-03-05 plus 0.4 of a day (09:36), so "today" is the first table row
  // in every test.
  platform::ScopedClock clock_{platform::EncodeDate(2024, 3, 5) + 0.4};
  std::vector<std::string> errors_;
};

TEST_F(AlmanacWindows, OpensOnTodaysEntry) {
  ui::AlmanacWindow w;
  w.show();
  EXPECT_EQ(G(w.windowTitle()), "黄道吉日");
  EXPECT_EQ(w.YearBox().currentText(), QStringLiteral("2024"));
  EXPECT_EQ(w.MonthBox().currentText(), QStringLiteral("03"));
  EXPECT_EQ(w.DayBox().currentText(), QStringLiteral("05"));
  // The overview joins the date text as shown in the boxes, two spaces, and the nn column.
  EXPECT_EQ(G(w.OverviewLabel().text()), "2024-03-05  农历正月廿五 星期二 司命(黄道)");
  const std::vector<std::string> memo = MemoLines(w);
  ASSERT_EQ(memo.size(), 17u);
  EXPECT_EQ(memo.front(), "岁次:甲辰年 丁卯月 甲子日");
  EXPECT_EQ(memo[12], "宜:祭祀 祈福 嫁娶");
  EXPECT_EQ(memo.back(), "忌:动土 破土");
  EXPECT_TRUE(w.GlossaryMemo().isReadOnly());
  // left(4) keeps the first four characters: the activity, a space and the full-width colon.
  EXPECT_EQ(G(w.GlossaryMemo().toPlainText().split(QLatin1Char('\n')).front().left(4)), "嫁娶 ：");
  EXPECT_EQ(w.YearBox().count(), 12);
  EXPECT_EQ(w.DayBox().count(), 31);
}

TEST_F(AlmanacWindows, TypedYearNoticesAndADayWithoutARow) {
  ui::AlmanacWindow w;
  w.show();
  // A year outside the drop-down, typed into the box.
  w.YearBox().lineEdit()->clear();
  QTest::keyClicks(w.YearBox().lineEdit(), QStringLiteral("2035"));
  EXPECT_EQ(w.YearBox().currentText(), QStringLiteral("2035"));
  w.MonthBox().setEditText(QStringLiteral("1"));
  w.DayBox().setEditText(QStringLiteral("1"));
  w.RunButton().click();
  // The overview echoes the unpadded typed text, "2035-1-1", not "2035-01-01".
  EXPECT_EQ(G(w.OverviewLabel().text()), "2035-1-1  农历冬月廿三 星期一 明堂(黄道)");
  EXPECT_EQ(MemoLines(w).back(), "忌:开市");

  // A day without a row: nothing changes, no notice.
  Choose(w, "2024", "03", "06");
  w.RunButton().click();
  EXPECT_EQ(G(w.OverviewLabel().text()), "2035-1-1  农历冬月廿三 星期一 明堂(黄道)");
  EXPECT_EQ(MemoLines(w).back(), "忌:开市");
  EXPECT_TRUE(notices_.notices.empty());

  // An empty month and a 30 February each give one notice in this order. Neither changes the memo
  // or opens the error box.
  Choose(w, "2024", "", "06");
  w.RunButton().click();
  Choose(w, "2024", "02", "30");
  w.RunButton().click();
  EXPECT_EQ(notices_.notices, (std::vector<std::string>{"请选择月!", "请选择有效的日期!"}));
  EXPECT_EQ(MemoLines(w).back(), "忌:开市");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(AlmanacWindows, DatesAreLookedUpAsTyped) {
  // Typed key by key, no box completes its text to an item of its list
  // ("1" is not "10", "3" is not "30").
  struct Case {
    const char *y, *m, *d;
    const char* overview;
  } const cases[] = {
      {"2030", "1", "3", "2030-1-3  农历腊月初一 星期四 天刑(黑道)"},
      {"2030", "01", "03", "2030-01-03  农历腊月初一 星期四 天刑(黑道)"},
      {"2035", "1", "1", "2035-1-1  农历冬月廿三 星期一 明堂(黄道)"},
  };
  ui::AlmanacWindow w;
  w.show();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.y) + "-" + c.m + "-" + c.d);
    // For each box: empty it with select-all and Backspace, type the text, then Tab away. The
    // check after Tab proves that leaving the box kept the text as typed.
    for (auto [box, text] : {std::pair{&w.YearBox(), c.y}, {&w.MonthBox(), c.m}, {&w.DayBox(), c.d}}) {
      box->setFocus();
      box->lineEdit()->selectAll();
      QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
      QTest::keyClicks(box->lineEdit(), QString::fromLatin1(text));
      QTest::keyClick(box->lineEdit(), Qt::Key_Tab);
      EXPECT_EQ(box->currentText(), QString::fromLatin1(text));
    }
    w.RunButton().click();
    EXPECT_EQ(G(w.OverviewLabel().text()), c.overview);
  }
  EXPECT_TRUE(notices_.notices.empty());
}

TEST_F(AlmanacWindows, HoursOfTheDayUnderItsEntry) {
  ui::AlmanacWindow w;
  w.show();
  ASSERT_EQ(w.HoursTable().rowCount(), 12);
  // Column 0 is the branch plus 时. Column 4 joins the chong and sha columns.
  EXPECT_EQ(G(w.HoursTable().item(0, 0)->text()), "子时");
  EXPECT_EQ(G(w.HoursTable().item(0, 4)->text()), "冲马(戊午)煞南");
  // The lucky periods stand out, the others do not.
  EXPECT_EQ(G(w.HoursTable().item(1, 3)->text()), "吉");
  // Row 1 is 吉 and row 0 is 凶, so their backgrounds must differ.
  EXPECT_NE(w.HoursTable().item(1, 0)->background(), w.HoursTable().item(0, 0)->background());
  // A day whose pillar has no periods in the table shows none.
  Choose(w, "2035", "1", "1");
  w.RunButton().click();
  EXPECT_EQ(w.HoursTable().rowCount(), 0);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(AlmanacWindows, ActivityButtonsSearchTheNextNinetyDays) {
  QWidget main;
  app::CommandDispatcher dispatcher;
  ui::InstallAlmanacCommands(dispatcher, &main);
  // A search command with an activity opens a window as a child of main, on page 2, and runs the
  // search at once.
  dispatcher.Run(app::Command{app::Action::AlmanacSearch, "嫁娶", 0});
  QList<ui::AlmanacWindow*> windows = main.findChildren<ui::AlmanacWindow*>();
  ASSERT_EQ(windows.size(), 1);
  ui::AlmanacWindow& w = *windows[0];
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.Pages().currentIndex(), 2);
  // Today (2024-03-05) favours 嫁娶; 2035 lies beyond ninety days.
  ASSERT_EQ(w.FoundTable().rowCount(), 1);
  EXPECT_EQ(G(w.FoundTable().item(0, 0)->text()), "2024-03-05");
  // The range counts today as day one: 5 March plus 89 days (26 in March, 30 in April, 31 in May,
  // 2 in June) is 2 June, ninety days in all.
  EXPECT_NE(G(w.SearchNote().text()).find("2024-03-05 至 2024-06-02"), std::string::npos) << G(w.SearchNote().text());
  ASSERT_TRUE(w.SaveButton().isEnabled());

  const std::string file = dir_.Path() + "found";
  // The dialog is replaced by a path without an extension; the file is read back with ".ics"
  // added, so saving appends it.
  w.SetSaveDialog([&] { return QString::fromStdString(file); });
  w.SaveButton().click();
  std::ifstream in(file + ".ics", std::ios::binary);
  const std::string ics((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(ics.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
  EXPECT_NE(ics.find("DTSTART;VALUE=DATE:20240305"), std::string::npos);

  // An activity no day favours: nothing to save.
  w.ActivityBox().setEditText(QStringLiteral("ABC"));
  w.SearchButton().click();
  EXPECT_EQ(w.FoundTable().rowCount(), 0);
  EXPECT_FALSE(w.SaveButton().isEnabled());

  // "吉日查询" opens the search page and waits for an activity.
  dispatcher.Run(app::Command{app::Action::AlmanacSearch, "", 0});
  windows = main.findChildren<ui::AlmanacWindow*>();
  ASSERT_EQ(windows.size(), 2);
  EXPECT_EQ(windows[1]->Pages().currentIndex(), 2);
  EXPECT_EQ(windows[1]->FoundTable().rowCount(), 0);
  windows[1]->SearchButton().click();
  EXPECT_EQ(notices_.notices, std::vector<std::string>{"请输入要查的事项!"});
  EXPECT_TRUE(errors_.empty());
}

TEST_F(AlmanacWindows, DatabaseErrorInTheErrorBoxAndTheWindowStays) {
  // Dropping the table before the window exists makes the opening lookup fail while the window is
  // being constructed.
  dir_.Exec("VelBirth.dll", "drop table huangdao;");
  ui::AlmanacWindow w;
  w.show();
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_TRUE(w.isVisible());
  // The date boxes are still set to today even though the lookup failed. Only the overview stays
  // empty.
  EXPECT_EQ(w.DayBox().currentText(), QStringLiteral("05"));
  EXPECT_EQ(w.OverviewLabel().text(), QString());
}

TEST_F(AlmanacWindows, EachCommandOpensItsOwnWindow) {
  QWidget main;
  app::CommandDispatcher dispatcher;
  ui::InstallAlmanacCommands(dispatcher, &main);
  const app::Command open{app::Action::Almanac, "", 0};
  dispatcher.Run(open);
  dispatcher.Run(open);
  QList<ui::AlmanacWindow*> windows = main.findChildren<ui::AlmanacWindow*>();
  ASSERT_EQ(windows.size(), 2);
  EXPECT_TRUE(windows[0]->isVisible());
  EXPECT_FALSE(windows[0]->isModal());
  // One window's date is its own.
  Choose(*windows[0], "2035", "01", "01");
  windows[0]->RunButton().click();
  // The second window still shows the clock's date after the first one moved to 2035, so the
  // windows share no date.
  EXPECT_EQ(G(windows[1]->OverviewLabel().text()), "2024-03-05  农历正月廿五 星期二 司命(黄道)");
  // Closing destroys the window.
  QPointer<ui::AlmanacWindow> first = windows[0];
  first->CloseButton().click();
  // Closing only schedules deletion. Flushing the deferred-delete events is what lets QPointer see
  // the window gone without an event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(main.findChildren<ui::AlmanacWindow*>().size(), 1);
}

}  // namespace

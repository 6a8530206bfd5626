// The perpetual calendar window under the offscreen platform: what it shows
// on opening, the spinners, a click and "今天", and closing when another
// window takes the activation.
#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "app/ui/dlg_calendar.h"
#include "platform/system.h"
#include "tests/window_test.h"

namespace {

using window_test::G;

class CalendarWindows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { window_test::StartApplication(); }
  void SetToday(int y, int m, int d) {
    clock_.reset();
    clock_.emplace(platform::EncodeDate(y, m, d) + 0.5);
  }
  std::optional<platform::ScopedClock> clock_;

  // The cell whose frame the selection shows, by the frame's position.
  static int FramedCell(ui::CalendarWindow& w) {
    for (int k = 1; k <= calendar::kGridCells; ++k)
      if (w.DayLabel(k).pos() == w.SelectionFrame().pos() + QPoint(1, -1)) return k;
    return 0;
  }
  static QColor Colour(QLabel& l) { return l.palette().color(QPalette::WindowText); }
};

TEST_F(CalendarWindows, OpensOnTodaysMonth) {
  SetToday(2024, 2, 10);
  ui::CalendarWindow w;
  w.show();
  EXPECT_EQ(G(w.windowTitle()), "Quilmar日历");
  EXPECT_EQ(w.size(), QSize(339, 319));
  EXPECT_EQ(w.MonthLabel().text(), QStringLiteral("2"));
  EXPECT_EQ(w.YearLabel().text(), QStringLiteral("2024"));
  EXPECT_EQ(w.MonthWatermark().text(), QStringLiteral("2"));
  EXPECT_EQ(w.YearWatermark().text(), QStringLiteral("2024"));
  EXPECT_EQ(G(w.AnimalLabel().text()), "辰龙");
  EXPECT_EQ(G(w.SignLabel().text()), "水瓶座");
  EXPECT_EQ(w.YearSpinner().Position(), 2024);
  EXPECT_EQ(w.MonthSpinner().Position(), 2);

  // 1 February 2024 is a Thursday: cells 5-33, 42 pixels and 32 pixels apart.
  for (int k = 1; k <= calendar::kGridCells; ++k)
    EXPECT_EQ(w.DayLabel(k).isVisible(), k >= 5 && k <= 33) << k;
  EXPECT_EQ(w.DayLabel(5).text(), QStringLiteral("1"));
  EXPECT_EQ(w.DayLabel(6).x() - w.DayLabel(5).x(), 42);
  EXPECT_EQ(w.DayLabel(12).y() - w.DayLabel(5).y(), 32);
  struct Cell {
    int k;
    const char* text;
    QColor colour;
  } cells[] = {
      {14, "春节", QColor(255, 128, 0)},   // 10 February
      {8, "立春", QColor(83, 83, 255)},    // 4 February
      {18, "情人节", QColor(255, 128, 0)},  // 14 February
      {13, "除夕", QColor(255, 128, 0)},   // 9 February
      {15, "初二", QColor(0, 128, 0)},
  };
  for (const Cell& c : cells) {
    EXPECT_EQ(G(w.LunarLabel(c.k).text()), c.text) << c.k;
    EXPECT_EQ(Colour(w.LunarLabel(c.k)), c.colour) << c.k;
  }
  EXPECT_EQ(Colour(w.DayLabel(14)), QColor(Qt::black));
  EXPECT_EQ(FramedCell(w), 14);
  EXPECT_EQ(w.SelectionFrame().size(), QSize(38, 30));
  // The frame lies 16 pixels above the lunar text, at its left edge.
  EXPECT_EQ(w.LunarLabel(14).pos(), w.SelectionFrame().pos() + QPoint(0, 16));
}

TEST_F(CalendarWindows, SpinnersClickAndToday) {
  SetToday(2024, 1, 31);
  ui::CalendarWindow w;
  w.show();
  w.MonthSpinner().Up().click();  // to February of a leap year
  EXPECT_EQ(w.MonthLabel().text(), QStringLiteral("2"));
  EXPECT_EQ(w.DayLabel(FramedCell(w)).text(), QStringLiteral("29"));
  w.YearSpinner().Down().click();  // February 2023
  EXPECT_EQ(w.YearLabel().text(), QStringLiteral("2023"));
  EXPECT_EQ(w.DayLabel(FramedCell(w)).text(), QStringLiteral("28"));
  EXPECT_EQ(G(w.AnimalLabel().text()), "卯兔");

  // A click on a lunar text frames its day and shows its sign.
  QTest::mouseClick(&w.LunarLabel(20), Qt::LeftButton);  // 1 February 2023 is a Wednesday: cell 20 is the 17th
  EXPECT_EQ(w.DayLabel(20).text(), QStringLiteral("17"));
  EXPECT_EQ(FramedCell(w), 20);
  EXPECT_EQ(w.Core().Day(), 17);
  EXPECT_EQ(G(w.SignLabel().text()), "水瓶座");
  QTest::mouseClick(&w.DayLabel(23), Qt::LeftButton);  // the 20th
  EXPECT_EQ(G(w.SignLabel().text()), "双鱼座");

  // The month number shows the month spinner alone, the year the year's.
  QTest::mouseClick(&w.MonthLabel(), Qt::LeftButton);
  EXPECT_TRUE(w.MonthSpinner().isVisible());
  EXPECT_FALSE(w.YearSpinner().isVisible());
  QTest::mouseClick(&w.YearLabel(), Qt::LeftButton);
  EXPECT_TRUE(w.YearSpinner().isVisible());
  EXPECT_FALSE(w.MonthSpinner().isVisible());

  QTest::mouseClick(&w.TodayButton(), Qt::LeftButton);
  EXPECT_EQ(w.YearLabel().text(), QStringLiteral("2024"));
  EXPECT_EQ(w.MonthLabel().text(), QStringLiteral("1"));
  EXPECT_EQ(w.DayLabel(FramedCell(w)).text(), QStringLiteral("31"));
  EXPECT_EQ(w.YearSpinner().Position(), 2024);
  EXPECT_EQ(w.MonthSpinner().Position(), 1);
}

TEST_F(CalendarWindows, SpinnersStopAtTheTablesEnds) {
  SetToday(2075, 3, 3);  // beyond the tables: their last day
  ui::CalendarWindow w;
  w.show();
  EXPECT_EQ(w.YearLabel().text(), QStringLiteral("2050"));
  EXPECT_EQ(w.MonthLabel().text(), QStringLiteral("12"));
  EXPECT_EQ(w.DayLabel(FramedCell(w)).text(), QStringLiteral("31"));
  w.YearSpinner().Up().click();
  EXPECT_EQ(w.YearLabel().text(), QStringLiteral("2050"));
  w.MonthSpinner().Up().click();
  EXPECT_EQ(w.MonthLabel().text(), QStringLiteral("12"));
}

TEST_F(CalendarWindows, ClosesWhenAnotherWindowIsActivated) {
  SetToday(2024, 5, 12);
  ui::CalendarWindow w;
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 2000));
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other, 2000));
  EXPECT_FALSE(w.isVisible());
}

}  // namespace

// The eight-characters commands in the main window under the offscreen
// platform, against the built databases: the frame of check, report, show
// and rewind.
#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "app/ui/application.h"
#include "app/ui/main_window.h"
#include "app/ui/report_memo.h"
#include "platform/gbk_qt.h"
#include "platform/system.h"
#include "tests/window_test.h"
#include "textdb/notice.h"

namespace {

class BaziWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { window_test::StartApplication(); }
  void SetUp() override {
    programDir_.emplace(ZORVATH_TEST_BIN_DIR);
    window_ = std::make_unique<ui::MainWindow>();
    window_->show();
  }
  void TearDown() override {
    window_.reset();
    programDir_.reset();
  }
  void Click(const char* caption) {
    for (auto* b : window_->findChildren<QPushButton*>())
      if (gbk::FromQString(b->text()) == caption) return b->click();
    ADD_FAILURE() << "no button " << caption;
  }
  void SetNames(const char* surname, const char* given) {
    window_->findChild<QLineEdit*>("NameA")->setText(gbk::ToQString(surname));
    window_->findChild<QLineEdit*>("NameB")->setText(gbk::ToQString(given));
  }

  std::optional<platform::ScopedProgramDir> programDir_;
  std::unique_ptr<ui::MainWindow> window_;
  textdb::RecordingNotifier notices_;
  textdb::ScopedNotifier scope_{&notices_};
};

TEST_F(BaziWindowTest, FailedCheckShowsItsNoticeAndLeavesThePaneHidden) {
  Click("八字算命");
  ASSERT_EQ(notices_.notices.size(), 1u);
  EXPECT_EQ(notices_.notices[0], "姓不能为空!");
  EXPECT_FALSE(window_->Report().IsShown());
  EXPECT_EQ(window_->Record().Surname, "");
}

TEST_F(BaziWindowTest, ReportIsWrittenShownAndRewound) {
  SetNames("张", "三");
  Click("八字算命");
  EXPECT_TRUE(notices_.notices.empty());
  ui::ReportMemo& pane = window_->Report();
  EXPECT_TRUE(pane.IsShown());
  EXPECT_GT(pane.LineCount(), 100);
  EXPECT_EQ(window_->Record().LunarText, "己巳(蛇年)十二月初五");
  EXPECT_EQ(window_->Record().HourNumber, "0");
  // The view is back at the top.
  EXPECT_EQ(pane.verticalScrollBar()->value(), 0);

  // A single section writes its own short report into the same pane.
  const int full = pane.LineCount();
  window_->RunCommand({app::Action::SingleSection, "称骨算命", 1});
  EXPECT_LT(pane.LineCount(), full);
}

}  // namespace

// "帮助主题" opens the HTML manual that lies in the program's folder, and
// says which file it missed when the manual is not there; the working folder
// does not count.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/core/main_form.h"
#include "app/ui/main_window.h"
#include "platform/system.h"
#include "textdb/notice.h"
#include "tests/window_test.h"

namespace {

namespace fs = std::filesystem;
using window_test::G;

QAction* HelpTopicsItem(QMenuBar* bar) {
  for (QAction* menu : bar->actions())
    if (G(menu->text()) == "帮助(&H)" && menu->menu())
      for (QAction* item : menu->menu()->actions())
        if (G(item->text()) == "帮助主题") return item;
  return nullptr;
}

void WriteManual(const fs::path& folder) {
  fs::create_directories(folder / "manual");
  std::ofstream(folder / "manual" / "index.html") << "<html></html>\n";
}

class HelpTopicsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { window_test::StartApplication(); }
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("zorvath-help-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "program");
    fs::create_directories(root_ / "elsewhere");
    previousCwd_ = QDir::currentPath();
    programDir_.emplace((root_ / "program").string());
    QDir::setCurrent(QString::fromStdString((root_ / "elsewhere").string()));
    shellOpen_.emplace([this](const std::string& target) {
      opened_.push_back(target);
      return openSucceeds_;
    });
    window_ = std::make_unique<ui::MainWindow>();
  }
  void TearDown() override {
    window_.reset();
    shellOpen_.reset();
    programDir_.reset();
    QDir::setCurrent(previousCwd_);
    fs::remove_all(root_);
  }

  std::vector<std::string> Trigger() {
    textdb::RecordingNotifier notices;
    textdb::ScopedNotifier scoped(&notices);
    QAction* item = HelpTopicsItem(window_->menuBar());
    EXPECT_NE(item, nullptr);
    if (item) item->trigger();
    return notices.notices;
  }

  fs::path root_;
  std::optional<platform::ScopedProgramDir> programDir_;
  std::optional<platform::ScopedShellOpen> shellOpen_;
  QString previousCwd_;
  std::vector<std::string> opened_;
  bool openSucceeds_ = true;
  std::unique_ptr<ui::MainWindow> window_;
};

TEST_F(HelpTopicsTest, OpensTheManualBesideTheProgram) {
  WriteManual(root_ / "program");
  EXPECT_TRUE(Trigger().empty());
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(fs::path(opened_[0]), root_ / "program" / "manual" / "index.html");
}

TEST_F(HelpTopicsTest, MissingManualIsNamedAndNothingOpens) {
  // A manual in the working folder is not the program's.
  WriteManual(root_ / "elsewhere");
  EXPECT_EQ(Trigger(), std::vector<std::string>{"找不到帮助文件manual/index.html!"});
  EXPECT_TRUE(opened_.empty());
}

TEST_F(HelpTopicsTest, NoBrowserIsReported) {
  WriteManual(root_ / "program");
  openSucceeds_ = false;
  const std::vector<std::string> notices = Trigger();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], "未找到网页浏览器。用户手册位于：" + (root_ / "program" / "manual" / "index.html").string());
}

}  // namespace

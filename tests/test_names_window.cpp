// The name commands in the main window under the offscreen platform: the
// check of 起名宝典, the dialogs it and 姓氏起源 open, the net-name dialog and
// the three-talent reading in the report pane.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

#include "app/core/command_map.h"
#include "app/ui/application.h"
#include "app/ui/dlg_names_change.h"
#include "app/ui/dlg_names_netname.h"
#include "app/ui/dlg_names_origin.h"
#include "app/ui/main_window.h"
#include "app/ui/report_memo.h"
#include "platform/gbk_qt.h"
#include "tests/test_names_fixture.h"
#include "tests/window_test.h"
#include "textdb/notice.h"

namespace {

using window_test::G;
using window_test::Q;
using window_test::Type;

// Each test gets fresh databases and a shown main window. Error boxes go to errors through a hook,
// and notices go to a recording notifier.
class NameWindow : public ::testing::Test {
 protected:
  // Runs once for the whole suite, because Qt widgets need an application object before any of
  // them is created.
  static void SetUpTestSuite() { window_test::StartApplication(); }
  void SetUp() override {
    names_test::WriteNameDatabases(dir);
    window = std::make_unique<ui::MainWindow>();
    window->show();
    // The hook captures this, so error boxes append to this fixture's errors instead of opening.
    ui::SetErrorBoxHook([this](const std::string& text) { errors.push_back(text); });
  }
  void TearDown() override {
    // The hook is cleared before the window is destroyed, so no later window can reach this
    // fixture through the captured pointer.
    ui::SetErrorBoxHook(nullptr);
    window.reset();
  }
  // Fills the main window's two name edits, looked up by object name, as a user would before
  // running a name command.
  void SetNames(const char* surname, const char* given) {
    window->findChild<QLineEdit*>(QStringLiteral("NameA"))->setText(Q(surname));
    window->findChild<QLineEdit*>(QStringLiteral("NameB"))->setText(Q(given));
  }

  textdb_test::DbFolder dir;
  std::unique_ptr<ui::MainWindow> window;
  std::vector<std::string> errors;
  textdb::RecordingNotifier notices;
  // Declared after notices, so it is built after and destroyed before the notifier it points to.
  textdb::ScopedNotifier scope{&notices};
};

TEST_F(NameWindow, NameChangeChecksBothNamesAndOpensTheDialog) {
  // An empty given name must stop the command with a notice and open no dialog.
  SetNames("马", "");
  window->RunCommand({app::Action::NameChange, "", 0});
  EXPECT_EQ(notices.notices, std::vector<std::string>{"名不能为空!"});
  EXPECT_TRUE(window->findChildren<ui::NameChangeDialog*>().isEmpty());

  SetNames(" 马 ", "明");
  window->RunCommand({app::Action::NameChange, "", 0});
  // The record keeps the trimmed names, not the padded text that was typed.
  EXPECT_EQ(window->Record().Surname, "马");
  EXPECT_EQ(window->Record().GivenName, "明");
  const auto dialogs = window->findChildren<ui::NameChangeDialog*>();
  ASSERT_EQ(dialogs.size(), 1);
  ui::NameChangeDialog* dialog = dialogs.front();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->isModal());
  EXPECT_EQ(G(dialog->windowTitle()), "取名宝典");
  auto* patterns = dialog->findChild<QComboBox*>(QStringLiteral("CmbBihua"));
  ASSERT_EQ(patterns->count(), 2);  // the fixture's counts with name characters
  EXPECT_EQ(G(patterns->itemText(0)), "第一字:5画 第二字:30画");
  EXPECT_EQ(patterns->currentIndex(), 0);

  // The name box holds four bytes.
  auto* given = dialog->findChild<QLineEdit*>(QStringLiteral("EdtMing"));
  // Two characters take four GBK bytes, so the third typed character is refused.
  Type(given, Q("田亮田"));
  EXPECT_EQ(G(given->text()), "田亮");

  // The first pattern needs 5 strokes, so clicking 取名 writes the fixture's 5-stroke row 田阳, one
  // character per line.
  for (QPushButton* b : dialog->findChildren<QPushButton*>())
    if (G(b->text()) == "取名") b->click();
  EXPECT_EQ(G(dialog->findChild<QPlainTextEdit*>(QStringLiteral("MemFirst"))->toPlainText()), "田\n阳");

  // A second command opens a second dialog; closing one frees it.
  window->RunCommand({app::Action::NameChange, "", 0});
  EXPECT_EQ(window->findChildren<ui::NameChangeDialog*>().size(), 2);
  dialog->close();
  // Closing only schedules deletion, so the posted DeferredDelete events are delivered before the
  // dialogs are counted again.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->findChildren<ui::NameChangeDialog*>().size(), 1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(NameWindow, SurnameOriginDialog) {
  window->RunCommand({app::Action::SurnameOrigin, "", 0});
  const auto dialogs = window->findChildren<ui::SurnameOriginDialog*>();
  ASSERT_EQ(dialogs.size(), 1);
  auto* list = dialogs.front()->findChild<QComboBox*>(QStringLiteral("CmbXing"));
  EXPECT_EQ(list->count(), 4);
  list->setEditText(Q("李"));
  dialogs.front()->Search();
  EXPECT_EQ(G(dialogs.front()->findChild<QPlainTextEdit*>(QStringLiteral("MemIntro"))->toPlainText()),
            "李姓源流\n第二行");
}

// A second, empty folder leaves no database. Opening must report exactly one error through the
// hook and still show the dialog.
TEST_F(NameWindow, SurnameOriginDialogWithoutDatabaseShowsTheError) {
  textdb_test::DbFolder empty;
  window->RunCommand({app::Action::SurnameOrigin, "", 0});
  EXPECT_EQ(errors.size(), 1u);
  const auto dialogs = window->findChildren<ui::SurnameOriginDialog*>();
  ASSERT_EQ(dialogs.size(), 1);
  EXPECT_TRUE(dialogs.front()->isVisible());
}

TEST_F(NameWindow, NetNameDialog) {
  // The dialog is built directly with the main window as parent, so it can be driven without a
  // command.
  ui::NetNameDialog dialog(window.get());
  auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("edtmun"));
  Type(box, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
  // Typing 26 letters leaves 18 upper-case bytes, and the trait shown is the one for the last
  // letter, R.
  EXPECT_EQ(G(box->text()), "ABCDEFGHIJKLMNOPQR");  // upper case, 18 bytes
  dialog.Reckon();
  EXPECT_EQ(G(dialog.findChild<QLabel*>(QStringLiteral("LblName"))->text()), "你的网名：ABCDEFGHIJKLMNOPQR");
  EXPECT_EQ(G(dialog.findChild<QLabel*>(QStringLiteral("LblTrait"))->text()), "你的性格：固执，略有才气");

  // An empty box raises the prompt notice and leaves the labels as they were.
  box->clear();
  dialog.Reckon();
  EXPECT_EQ(notices.notices, std::vector<std::string>{"请输入你的网名！"});
  EXPECT_EQ(G(dialog.findChild<QLabel*>(QStringLiteral("LblName"))->text()), "你的网名：ABCDEFGHIJKLMNOPQR");
}

TEST_F(NameWindow, ThreeTalentReadingWritesThePane) {
  ui::ReportMemo& pane = window->Report();
  pane.Append("earlier text");
  const int before = pane.LineCount();
  // With no names in the record, the command adds no line.
  window->RunCommand({app::Action::ThreeTalent, "", 0});  // no names yet: nothing
  EXPECT_EQ(pane.LineCount(), before);

  window->Record().Surname = "李";
  window->Record().GivenName = "田亮";
  window->RunCommand({app::Action::ThreeTalent, "", 0});
  EXPECT_EQ(pane.Line(0), "李田亮,您的三才为金木火,经系统分析如下:");
  EXPECT_EQ(pane.Line(3), "    金木火之评语");
  EXPECT_TRUE(errors.empty());
}

}  // namespace

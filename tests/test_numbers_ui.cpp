// The number and QQ pairing dialogs under the offscreen platform: the key
// filters, Enter, the error box for pasted text and the focus moves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "app/ui/application.h"
#include "app/ui/dlg_numbers.h"
#include "platform/gbk_qt.h"
#include "tests/textdb_fixture.h"
#include "tests/window_test.h"
#include "textdb/notice.h"

namespace {

using window_test::G;
using window_test::Q;
using window_test::Type;

// A key press as the window system delivers it: Delete and Tab carry their
// control characters as text.
void Press(QWidget* w, Qt::Key key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  // Both events go through sendEvent rather than QTest, so the text given here, including a
  // control character such as 0x7F, reaches the widget's key filters unchanged.
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
}

// Each test gets fresh notice and error recorders; the application itself is started once for the
// whole suite.
class NumberWindows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { window_test::StartApplication(); }
  NumberWindows() {
    // Error boxes are not shown but appended to errors_, so a test can count them and read their
    // text.
    ui::SetErrorBoxHook([this](const std::string& text) { errors_.push_back(text); });
  }
  // The hook captures this and writes to errors_, so it must be cleared before the fixture dies,
  // or a later error box would write into a destroyed vector.
  ~NumberWindows() override { ui::SetErrorBoxHook({}); }

  textdb::RecordingNotifier notices_;
  // scope_ takes the address of notices_, which is declared earlier and so is built first and
  // destroyed last.
  textdb::ScopedNotifier scope_{&notices_};
  std::vector<std::string> errors_;
};

TEST_F(NumberWindows, TypedDigitsOnlyAndEnterRuns) {
  ui::NumberWindow w(numbers::NumberDialogKind::Other);
  EXPECT_EQ(G(w.windowTitle()), "任意号码分析");
  EXPECT_EQ(w.Edit().maxLength(), 18);
  // Only digits pass the filter: from "8a 2-中" the letter, blank, dash and Chinese character are
  // dropped, leaving "82".
  Type(&w.Edit(), Q("8a 2-中"));
  EXPECT_EQ(w.Edit().text(), QStringLiteral("82"));
  // In this window Enter runs the analysis, unlike the pair window.
  QTest::keyClick(&w.Edit(), Qt::Key_Return);
  EXPECT_EQ(w.NumberLabel().text(), QStringLiteral("82"));
  EXPECT_EQ(G(w.RatingLabel().text()), "凶");
  EXPECT_FALSE(w.StatusLabel().text().isEmpty());

  // Pasted text that is no number: the error box, the labels as they were.
  w.Edit().setText(QStringLiteral("8x"));
  // setText bypasses the key filter, so "8x" reaches the run step, which rejects it with one error
  // box naming the text and leaves the earlier result "82" on the labels.
  w.RunButton().click();
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("8x"), std::string::npos);
  EXPECT_EQ(w.NumberLabel().text(), QStringLiteral("82"));

  w.Edit().clear();
  // An empty box gives a notice, not an error box.
  QTest::keyClick(&w.Edit(), Qt::Key_Return);
  EXPECT_EQ(notices_.notices, std::vector<std::string>{"请输入你的号码！"});
}

TEST_F(NumberWindows, MobileWindowReadsTheTable) {
  textdb_test::DbFolder dir;
  // The table holds a single row, so the status, rating and detail labels can only show its three
  // fields.
  dir.Exec("dream.dll",
           "create table shouji (num text, title text, jx text, content text);"
           "insert into shouji values ('78', '稳中求进', '吉', '详解');");
  ui::NumberWindow w(numbers::NumberDialogKind::Mobile);
  EXPECT_EQ(G(w.windowTitle()), "手机号码测算");
  EXPECT_EQ(w.Edit().maxLength(), 11);
  bool hint = false;
  // The hint has no accessor, so every child label is searched for its text.
  for (QLabel* l : w.findChildren<QLabel*>()) hint = hint || G(l->text()) == numbers::kMobileHint;
  EXPECT_TRUE(hint);
  Type(&w.Edit(), QStringLiteral("13812345678"));
  w.RunButton().click();
  EXPECT_EQ(G(w.StatusLabel().text()), "稳中求进");
  EXPECT_EQ(G(w.RatingLabel().text()), "吉");
  EXPECT_EQ(G(w.DetailLabel().text()), "详解");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(NumberWindows, PairWindowChecksMoveTheFocus) {
  textdb_test::DbFolder dir;
  dir.Exec("VelBirth.dll",
           "create table QQpd (bihua text, intro text);"
           "insert into QQpd values (',45,', '相知相惜');");
  ui::QQPairWindow w;
  EXPECT_EQ(G(w.windowTitle()), "QQ号码缘分配对");
  Type(&w.OwnEdit(), QStringLiteral("1234"));
  Type(&w.OtherEdit(), Q("6a7890"));
  EXPECT_EQ(w.OtherEdit().text(), QStringLiteral("67890"));
  // Enter in the pair window runs nothing, so no notice is recorded yet.
  QTest::keyClick(&w.OtherEdit(), Qt::Key_Return);  // Enter does not run
  EXPECT_TRUE(notices_.notices.empty());

  // Four digits in the own box are refused, and focus moves to that box. Once it holds five
  // digits, the empty other box is reported instead and takes the focus.
  w.RunButton().click();
  EXPECT_EQ(notices_.notices, std::vector<std::string>{"请输入正确的QQ号码！"});
  EXPECT_EQ(w.focusWidget(), &w.OwnEdit());
  w.OwnEdit().setText(QStringLiteral("12345"));
  w.OtherEdit().clear();
  w.RunButton().click();
  EXPECT_EQ(notices_.notices.back(), "请输入对方的QQ号码！");
  EXPECT_EQ(w.focusWidget(), &w.OtherEdit());
  w.OtherEdit().setText(QStringLiteral("67890"));
  w.RunButton().click();
  EXPECT_EQ(G(w.ResultLabel().text()), "相知相惜");
  EXPECT_TRUE(errors_.empty());
}

// Editing keys are not typed characters: Delete deletes, Tab and Shift+Tab
// move between the boxes, Escape is discarded like a letter.
TEST_F(NumberWindows, EditingKeysPassTheFilters) {
  ui::NumberWindow number(numbers::NumberDialogKind::QQ);
  number.Edit().setText(QStringLiteral("12345"));
  number.Edit().setCursorPosition(0);
  // With the cursor at 0, Delete removes the first digit even though its text 0x7F is no digit.
  Press(&number.Edit(), Qt::Key_Delete, QString(QChar(0x7F)));
  EXPECT_EQ(number.Edit().text(), QStringLiteral("2345"));
  // Escape's text is dropped like a letter and leaves "2345" untouched.
  Press(&number.Edit(), Qt::Key_Escape, QString(QChar(0x1B)));
  EXPECT_EQ(number.Edit().text(), QStringLiteral("2345"));

  ui::QQPairWindow pair;
  // The window is shown so that setFocus and the Tab focus moves take effect.
  pair.show();
  pair.OwnEdit().setFocus();
  Type(&pair.OwnEdit(), QStringLiteral("12345"));
  Press(&pair.OwnEdit(), Qt::Key_Tab, QStringLiteral("\t"));
  EXPECT_EQ(pair.focusWidget(), &pair.OtherEdit());
  Type(&pair.OtherEdit(), QStringLiteral("67890"));
  EXPECT_EQ(pair.OwnEdit().text(), QStringLiteral("12345"));
  EXPECT_EQ(pair.OtherEdit().text(), QStringLiteral("67890"));
  Press(&pair.OtherEdit(), Qt::Key_Backtab, QStringLiteral("\t"), Qt::ShiftModifier);
  EXPECT_EQ(pair.focusWidget(), &pair.OwnEdit());
  pair.OwnEdit().setCursorPosition(0);
  Press(&pair.OwnEdit(), Qt::Key_Delete, QString(QChar(0x7F)));
  EXPECT_EQ(pair.OwnEdit().text(), QStringLiteral("2345"));
}

// The dialogs open in the middle of the screen, not over a main window that
// stands in a corner.
TEST_F(NumberWindows, DialogsOpenInTheMiddleOfTheScreen) {
  QWidget main;
  // The main window stands in the top-left corner at 200 by 150, far from the screen's middle.
  main.setGeometry(0, 0, 200, 150);
  const QPoint middle = main.screen()->availableGeometry().center();
  ui::NumberWindow number(numbers::NumberDialogKind::Mobile, &main);
  ui::QQPairWindow pair(&main);
  // The casts give the initializer list a single element type.
  for (QDialog* d : {static_cast<QDialog*>(&number), static_cast<QDialog*>(&pair)}) {
    const QPoint centre = d->frameGeometry().center();
    // A tolerance of two pixels allows for rounding of the frame centre.
    EXPECT_LE((centre - middle).manhattanLength(), 2) << G(d->windowTitle());
  }
}

// What an input method commits passes the filter like typed keys: only the
// digits arrive.
TEST_F(NumberWindows, InputMethodTextIsFiltered) {
  auto commit = [](QWidget* w, const QString& text) {
    QInputMethodEvent im;
    im.setCommitString(text);
    QApplication::sendEvent(w, &im);
  };
  ui::NumberWindow number(numbers::NumberDialogKind::Other);
  ui::QQPairWindow pair;
  for (QLineEdit* box : {&number.Edit(), &pair.OwnEdit(), &pair.OtherEdit()}) {
    // Committed "1二a3" keeps 1 and 3, "45" is appended and "中文" adds nothing, leaving "1345".
    commit(box, Q("1二a3"));
    commit(box, QStringLiteral("45"));
    commit(box, Q("中文"));
    EXPECT_EQ(box->text(), QStringLiteral("1345"));
    // Input methods are switched off on the boxes, yet text committed anyway is still filtered.
    EXPECT_FALSE(box->testAttribute(Qt::WA_InputMethodEnabled));
  }
}

}  // namespace

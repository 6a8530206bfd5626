// No text of the small dialogs is cut: every label is as wide and as tall
// as its text needs, every button and group title as wide as its caption,
// and every window wide enough for its title in the title bar.  The
// dialogs are measured filled with a reading from the built databases, at
// 100 %, and (run again by CTest) at 150 % and 200 %.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/dlg_divination.h"
#include "app/ui/dlg_hexagram.h"
#include "app/ui/dlg_names_change.h"
#include "app/ui/dlg_names_netname.h"
#include "app/ui/dlg_names_origin.h"
#include "app/ui/dlg_numbers.h"
#include "app/ui/fonts.h"
#include "app/ui/spaced_label.h"
#include "platform/system.h"
#include "tests/window_test.h"
#include "textdb/notice.h"

namespace {

using window_test::G;
using window_test::Q;

// What of `window` does not show its whole text, one line each.
std::vector<std::string> CutTexts(QWidget* window) {
  std::vector<std::string> cut;
  const auto note = [&](QWidget* w, const QString& text, const char* what) {
    cut.push_back(std::string(what) + " " + G(w->objectName()) + " “" + G(text.left(12)) + "” " +
                  std::to_string(w->width()) + "x" + std::to_string(w->height()));
  };
  if (window->width() < ui::TitleWidth(window)) note(window, window->windowTitle(), "title");
  for (QLabel* l : window->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(window) || l->text().isEmpty()) continue;
    const QFontMetrics m(l->font());
    const QRect area = l->contentsRect().marginsRemoved(QMargins(l->margin(), l->margin(), l->margin(), l->margin()));
    if (l->wordWrap()) {
      if (l->height() < l->heightForWidth(l->width())) note(l, l->text(), "wrapped label");
      continue;
    }
    const QStringList lines = l->text().split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines) widest = qMax(widest, m.horizontalAdvance(line));
    if (area.width() < widest || area.height() < m.height() * lines.size()) note(l, l->text(), "label");
  }
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(window) || b->text().isEmpty()) continue;
    if (b->width() < QFontMetrics(b->font()).horizontalAdvance(b->text()) + 4) note(b, b->text(), "button");
  }
  for (QGroupBox* g : window->findChildren<QGroupBox*>()) {
    if (!g->isVisibleTo(window) || g->title().isEmpty()) continue;
    if (g->width() < QFontMetrics(g->font()).horizontalAdvance(g->title()) + 16) note(g, g->title(), "group");
  }
  return cut;
}

class DialogText : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { window_test::StartApplication(); }

  // Shows the window, lets it lay itself out and measures it.
  void Measure(const char* name, QWidget* w) {
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(CutTexts(w), std::vector<std::string>()) << name;
    w->close();
  }

  textdb::RecordingNotifier notices_;
  textdb::ScopedNotifier scope_{&notices_};
};

TEST_F(DialogText, DivinationDialogs) {
  ui::CezhiWindow cezhi;
  Measure("测字算命", &cezhi);

  ui::FingerprintWindow fingerprint;
  fingerprint.CodeBox().setText(QStringLiteral("ooxxo"));
  fingerprint.RunButton().click();
  ASSERT_GT(fingerprint.ResultLabel().text().size(), 20);
  Measure("指纹算命", &fingerprint);

  ui::BoyGirlWindow boyGirl;
  Measure("生男生女", &boyGirl);

  ui::HexagramWindow hexagram;
  hexagram.ViewButton().click();
  Measure("金钱卦", &hexagram);
}

// The coin mode's prompt: a narrow box with the title "投币提示".
TEST_F(DialogText, CoinPromptShowsItsWholeTitle) {
  ui::HexagramWindow hexagram;
  hexagram.CoinModeButton().click();
  std::vector<std::string> cut;
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen = true;
    EXPECT_EQ(G(box->windowTitle()), "投币提示");
    cut = CutTexts(box);
    box->accept();
  });
  hexagram.ViewButton().click();
  EXPECT_TRUE(seen);
  EXPECT_EQ(cut, std::vector<std::string>());
}

TEST_F(DialogText, NumberDialogs) {
  using Kind = numbers::NumberDialogKind;
  for (auto [kind, number] : {std::pair{Kind::QQ, "10001"}, {Kind::Other, "80"}, {Kind::Mobile, "13912345678"}}) {
    ui::NumberWindow w(kind);
    w.Edit().setText(QString::fromLatin1(number));
    w.RunButton().click();
    ASSERT_FALSE(w.DetailLabel().text().isEmpty()) << number;
    Measure(number, &w);
  }
  ui::QQPairWindow pair;
  pair.OwnEdit().setText(QStringLiteral("12345"));
  pair.OtherEdit().setText(QStringLiteral("67890"));
  pair.RunButton().click();
  Measure("QQ缘分配对", &pair);
}

TEST_F(DialogText, NameDialogs) {
  // The name dialogs are modeless and free themselves when closed.
  const std::pair<const char*, QPointer<QWidget>> dialogs[] = {
      {"取名宝典", new ui::NameChangeDialog("张", nullptr)},
      {"网名分析", new ui::NetNameDialog(nullptr)},
      {"姓氏起源", new ui::SurnameOriginDialog(nullptr)},
  };
  for (const auto& [name, w] : dialogs) {
    Measure(name, w);
    QApplication::processEvents();
    delete w.data();
  }
}

// The label that sets its lines apart asks for the rows it needs: more
// height than the toolkit's label, whose lines touch.
TEST_F(DialogText, SpacedLabelGivesEachLineARow) {
  const QString text = Q("第一行\n第二行\n第三行");
  ui::SpacedLabel spaced(text);
  QLabel solid(text);
  const QFontMetrics m(spaced.font());
  EXPECT_EQ(spaced.heightForWidth(400), 3 * ui::TextRowHeight(m));
  EXPECT_GT(spaced.heightForWidth(400), solid.heightForWidth(400));
  // A narrow label wraps into more rows.
  EXPECT_GT(spaced.heightForWidth(m.horizontalAdvance(Q("第一"))), 3 * ui::TextRowHeight(m));
}

}  // namespace

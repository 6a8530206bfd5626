// The divination windows under the offscreen platform: the coin-hexagram
// dialog (modes, prompt and focus, printing to a PDF file, saving), the
// three-character and fingerprint boxes, and the commands of the main
// window that open the dialogs and omen windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "app/core/command_map.h"
#include "app/ui/dlg_divination.h"
#include "app/ui/dlg_hexagram.h"
#include "app/ui/file_dialogs.h"
#include "app/ui/main_window.h"
#include "app/ui/report_memo.h"
#include "divination/omen_pages.h"
#include "platform/system.h"
#include "tests/textdb_fixture.h"
#include "tests/window_test.h"
#include "textdb/notice.h"
#include "textdb/scramble.h"

namespace {

using window_test::G;
using window_test::Q;
using window_test::Type;

// Stores fixture text the way the program expects to read it, using the same key and cycle count
// as its descrambling.
std::string Scrambled(const std::string& text) {
  return textdb::ScrambleText(text, textdb::kScrambleKey, textdb::kScrambleCycles);
}

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs `act` on the modal dialog of type D once it is shown by the next
// call that blocks.
template <class D>
void OnModal(std::function<void(D&)> act) {
  // The zero-delay timer only fires once an event loop runs, so it runs inside the modal dialog's
  // loop started by the next blocking call. OnModal must therefore be called before that call, and
  // act has to end the dialog or the call does not return. A failed ASSERT only leaves the lambda.
  QTimer::singleShot(0, [act] {
    auto* d = dynamic_cast<D*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    act(*d);
  });
}

class DivinationWindows : public ::testing::Test {
 protected:
  // One application object serves the whole suite.
  static void SetUpTestSuite() { window_test::StartApplication(); }
  DivinationWindows() {
    // Error boxes are collected instead of shown. The destructor clears the hook so that no later
    // code writes into this destroyed fixture.
    ui::SetErrorBoxHook([this](const std::string& text) { errors_.push_back(text); });
    // Two hexagram rows: id 0 with code 000000, whose reading is two lines joined by char(10), and
    // id 1 with code 111111.
    dir_.Exec("Tgcode.dll",
              "create table [64gua] (ID integer, GuaCode text, GuaTite text, GuaValue text);"
              "insert into [64gua] values (0, '000000', '第一卦 乾为天', '卦辞：乾元亨，利贞。' || char(10) || "
              "'象曰：天行健，君子以自强不息。');"
              "insert into [64gua] values (1, '111111', '第二卦 坤为地', '坤卦');");
    // Stroke counts for the three characters, one zhuge entry '098', and one fingerprint reading,
    // for the code ooxxo only.
    dir_.Exec("VelFile.dll",
              "create table bihua (hanzi text, num integer);"
              "insert into bihua values ('天', 4), ('雨', 8), ('人', 2);"
              "create table zhuge (id text, title text, content text);"
              "insert into zhuge values ('098', '第九十八签', '" + Scrambled("签文") + "');"
              "create table zhiwen (zhiwen text, content text);"
              "insert into zhiwen values ('ooxxo', '" + Scrambled("斗多箕少") + "');");
  }
  ~DivinationWindows() override {
    ui::SetErrorBoxHook({});
  }
  // Every later draw answers `hook`.
  void FixDraws(std::function<int(int)> hook) {
    // The previous draw override is dropped before the new one is installed.
    draws_.reset();
    draws_.emplace(std::move(hook));
  }

  textdb_test::DbFolder dir_;
  textdb::RecordingNotifier notices_;
  // Declared after notices_, so it is built after the recorder and torn down before it. While it
  // lives, notices land in notices_.
  textdb::ScopedNotifier scope_{&notices_};
  std::vector<std::string> errors_;
  // Stays empty until FixDraws, so a test that never calls it keeps the normal draws.
  std::optional<platform::ScopedDraws> draws_;
};

TEST_F(DivinationWindows, HexagramCoinModeAsksForTheNextCoin) {
  // With every coin front the six tosses give 第一卦. The same hook in automatic mode gives 第二卦, as
  // the saving test shows.
  FixDraws([](int) { return 1; });  // every coin falls front
  ui::HexagramWindow w;
  EXPECT_EQ(G(w.windowTitle()), "金钱卦");
  EXPECT_TRUE(w.AutoModeButton().isChecked());
  EXPECT_EQ(G(w.BriefLabel().text()), "未起卦");
  // In automatic mode the toss buttons start disabled and every coin place reads 未投.
  for (int k = 0; k < 6; ++k) {
    EXPECT_FALSE(w.TossButton(k).isEnabled());
    EXPECT_EQ(G(w.TossButton(k).text()), "投第" + std::to_string(k + 1) + "币");
    EXPECT_EQ(G(w.CoinPlace(k).text()), "未投");
  }

  w.CoinModeButton().click();
  // Coins are tossed out of order. Each tossed button becomes disabled and its place gets a
  // picture.
  for (int k : {0, 1, 3}) {
    w.TossButton(k).click();
    EXPECT_FALSE(w.TossButton(k).isEnabled());
    EXPECT_FALSE(w.CoinPlace(k).pixmap().isNull());
  }
  std::vector<std::pair<std::string, std::string>> prompts;
  // Prompts are captured as (caption, text) pairs instead of being shown.
  w.SetPromptBox([&](const QString& caption, const QString& text) { prompts.emplace_back(G(caption), G(text)); });
  // Coins 1, 2 and 4 are down, so viewing asks for the lowest one still missing, the third, and
  // puts the focus on its button.
  w.ViewButton().click();
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_EQ(prompts[0], std::make_pair(std::string("投币提示"), std::string("请投第3币！")));
  EXPECT_EQ(w.focusWidget(), &w.TossButton(2));

  // With all six coins tossed, viewing casts without another prompt.
  for (int k : {2, 4, 5}) w.TossButton(k).click();
  w.ViewButton().click();
  EXPECT_EQ(prompts.size(), 1u);
  EXPECT_EQ(G(w.BriefLabel().text()), "第一卦 乾为天");
  EXPECT_EQ(G(w.Memo().toPlainText()), "卦辞：乾元亨，利贞。\n象曰：天行健，君子以自强不息。");

  // A click on the selected radio button casts anew as well.
  w.CoinModeButton().click();
  EXPECT_EQ(G(w.BriefLabel().text()), "未起卦");
  EXPECT_TRUE(w.Memo().toPlainText().isEmpty());
  for (int k = 0; k < 6; ++k) {
    EXPECT_TRUE(w.TossButton(k).isEnabled());
    EXPECT_TRUE(w.CoinPlace(k).pixmap().isNull());
  }
  // None of the steps above may have raised an error box.
  EXPECT_TRUE(errors_.empty());
}

TEST_F(DivinationWindows, HexagramDatabaseErrorGoesToTheErrorBox) {
  // Without the table, viewing raises exactly one error box and leaves the label unchanged.
  dir_.Exec("Tgcode.dll", "drop table [64gua];");
  ui::HexagramWindow w;
  w.ViewButton().click();
  EXPECT_EQ(errors_.size(), 1u);
  EXPECT_EQ(G(w.BriefLabel().text()), "未起卦");
}

// The page size of a PDF file in points, from its first /MediaBox.
QSizeF MediaBox(const QByteArray& pdf) {
  // Latin-1 decoding maps each byte to one character, so the binary parts of the PDF cannot break
  // the match. With no match an empty size is returned, which then fails the nearness checks.
  const QRegularExpression box(QStringLiteral("/MediaBox \\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
  const QRegularExpressionMatch m = box.match(QString::fromLatin1(pdf));
  return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

std::string PdfText(const std::string& pdf) {
  // Writes UTF-8 text to standard output, where it is read through the pipe. If popen fails the
  // result is empty.
  const std::string command = "pdftotext -enc UTF-8 '" + pdf + "' - 2>/dev/null";
  FILE* p = popen(command.c_str(), "r");
  if (!p) return std::string();
  std::string out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

TEST_F(DivinationWindows, HexagramPrintsTheMemoOnA4) {
  FixDraws([](int) { return 0; });
  ui::HexagramWindow w;
  w.ViewButton().click();
  ASSERT_EQ(G(w.BriefLabel().text()), "第一卦 乾为天");

  // No printer on the machine: a notice, nothing printed.
  w.SetPrinterSource([] { return std::unique_ptr<QPrinter>(); });
  // A source that yields no printer produces one notice naming the printer, and nothing is
  // printed.
  w.PrintButton().click();
  ASSERT_EQ(notices_.notices.size(), 1u);
  EXPECT_NE(notices_.notices[0].find("打印机"), std::string::npos);

  const std::string pdf = dir_.Path() + "memo.pdf";
  w.SetPrinterSource([pdf] {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(pdf));
    return printer;
  });
  w.PrintButton().click();
  // The count stays at one, so the real print raised no new notice.
  EXPECT_EQ(notices_.notices.size(), 1u);
  QFile file(QString::fromStdString(pdf));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // A4 in points: 210 mm / 25.4 × 72 ≈ 595.3 and 297 mm / 25.4 × 72 ≈ 841.9, with one point of
  // tolerance.
  const QSizeF page = MediaBox(file.readAll());
  EXPECT_NEAR(page.width(), 595.3, 1.0);   // 210 mm
  EXPECT_NEAR(page.height(), 841.9, 1.0);  // 297 mm

  // Only the text check is skipped. The page size above has already been checked.
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find(gbk::ToUtf8("象曰：天行健，君子以自强不息。")), std::string::npos) << text;
}

TEST_F(DivinationWindows, HexagramSavesOnlyAReading) {
  FixDraws([](int) { return 1; });
  ui::HexagramWindow w;
  int asked = 0;
  QString name;
  // The stub counts how often it is asked. An empty name stands for a cancelled dialog.
  w.SetSaveDialog([&] {
    ++asked;
    return name;
  });
  w.SaveButton().click();  // an empty memo opens no dialog
  EXPECT_EQ(asked, 0);

  w.ViewButton().click();
  ASSERT_EQ(G(w.BriefLabel().text()), "第二卦 坤为地");
  w.SaveButton().click();  // cancelled: nothing written
  EXPECT_EQ(asked, 1);
  // The name has no extension, so the reading is written as 金钱卦.txt, with a CRLF line end.
  name = QString::fromStdString(dir_.Path()) + Q("金钱卦");
  w.SaveButton().click();
  EXPECT_EQ(ReadFile(dir_.Path() + gbk::ToUtf8("金钱卦.txt")), std::string("坤卦\r\n"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), std::filesystem::directory_iterator()),
            3);  // the two databases and the reading
}

// The user's own file of the final name (".txt" added) is replaced only
// after a question; a name ending in ".txt" gets no second one.
TEST_F(DivinationWindows, HexagramAsksBeforeReplacingAFile) {
  FixDraws([](int) { return 1; });
  ui::HexagramWindow w;
  w.ViewButton().click();
  const std::string mine = dir_.Path() + gbk::ToUtf8("我的.txt");
  std::ofstream(mine, std::ios::binary) << "my own notes";
  std::vector<QString> asked;
  bool replace = false;
  // Records which file the question concerns and answers with the current value of replace.
  const ui::ScopedReplaceQuestion question([&](const QString& file) {
    asked.push_back(file);
    return replace;
  });
  // Both choices resolve to the same existing 我的.txt. The first gets ".txt" added and the second
  // is not given a second one, so each asks once about that file.
  for (const char* chosen : {"我的", "我的.txt"}) {
    asked.clear();
    // chosen is captured by value, so the "我的.txt" dialog from the last pass is still installed
    // for the click after the loop.
    w.SetSaveDialog([&, chosen] { return QString::fromStdString(dir_.Path()) + Q(chosen); });  // kept after the loop
    w.SaveButton().click();
    ASSERT_EQ(asked.size(), 1u) << chosen;
    EXPECT_EQ(asked[0], QString::fromStdString(mine));
    EXPECT_EQ(ReadFile(mine), "my own notes") << chosen;  // "no": unchanged
  }
  replace = true;
  w.SaveButton().click();
  EXPECT_EQ(ReadFile(mine), std::string("坤卦\r\n"));
  EXPECT_FALSE(std::filesystem::exists(mine + ".txt"));

  // A failed write says so.
  w.SetSaveDialog([&] { return QString::fromStdString(dir_.Path()) + QStringLiteral("no-such-folder/x"); });
  w.SaveButton().click();
  ASSERT_EQ(notices_.notices.size(), 1u);
  EXPECT_NE(notices_.notices[0].find("文件夹不存在"), std::string::npos) << notices_.notices[0];
}

TEST_F(DivinationWindows, ThreeCharacterBoxesTakeOneDoubleByteCharacter) {
  ui::CezhiWindow w;
  w.show();
  EXPECT_EQ(G(w.windowTitle()), "测字算命");
  bool note = false;
  // The note may be the tail of a longer label, hence ends_with over every label.
  for (QLabel* l : w.findChildren<QLabel*>())
    note = note || G(l->text()).ends_with("注意：输入简体中文还是繁体中文，笔画数均按繁体笔画数计算。");
  EXPECT_TRUE(note);

  w.Box(0).setFocus();
  // Letters, digits and the space are dropped, and the box keeps a single double-byte character,
  // so only 天 stays.
  Type(&w.Box(0), Q("a1 天雨"));
  EXPECT_EQ(G(w.Box(0).text()), "天");
  // insert bypasses key events, so this checks that the filter also covers text arriving without
  // typing.
  w.Box(1).insert(QStringLiteral("ab"));  // pasted ASCII is refused as well
  EXPECT_EQ(w.Box(1).text(), QString());
  // Return moves the focus on to the next box.
  QTest::keyClick(&w.Box(0), Qt::Key_Return);
  EXPECT_EQ(w.focusWidget(), &w.Box(1));
  Type(&w.Box(1), Q("雨"));
  Type(&w.Box(2), Q("人"));
  EXPECT_EQ(w.Text(), "天雨人");
  w.ClearButton().click();
  EXPECT_EQ(w.Text(), "");
}

TEST_F(DivinationWindows, ZhugeCommandWritesTheReportPane) {
  ui::MainWindow main;
  const app::Command zhuge{app::Action::ZhugeDivination, "", 0};
  // Queued before RunCommand, which opens the dialog modally and blocks until RunButton ends it.
  OnModal<ui::CezhiWindow>([](ui::CezhiWindow& d) {
    d.Box(0).setText(Q("天"));
    d.Box(1).setText(Q("雨"));
    d.Box(2).setText(Q("人"));
    d.RunButton().click();
  });
  main.RunCommand(zhuge);
  EXPECT_TRUE(main.Report().IsShown());
  std::vector<std::string> lines;
  for (int i = 0; i < main.Report().LineCount(); ++i) lines.push_back(main.Report().Line(i));
  // The pane holds the same lines the command-line zhuge prints, split at its newlines.
  EXPECT_EQ(lines, (std::vector<std::string>{"你测算的三个字是:天雨人 解析如下...", "", "    第九十八签", "",
                                              "    签文"}));

  // Cancelled: the report on screen stays as it was.
  const std::vector<std::string> before = lines;
  const auto paneLines = [&main] {
    std::vector<std::string> now;
    for (int i = 0; i < main.Report().LineCount(); ++i) now.push_back(main.Report().Line(i));
    return now;
  };
  // Closing with one box filled must leave the pane alone and raise no notice.
  OnModal<ui::CezhiWindow>([](ui::CezhiWindow& d) {
    d.Box(0).setText(Q("天"));
    d.CloseButton().click();
  });
  main.RunCommand(zhuge);
  EXPECT_EQ(paneLines(), before);
  EXPECT_TRUE(notices_.notices.empty());

  // Fewer than three characters: the request for three, no reading.
  for (int filled : {0, 1, 2}) {
    OnModal<ui::CezhiWindow>([filled](ui::CezhiWindow& d) {
      const char* const chars[] = {"天", "雨", "人"};
      // For two characters the second goes into box 2, leaving the middle box empty. For example,
      // with filled 2: k 0 fills box 0 and k 1 fills box 1 + 1 = 2.
      for (int k = 0; k < filled; ++k) d.Box(k + (k == 1 && filled == 2 ? 1 : 0)).setText(Q(chars[k]));
      d.RunButton().click();
    });
    main.RunCommand(zhuge);
    EXPECT_EQ(paneLines(), before) << filled;
    ASSERT_EQ(notices_.notices.size(), 1u) << filled;
    EXPECT_EQ(notices_.notices[0], "请输入三个汉字!");
    // Cleared so that each pass must raise its own single notice.
    notices_.notices.clear();
  }
  EXPECT_TRUE(errors_.empty());
}

TEST_F(DivinationWindows, FingerprintBoxTakesLowerCaseOAndX) {
  ui::FingerprintWindow w;
  EXPECT_EQ(G(w.windowTitle()), "指纹算命");
  // Only lower-case o and x survive: O, 0, X, the space and 中 are dropped, leaving o x x o o.
  Type(&w.CodeBox(), Q("O0oX xxo中o"));
  EXPECT_EQ(w.CodeBox().text(), QStringLiteral("oxxoo"));  // five at most
  w.CodeBox().selectAll();
  // Inserting capitals over the selection is refused and the selected text stays.
  w.CodeBox().insert(QStringLiteral("OX"));  // pasted capitals are refused too
  EXPECT_EQ(w.CodeBox().text(), QStringLiteral("oxxoo"));
  // The fixture has no row for oxxoo, so the label shows only its prefix.
  w.RunButton().click();
  EXPECT_EQ(G(w.ResultLabel().text()), "测算结果:");
  w.ClearButton().click();
  EXPECT_TRUE(w.CodeBox().text().isEmpty());
  Type(&w.CodeBox(), QStringLiteral("ooxxo"));
  w.RunButton().click();
  EXPECT_EQ(G(w.ResultLabel().text()), "测算结果:斗多箕少");
}

TEST_F(DivinationWindows, OmenMenuOpensIndependentWindows) {
  ui::MainWindow main;
  app::Command eyes;
  // Every omen menu entry must match the library's menu item and caption for its page. The
  // eye-twitch entry is kept for the run below.
  for (const app::MenuItemRef& item : app::AllMenuItems()) {
    if (item.entry->command.action != app::Action::Omen) continue;
    const int page = item.entry->command.page;
    EXPECT_EQ(item.entry->caption, divination::OmenMenuItem(page));
    EXPECT_EQ(item.entry->command.arg, divination::OmenCaption(page));
    if (item.entry->caption == "眼跳测占卜") eyes = item.entry->command;
  }
  ASSERT_EQ(eyes.page, 4);
  // Two runs of the same command must give two separate windows.
  main.RunCommand(eyes);
  main.RunCommand(eyes);
  std::vector<ui::OmenWindow*> windows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* omen = dynamic_cast<ui::OmenWindow*>(w); omen && omen->isVisible()) windows.push_back(omen);
  ASSERT_EQ(windows.size(), 2u);
  for (ui::OmenWindow* w : windows) {
    EXPECT_EQ(G(w->windowTitle()), "眼跳测吉凶");
    EXPECT_EQ(w->VisiblePage(), 4);
    EXPECT_TRUE(w->PageMemo(4).isVisible());
    EXPECT_FALSE(w->PageMemo(3).isVisible());
    EXPECT_EQ(G(w->Legend().text()),
              "说明：\n   子时为23点-1点 丑时为1点-3点 寅时为3点-5点 卯时为5点-7点\n"
              "   辰时为7点-9点 巳时为9点-11点 午时11点-13点 未时13点-15点\n"
              "   申时15点-17点 酉时17点-19点 戌时19点-21点 亥时为21点-23点");
  }
  windows[0]->close();  // closing one releases it and leaves the other
  // Runs the pending deleteLater so the first window is really gone before the second is checked.
  // windows[0] is not used after this.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(windows[1]->isVisible());
  // Closed so that no visible omen window reaches later tests.
  windows[1]->close();
}

TEST_F(DivinationWindows, EachOpeningReplacesTheModalDialog) {
  ui::MainWindow main;
  const app::Command boyGirl{app::Action::BoyOrGirl, "", 0};
  for (int run = 0; run < 2; ++run) {
    // The edit marks this opening's chart, so the count below shows which instance survived.
    OnModal<ui::BoyGirlWindow>([](ui::BoyGirlWindow& d) {
      d.Chart().appendPlainText(QStringLiteral("edit"));
      d.close();
    });
    main.RunCommand(boyGirl);
  }
  const QList<ui::BoyGirlWindow*> left = main.findChildren<ui::BoyGirlWindow*>();
  ASSERT_EQ(left.size(), 1);  // the first was destroyed by the second opening
  EXPECT_FALSE(left[0]->isVisible());
  EXPECT_EQ(G(left[0]->windowTitle()), "生男生女");
  const QStringList chart = left[0]->Chart().toPlainText().split(QLatin1Char('\n'));
  EXPECT_EQ(chart.size(), 30);  // heading, 28 ages and the edit of this opening only
  EXPECT_EQ(G(chart[4]), "  21    男    女    女    女    女    女    女    女    女    女    女    女");

  // The same for the coin-hexagram and fingerprint dialogs.
  for (int run = 0; run < 2; ++run) {
    OnModal<ui::HexagramWindow>([](ui::HexagramWindow& d) { d.CloseButton().click(); });
    main.RunCommand(app::Command{app::Action::CoinHexagram, "", 0});
    OnModal<ui::FingerprintWindow>([](ui::FingerprintWindow& d) { d.CloseButton().click(); });
    main.RunCommand(app::Command{app::Action::Fingerprint, "", 0});
  }
  // Closing and reopening these dialogs also leaves one instance each.
  EXPECT_EQ(main.findChildren<ui::HexagramWindow*>().size(), 1);
  EXPECT_EQ(main.findChildren<ui::FingerprintWindow*>().size(), 1);
  EXPECT_TRUE(errors_.empty());
}

}  // namespace

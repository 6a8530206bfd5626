// The main window under the offscreen platform: its controls, menus and
// tabs as built from the command map, the report pane, the steps run when it
// is first shown, the error box and the exit commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QtMath>
#include <QTreeView>

#include <cstdlib>
#include <functional>

#include <stdexcept>

#include "birth/birth_input.h"
#include "app/core/command_map.h"
#include "app/core/main_form.h"
#include "app/core/picture_topics.h"
#include "app/ui/application.h"
#include "app/ui/artwork.h"
#include "app/ui/file_dialogs.h"
#include "app/ui/fonts.h"
#include "app/ui/main_window.h"
#include "app/ui/note_window.h"
#include "app/ui/report_memo.h"
#include "platform/errors.h"
#include "platform/gbk_qt.h"
#include "platform/locale.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"
#include "textdb/notice.h"
#include "tests/textdb_fixture.h"
#include "tests/window_test.h"

namespace {

using window_test::G;
using window_test::Q;
using window_test::Type;

// Fixture shared by every case: each test gets a freshly built, shown main window. Error boxes are
// captured as text in errors instead of appearing as modal boxes, so a case can check what would
// have been reported without a blocking dialog.
class MainWindowTest : public ::testing::Test {
 protected:
  // The application object is started once for the whole suite, before any window is built,
  // because widgets cannot exist without it.
  static void SetUpTestSuite() { window_test::StartApplication(); }
  void SetUp() override {
    window = std::make_unique<ui::MainWindow>();
    // Showing the window runs its first-show steps, such as focusing the surname box and setting
    // the date format, so every test starts after them.
    window->show();
    // While this hook is set, each error text the window would show is appended to errors. Cases
    // that need the real box reset the hook to nullptr themselves.
    ui::SetErrorBoxHook([this](const std::string& text) { errors.push_back(text); });
  }
  void TearDown() override {
    // The hook captures this, so it is cleared first. The window is destroyed after that, so
    // nothing it raises while closing can reach a fixture being torn down.
    ui::SetErrorBoxHook(nullptr);
    window.reset();
  }

  // Finds a descendant of the window by object name and type. A miss is recorded as a non-fatal
  // failure naming the object, and null is returned. Callers that go on to use the pointer assert
  // on it first where a crash would otherwise follow.
  template <class T>
  T* Child(const char* name) {
    T* w = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  std::unique_ptr<ui::MainWindow> window;
  // Error texts captured by the hook, in the order they were raised. Cases expect it to be empty
  // when no command should fail.
  std::vector<std::string> errors;
};

// The cases whose sizes, text widths and pictures depend on the screen's
// scale: tests/app.cmake runs them again at 150 % and 200 %.
class MainWindowGeometry : public MainWindowTest {};

// The fixed bands share the 600-pixel height: 40 for the menu bar, 81 for the input panel, 20 for
// the status bar and 30 for the bottom strip. Equal minimum and maximum sizes make the window
// fixed, and only the minimize button is offered.
TEST_F(MainWindowGeometry, GeometryCaptionAndBands) {
  EXPECT_EQ(G(window->windowTitle()), app::kApplicationTitle);
  EXPECT_EQ(window->frameGeometry().size(), QSize(810, 600));  // no frame offscreen
  EXPECT_EQ(window->minimumSize(), window->maximumSize());      // not resizable
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(window->menuBar()->height(), 40);
  EXPECT_EQ(Child<QWidget>("InputPanel")->height(), 81);
  EXPECT_EQ(window->statusBar()->height(), 20);
  EXPECT_EQ(Child<QTabWidget>("CommandTabs")->width(), 193);
  EXPECT_EQ(Child<QWidget>("BottomStrip")->height(), 30);
  auto* line = Child<QLabel>("PublisherLine");
  EXPECT_EQ(G(line->text()), app::kPublisherLine);
}

// Each of the three fonts must resolve to an installed Song face under one of the family names
// listed. Each must also come to 12 pixels, which for SongFont(9) is 9 points at 96 dots per inch.
TEST_F(MainWindowTest, SongFaceIsFoundForTheReportAndTheWindow) {
  for (const QFont& f : {ui::SongFont(9), window->font(), window->Report().font()}) {
    const QString family = QFontInfo(f).family();
    EXPECT_TRUE(family == Q("宋体") || family.contains(QStringLiteral("SimSun")) ||
                family.contains(QStringLiteral("UMing")) || family.contains(QStringLiteral("Serif CJK")))
        << family.toStdString();
    EXPECT_EQ(QFontInfo(f).pixelSize(), 12);
  }
}

TEST_F(MainWindowGeometry, ReportColumnsAlignBlanksWithDoubleByteCharacters) {
  // Report columns are padded with ASCII blanks counted in bytes: one
  // double-byte character must be exactly as wide as two ASCII characters.
  for (int points : {16, 15, 14, 12, 11, 9}) {
    const QFontMetrics m(ui::SongFont(points));
    // The width of one blank is the unit. Every ASCII character checked must equal it, and each
    // double-byte character must equal two of it. If a blank were 6 pixels, 甲 must be 12, so a
    // column padded to ten bytes lines up whether it holds five such characters or ten letters.
    const int half = m.horizontalAdvance(QLatin1Char(' '));
    EXPECT_GT(half, 0);
    for (char c : std::string("iW0-:|"))
      EXPECT_EQ(m.horizontalAdvance(QLatin1Char(c)), half) << points << " " << c;
    EXPECT_EQ(m.horizontalAdvance(Q("甲")), 2 * half) << points;
    EXPECT_EQ(m.horizontalAdvance(Q("【")), 2 * half) << points;
  }
}

TEST_F(MainWindowGeometry, TextPanesGiveTheirRowsRoom) {
  // Lines, wrapped ones too, stand a row apart that is taller than the
  // characters; the blanks still line the columns up.
  ui::NoteWindow note;
  note.show();
  window->Report().ShowPane();
  struct Case {
    const char* name;
    QPlainTextEdit* pane;
  } panes[] = {{"report", &window->Report()}, {"note", &note.Pane()}};
  for (const Case& c : panes) {
    // There are three blocks: two lines of mixed characters and blanks, then 120 double-byte
    // characters. The last block is long enough to wrap in either pane, so it has more than one
    // layout line.
    c.pane->setPlainText(Q("甲子  乙丑\nab    cd\n") + QString(120, Q("甲").front()));
    const QFontMetrics m(c.pane->font());
    // Every line-to-line step must equal TextRowHeight exactly. That includes the step down to a
    // wrapped second line, and the row must be taller than the font's own height.
    const int row = ui::TextRowHeight(m);
    EXPECT_GT(row, m.height()) << c.name;
    // Returns the caret rectangle at a character offset within a block, so both panes are measured
    // the same way.
    auto at = [&](int block, int position) {
      QTextCursor cursor(c.pane->document()->findBlockByNumber(block));
      cursor.setPosition(cursor.position() + position);
      return c.pane->cursorRect(cursor);
    };
    EXPECT_EQ(at(1, 0).top() - at(0, 0).top(), row) << c.name;
    EXPECT_EQ(at(2, 0).top() - at(1, 0).top(), row) << c.name;
    const QTextLayout* wrapped = c.pane->document()->findBlockByNumber(2).layout();
    ASSERT_GT(wrapped->lineCount(), 1) << c.name;
    // One character past the start of the second layout line of block 2 lies on the wrapped row.
    // Its top must therefore be exactly one row below the block's first row.
    EXPECT_EQ(at(2, wrapped->lineAt(1).textStart() + 1).top() - at(2, 0).top(), row) << c.name;
    // In block 0, 甲子 takes four half-widths and two blanks bring 乙 to six. In block 1, "ab" plus
    // four blanks also reach six, so both carets share a left edge.
    EXPECT_EQ(at(0, 4).left(), at(1, 6).left()) << c.name;  // 乙 over c
  }
}

TEST_F(MainWindowGeometry, DropDownListsGiveTheirRowsRoom) {
  QComboBox fixedItems;  // a list that takes no typing draws its rows as a menu does
  fixedItems.addItems({Q("男"), Q("女")});
  fixedItems.show();
  // The window's own lists are all found by type, so a list added to the panel later is checked
  // too.
  QList<QComboBox*> lists = window->findChildren<QComboBox*>();
  lists.append(&fixedItems);
  for (QComboBox* list : lists) {
    // The popup must be open for the view to lay out its rows. The first row must be at least
    // ListRowHeight for the view font and more than 4 pixels taller than the font.
    list->showPopup();
    const QFontMetrics m(list->view()->font());
    const int height = list->view()->visualRect(list->model()->index(0, 0)).height();
    EXPECT_GE(height, ui::ListRowHeight(m)) << list->objectName().toStdString();
    EXPECT_GT(height, m.height() + 4) << list->objectName().toStdString();
    list->hidePopup();
  }
}

// The mean difference of two pictures of one size, per colour channel.
double MeanDifference(const QImage& a, const QImage& b) {
  // Both pictures are converted to 32-bit ARGB so pixel() returns comparable values whatever their
  // stored formats. b is read at a's coordinates, so callers pass two pictures of one size, as the
  // pixel-ratio test does after scaling back.
  const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
             std::abs(qAlpha(p) - qAlpha(q));
    }
  // The sum covers four channels per pixel, each differing by 0 to 255. Dividing by four times the
  // pixel count gives a mean in that range, and the test allows less than 8.
  return sum / (4.0 * x.width() * x.height());
}

TEST_F(MainWindowGeometry, PicturesAreDrawnAtThePixelRatioAskedFor) {
  // At 150 % and 200 % a picture has that many more pixels each way and is
  // the same picture: scaled back down it matches the one drawn at 100 %.
  struct Case {
    const char* name;
    QSize size;
    // draw takes the logical size and the ratio. The seal and coin entries take one side only, so
    // they pass the width of a square size.
    std::function<QPixmap(QSize, qreal)> draw;
  } cases[] = {
      {"banner", {810, 81}, ui::BannerPicture},
      {"report background", {617, 419}, ui::ReportBackground},
      {"menu bar", {810, 40}, ui::MenuBarBackground},
      {"seal", {32, 32}, [](QSize s, qreal r) { return ui::ButtonPicture(Q("八"), 0, s.width(), r); }},
      {"coin", {56, 56}, [](QSize s, qreal r) { return ui::CoinPicture(true, s.width(), r); }},
  };
  for (const Case& c : cases) {
    // Drawn at ratio 1, the picture must have exactly its logical size. It is the reference for
    // the scaled comparisons.
    const QImage plain = c.draw(c.size, 1.0).toImage();
    ASSERT_EQ(plain.size(), c.size) << c.name;
    for (qreal ratio : {1.5, 2.0}) {
      const QPixmap sharp = c.draw(c.size, ratio);
      EXPECT_EQ(sharp.devicePixelRatio(), ratio) << c.name;
      // Pixel counts round up. The 810 by 81 banner at 1.5 gives 1215 by 122, since 81 × 1.5 is
      // 121.5.
      EXPECT_EQ(sharp.size(), QSize(qCeil(c.size.width() * ratio), qCeil(c.size.height() * ratio))) << c.name;
      // Smooth scaling back to the logical size averages the extra pixels, so small antialiasing
      // differences stay under the threshold.
      const QImage back = sharp.toImage().scaled(c.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      EXPECT_LT(MeanDifference(plain, back), 8.0) << c.name << " at " << ratio;
    }
  }
  // The tab buttons' seals are drawn for the ratio they are shown at, not
  // enlarged from a small picture.
  auto* button = Child<QTabWidget>("CommandTabs")->widget(0)->findChildren<QToolButton*>().value(0);
  ASSERT_NE(button, nullptr);
  for (qreal ratio : {1.0, 1.5, 2.0}) {
    // The first button of the first tab is asked for its icon at each ratio. It must equal, pixel
    // for pixel, the seal drawn with the arguments of the seal case above, so exact equality is
    // required here rather than a mean difference.
    const QPixmap shown = button->icon().pixmap(QSize(32, 32), ratio);
    EXPECT_EQ(shown.toImage(), ui::ButtonPicture(Q("八"), 0, 32, ratio).toImage()) << ratio;
  }
}

TEST_F(MainWindowTest, FileDialogWritesSizesDatesAndTypesInChinese) {
  // Every expected text below, from the size units to the column header, depends on the process
  // locale being Chinese.
  EXPECT_EQ(QLocale().name(), QStringLiteral("zh_CN"));
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
  // Writes a file of the given size into the temporary folder and gives it a fixed modification
  // time, so the date column has a known text. An ASSERT inside the lambda leaves only the lambda,
  // not the test.
  auto write = [&](const char* name, qint64 bytes) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'x'));
    f.flush();
    f.setFileTime(QDateTime(QDate(2008, 2, 9), QTime(3, 5)), QFileDevice::FileModificationTime);
  };
  // The three sizes cover each unit. 805 bytes stays in bytes. 78000 / 1024 gives 76.17 KB. 3 ×
  // 1048576 + 524288 = 3670016 bytes, which is 3.50 MB.
  write("small.txt", 805);
  write("large.txt", 78000);
  write("huge.txt", 3 * 1024 * 1024 + 1024 * 1024 / 2);

  QFileDialog dialog(nullptr, QString(), dir.path());
  ui::PrepareFileDialog(dialog);
  // PrepareFileDialog must switch to the toolkit's own dialog, whose proxy model and tree view the
  // checks below read.
  EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
  QAbstractItemModel* list = dialog.proxyModel();
  ASSERT_NE(list, nullptr);
  // The dialog's proxy sits over a file system model. Rows are looked up through the proxy so they
  // match what the view shows.
  auto* files = qobject_cast<QFileSystemModel*>(static_cast<QAbstractProxyModel*>(list)->sourceModel());
  ASSERT_NE(files, nullptr);
  const QModelIndex root = static_cast<QAbstractProxyModel*>(list)->mapFromSource(files->index(dir.path()));
  // The file system model fills in the background. The test waits up to five seconds for the
  // folder and three files to appear before reading any cell.
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->rowCount(root) == 4; }, 5000));
  dialog.show();

  EXPECT_EQ(G(list->headerData(1, Qt::Horizontal).toString()), "大小");
  struct Row {
    const char* name;
    const char* size;
    const char* type;  // nullptr: whatever the system's file types say
    const char* modified;
  } rows[] = {
      {"sub", "", "文件夹", nullptr},
      {"small.txt", "805 字节", nullptr, "2008/2/9 03:05"},
      {"large.txt", "76.17 KB", nullptr, "2008/2/9 03:05"},
      {"huge.txt", "3.50 MB", nullptr, "2008/2/9 03:05"},
  };
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(view, nullptr);
  const QFontMetrics m(view->font());
  for (const Row& r : rows) {
    QModelIndex name;
    for (int i = 0; i < list->rowCount(root); ++i)
      if (list->index(i, 0, root).data().toString() == QString::fromLatin1(r.name)) name = list->index(i, 0, root);
    ASSERT_TRUE(name.isValid()) << r.name;
    auto cell = [&](int column) { return list->index(name.row(), column, root).data().toString(); };
    EXPECT_EQ(G(cell(1)), r.size) << r.name;
    if (r.type) {
      EXPECT_EQ(G(cell(2)), r.type) << r.name;
    }
    if (r.modified) {
      EXPECT_EQ(G(cell(3)), r.modified) << r.name;
    }
    // Nothing is cut short.
    for (int column = 1; column <= 3; ++column)
      EXPECT_LT(m.horizontalAdvance(cell(column)), view->header()->sectionSize(column)) << r.name << column;
  }
}

TEST_F(MainWindowTest, InputControlsWithTheirItemsAndInitialTexts) {
  struct Case {
    const char* name;
    const app::ListSetup& setup;
  } lists[] = {
      {"Sex", app::SexList()},       {"Xuxing", app::BloodTypeList()}, {"ComDate", app::CalendarList()},
      {"SYear", app::YearList()},    {"SMonth", app::MonthList()},     {"Sday", app::DayList()},
      {"Shour", app::HourList()},    {"Fengzhong", app::MinuteList()}, {"CBFont", app::FontSizeList()},
  };
  // Each list is checked against its setup in the command map: it must accept typing, hold the
  // setup's items in order, show the initial text and use its drop-down row count. SelectedItem
  // reports the initial index, or 0 where the setup gives -1.
  for (const Case& c : lists) {
    auto* list = Child<QComboBox>(c.name);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isEditable()) << c.name;
    ASSERT_EQ(list->count(), static_cast<int>(c.setup.items.size())) << c.name;
    for (int i = 0; i < list->count(); ++i) EXPECT_EQ(G(list->itemText(i)), c.setup.items[static_cast<std::size_t>(i)]);
    EXPECT_EQ(G(list->currentText()), c.setup.initialText) << c.name;
    EXPECT_EQ(ui::MainWindow::SelectedItem(list), c.setup.initialIndex == -1 ? 0 : c.setup.initialIndex) << c.name;
    EXPECT_EQ(list->maxVisibleItems(), c.setup.dropDownRows) << c.name;
  }
  // The minute list starts with its text and no item selected.
  EXPECT_EQ(Child<QComboBox>("Fengzhong")->currentIndex(), -1);

  auto* nameA = Child<QLineEdit>("NameA");
  auto* nameB = Child<QLineEdit>("NameB");
  EXPECT_TRUE(nameA->text().isEmpty());
  EXPECT_TRUE(nameB->text().isEmpty());

  std::vector<std::string> buttons;
  // The panel's push buttons are gathered in child order, so the expected vector fixes both their
  // captions and their order.
  for (auto* b : Child<QWidget>("InputPanel")->findChildren<QPushButton*>()) buttons.push_back(G(b->text()));
  EXPECT_EQ(buttons, (std::vector<std::string>{"八字算命", "姓名算命", "星座算命", "诸葛算命", "金钱卦", "黄道吉日"}));
}

TEST_F(MainWindowTest, NameBoxesHoldFourGbkBytes) {
  auto* nameA = Child<QLineEdit>("NameA");
  struct Case {
    const char* typed;
    const char* kept;
  } cases[] = {{"张三李", "张三"}, {"abcde", "abcd"}, {"欧a1", "欧a1"}, {"a欧阳", "a欧"}};
  // The box keeps text up to four GBK bytes, counting a double-byte character as two and an ASCII
  // character as one. A character that would pass the limit is dropped whole. "张三李" is six bytes
  // and keeps four. "欧a1" is exactly four. "a欧阳" would be five, so 阳 goes and three bytes remain.
  for (const Case& c : cases) {
    // Each case starts from an empty box, since the limit counts what is already there.
    nameA->clear();
    Type(nameA, Q(c.typed));
    EXPECT_EQ(G(nameA->text()), c.kept) << c.typed;
  }
  // A character that GBK cannot hold is refused.
  nameA->clear();
  Type(nameA, QString::fromUtf8("\xED\x95\x9C"));  // a Hangul syllable
  EXPECT_TRUE(nameA->text().isEmpty());
}

TEST_F(MainWindowTest, PanelInputReadsTrimmedTextsAndTheCalendarKind) {
  auto* nameA = Child<QLineEdit>("NameA");
  Type(nameA, Q(" 张"));
  Type(Child<QLineEdit>("NameB"), Q("三"));
  // PanelInput reads every control at once. Names are trimmed, so " 张" becomes "张", and the
  // untouched lists give their initial texts.
  birth::BirthInputPanel in = window->PanelInput();
  EXPECT_EQ(in.nameA, "张");
  EXPECT_EQ(in.nameB, "三");
  EXPECT_EQ(in.xuxing, "A型");
  EXPECT_EQ(in.sYear, "1990");
  EXPECT_EQ(in.sHour, "子 0");
  EXPECT_EQ(in.fengzhong, "0");
  // The calendar kind comes from the calendar list. The initial entry gives solar, and the second
  // item does not.
  EXPECT_TRUE(in.solarCalendar);
  EXPECT_EQ(window->SexText(), "男");

  auto* comDate = Child<QComboBox>("ComDate");
  comDate->setCurrentIndex(1);
  EXPECT_FALSE(window->PanelInput().solarCalendar);
  comDate->setEditText(QStringLiteral("x"));  // typed text: no item selected
  EXPECT_FALSE(window->PanelInput().solarCalendar);
  // Typing the solar item's text gives solar again.
  comDate->setEditText(Q("公历日期"));
  EXPECT_TRUE(window->PanelInput().solarCalendar);
}

// The QMenu tree against the command map, entry by entry.
void CompareMenu(const QList<QAction*>& actions, const std::vector<app::MenuEntry>& entries) {
  // Counts must match at each level before any entry is compared. An ASSERT here ends only this
  // call, and the recursion compares each submenu's actions with the entry's children.
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    QAction* a = actions[static_cast<qsizetype>(i)];
    const app::MenuEntry& e = entries[i];
    if (e.kind == app::MenuEntry::Kind::Separator) {
      EXPECT_TRUE(a->isSeparator());
      continue;
    }
    EXPECT_EQ(G(a->text()), e.caption);
    // An action must carry a menu exactly when the entry is a submenu; a plain command entry must
    // have none.
    EXPECT_EQ(a->menu() != nullptr, e.kind == app::MenuEntry::Kind::Submenu) << e.caption;
    if (a->menu()) CompareMenu(a->menu()->actions(), e.children);
  }
}

TEST_F(MainWindowTest, MenuBarFollowsTheCommandMap) {
  const QList<QAction*> tops = window->menuBar()->actions();
  const auto& menus = app::MainMenus();
  ASSERT_EQ(tops.size(), static_cast<qsizetype>(menus.size()));
  for (std::size_t i = 0; i < menus.size(); ++i) {
    QAction* top = tops[static_cast<qsizetype>(i)];
    EXPECT_EQ(G(top->text()), menus[i].caption);
    // A top menu marked hidden in the map is still built, but its action is invisible. Its items
    // are compared all the same.
    EXPECT_EQ(top->isVisible(), !menus[i].hidden) << menus[i].caption;
    ASSERT_NE(top->menu(), nullptr);
    CompareMenu(top->menu()->actions(), menus[i].items);
  }
}

// Walks the menu bar one caption per level and descends into each found submenu. Returns the
// action for the last caption, or null when a caption is not found at its level. When two actions
// at one level share a caption, the later one is taken.
QAction* FindAction(QMenuBar* bar, const std::vector<std::string>& path) {
  QList<QAction*> actions = bar->actions();
  QAction* found = nullptr;
  for (const std::string& caption : path) {
    found = nullptr;
    for (QAction* a : actions)
      if (G(a->text()) == caption) found = a;
    if (!found) return nullptr;
    if (found->menu()) actions = found->menu()->actions();
  }
  return found;
}

TEST_F(MainWindowTest, ItemsAndButtonsRunTheirCommands) {
  std::vector<app::Command> seen;
  auto record = [&](const app::Command& c) { seen.push_back(c); };
  // Only these four actions are redirected to the recorder, and the others keep the window's
  // handlers. Menu items and both kinds of buttons reach the recorder through the window's
  // dispatcher.
  for (app::Action a : {app::Action::Note, app::Action::CoinHexagram, app::Action::BaziReport,
                        app::Action::ConstellationTopic})
    window->Dispatcher().Set(a, record);

  // Two menu items in different menus lead to the same note command, so the two recorded commands
  // must be equal.
  FindAction(window->menuBar(), {"起名(&Q)", "姓名原理"})->trigger();
  FindAction(window->menuBar(), {"造命(&K)", "八字与姓名", "姓名原理"})->trigger();
  for (auto* b : Child<QWidget>("InputPanel")->findChildren<QPushButton*>())
    if (G(b->text()) == "八字算命") b->click();

  auto* tabs = Child<QTabWidget>("CommandTabs");
  for (auto* b : tabs->widget(1)->findChildren<QToolButton*>())
    if (G(b->text()) == "金钱卦") b->click();
  for (auto* b : tabs->widget(2)->findChildren<QToolButton*>())
    if (G(b->text()) == "星座缺陷") b->click();
  // Buttons without an action do nothing.
  for (auto* b : tabs->widget(3)->findChildren<QToolButton*>())
    if (G(b->text()) == "挂匾吉日") b->click();

  // The button without an action adds nothing, so five records remain, in the order they were
  // triggered. The constellation button passes its caption and index 6 in the command.
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0], (app::Command{app::Action::Note, "a1", 0}));
  EXPECT_EQ(seen[1], seen[0]);
  EXPECT_EQ(seen[2].action, app::Action::BaziReport);
  EXPECT_EQ(seen[3].action, app::Action::CoinHexagram);
  EXPECT_EQ(seen[4], (app::Command{app::Action::ConstellationTopic, "星座缺陷", 6}));
  // None of the redirected commands raised an error.
  EXPECT_TRUE(errors.empty());
}

TEST_F(MainWindowGeometry, CommandTabsFollowTheCommandMap) {
  auto* tabs = Child<QTabWidget>("CommandTabs");
  const auto& pages = app::CommandPages();
  ASSERT_EQ(tabs->count(), 4);
  EXPECT_EQ(tabs->currentIndex(), 0);
  // The four tabs are compared with the first four pages of the map. Buttons in each tab are found
  // in child order and must match the captions in order. Each must have an icon and be at most 88
  // pixels wide.
  for (int p = 0; p < 4; ++p) {
    const auto& page = pages[static_cast<std::size_t>(p)];
    EXPECT_EQ(G(tabs->tabText(p)), page.caption);
    const auto buttons = tabs->widget(p)->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), static_cast<qsizetype>(page.buttons.size()));
    for (std::size_t i = 0; i < page.buttons.size(); ++i) {
      EXPECT_EQ(G(buttons[static_cast<qsizetype>(i)]->text()), page.buttons[i].caption);
      EXPECT_FALSE(buttons[static_cast<qsizetype>(i)]->icon().isNull());
      EXPECT_LE(buttons[static_cast<qsizetype>(i)]->width(), 88);
    }
  }
}

TEST_F(MainWindowTest, ReportPaneHiddenPaleGreenReadOnly) {
  ui::ReportMemo& pane = window->Report();
  // The pane and the two editors named Memo1 and MemoShensha all start hidden.
  EXPECT_EQ(pane.objectName(), QStringLiteral("RzMemo1"));
  EXPECT_FALSE(pane.IsShown());
  EXPECT_FALSE(pane.isVisible());
  EXPECT_FALSE(Child<QPlainTextEdit>("Memo1")->isVisible());
  EXPECT_FALSE(Child<QPlainTextEdit>("MemoShensha")->isVisible());
  EXPECT_TRUE(pane.isReadOnly());
  EXPECT_EQ(pane.contextMenuPolicy(), Qt::NoContextMenu);
  // The base is a pale green. The inactive highlight equals the active one, so a selection keeps
  // its colour when the pane loses focus.
  EXPECT_EQ(pane.palette().color(QPalette::Active, QPalette::Base), QColor(246, 255, 238));
  EXPECT_EQ(pane.palette().color(QPalette::Inactive, QPalette::Highlight),
            pane.palette().color(QPalette::Active, QPalette::Highlight));
  // With no horizontal scroll bar and wrapping at the widget width, long lines wrap instead of
  // scrolling sideways.
  EXPECT_EQ(pane.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(pane.lineWrapMode(), QPlainTextEdit::WidgetWidth);

  // Writing into the hidden pane leaves it hidden; showing it shows it.
  pane.Append("八字");
  EXPECT_FALSE(pane.IsShown());
  pane.ShowPane();
  EXPECT_TRUE(pane.IsShown());
  EXPECT_TRUE(pane.isVisible());
}

TEST_F(MainWindowTest, ReportPaneLines) {
  ui::ReportMemo& pane = window->Report();
  EXPECT_EQ(pane.LineCount(), 0);
  // An appended empty string still counts as one line.
  pane.Append("");
  EXPECT_EQ(pane.LineCount(), 1);
  pane.Clear();
  pane.Append("第一行");
  pane.Append("");
  // A CRLF inside one appended string splits it into two lines. After these three calls the pane
  // holds four lines: 第一行, an empty one, 第三行 and 第四行.
  pane.Append("第三行\r\n第四行");
  ASSERT_EQ(pane.LineCount(), 4);
  EXPECT_EQ(pane.Line(2), "第三行");
  EXPECT_EQ(pane.Line(3), "第四行");
  QApplication::processEvents();  // the appended lines reach the text in one batch
  EXPECT_EQ(pane.toPlainText(), Q("第一行\n\n第三行\n第四行"));

  // Line indexes are zero-based. Inserting at 1 gives 第一行, 插入, empty, 第三行, 第四行. Deleting index 4
  // drops 第四行 and deleting index 0 drops 第一行. That leaves three lines, which the document's block
  // count must also show.
  pane.Insert(1, "插入");
  pane.Delete(4);
  pane.Delete(0);
  EXPECT_EQ(pane.toPlainText(), Q("插入\n\n第三行"));
  EXPECT_EQ(pane.LineCount(), 3);
  EXPECT_EQ(pane.document()->blockCount(), 3);
  pane.Insert(99, "末行");
  EXPECT_EQ(pane.Line(3), "末行");
  EXPECT_EQ(pane.Line(7), "");
  pane.Delete(-1);
  EXPECT_EQ(pane.LineCount(), 4);

  // Bring the report back to its top: text unchanged, caret on line 2.
  for (int i = 0; i < 200; ++i) pane.Append("行");
  pane.ShowPane();
  pane.verticalScrollBar()->setValue(pane.verticalScrollBar()->maximum());
  const QString before = pane.toPlainText();
  // RewindReport moves only the view and the caret. It scrolls to the top and puts the caret at
  // the start of block 1.
  birth::RewindReport(pane);
  EXPECT_EQ(pane.toPlainText(), before);
  EXPECT_EQ(pane.verticalScrollBar()->value(), 0);
  EXPECT_EQ(pane.textCursor().blockNumber(), 1);
  EXPECT_EQ(pane.textCursor().positionInBlock(), 0);
}

TEST_F(MainWindowTest, FontSizeListSetsTheReportFont) {
  auto* cb = Child<QComboBox>("CBFont");
  ui::ReportMemo& pane = window->Report();
  // The pane starts at 9 points. Item 0 of the size list is 16 points, whose pixel size must equal
  // PointsToPixels(16). Item 5 is 9 points again.
  EXPECT_EQ(pane.FontPoints(), 9);
  cb->setCurrentIndex(0);
  EXPECT_EQ(pane.FontPoints(), 16);
  EXPECT_EQ(QFontInfo(pane.font()).pixelSize(), ui::PointsToPixels(16));
  cb->setCurrentIndex(5);
  EXPECT_EQ(pane.FontPoints(), 9);
  cb->setCurrentIndex(2);
  cb->setEditText(QStringLiteral("abc"));  // typed text, no item selected: 9 points
  EXPECT_EQ(pane.FontPoints(), 9);
}

TEST_F(MainWindowTest, NewReadingAndOpenRecord) {
  ui::ReportMemo& pane = window->Report();
  // A surname set on the record before the new reading must survive it, while the names typed in
  // the boxes must not.
  window->Record().Surname = "张";
  Type(Child<QLineEdit>("NameA"), Q("张"));
  Type(Child<QLineEdit>("NameB"), Q("三"));

  // A file opened before the first report stays out of sight.
  const std::string path = testing::TempDir() + "mainwindow_record.txt";
  {
    // The record file is written with CRLF line ends, and the pane splits it into two lines.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fputs("第一行\r\n第二行\r\n", f);
    std::fclose(f);
  }
  // The open-file dialog is replaced by a function returning the path to open. The window treats
  // an empty string as a cancel, as the next step shows.
  window->SetOpenFileDialog([&] { return QString::fromStdString(path); });
  FindAction(window->menuBar(), {"系统(&X)", "打开记录..."})->trigger();
  EXPECT_EQ(pane.LineCount(), 2);
  EXPECT_EQ(pane.Line(1), "第二行");
  EXPECT_FALSE(pane.IsShown());

  window->SetOpenFileDialog([] { return QString(); });  // cancelled: unchanged
  FindAction(window->menuBar(), {"系统(&X)", "打开记录..."})->trigger();
  EXPECT_EQ(pane.LineCount(), 2);

  {
    // A file that cannot be read: the report stays, a notice says why.
    textdb::RecordingNotifier notices;
    // While the scope lives, notices go to the recorder instead of a box. The expected notice
    // names the file without its folder.
    const textdb::ScopedNotifier scope(&notices);
    window->SetOpenFileDialog([&] { return QString::fromStdString(path + ".missing"); });
    FindAction(window->menuBar(), {"系统(&X)", "打开记录..."})->trigger();
    EXPECT_EQ(pane.LineCount(), 2);
    EXPECT_EQ(notices.notices, std::vector<std::string>{"无法读取文件“mainwindow_record.txt.missing”。"});
  }
  std::remove(path.c_str());

  pane.Append("报告");
  pane.ShowPane();
  // Focus is put elsewhere first, so the check below shows that a new reading moves it to the
  // surname box.
  Child<QComboBox>("CBFont")->setFocus();
  FindAction(window->menuBar(), {"系统(&X)", "新建测算"})->trigger();
  // The new reading empties the report but leaves it shown, clears both name boxes and focuses the
  // surname box.
  EXPECT_EQ(pane.LineCount(), 0);
  EXPECT_TRUE(pane.IsShown());
  EXPECT_TRUE(Child<QLineEdit>("NameA")->text().isEmpty());
  EXPECT_TRUE(Child<QLineEdit>("NameB")->text().isEmpty());
  EXPECT_EQ(window->focusWidget(), Child<QLineEdit>("NameA"));
  EXPECT_EQ(window->Record().Surname, "张");  // the record is kept
}

TEST_F(MainWindowTest, PrintLinkFollowsThePaneFont) {
  // The print settings follow the size list at once, with no separate step, and they carry the
  // Song face name.
  EXPECT_EQ(window->PrintLink().fontPoints, 9);
  Child<QComboBox>("CBFont")->setCurrentIndex(0);
  EXPECT_EQ(window->PrintLink().fontPoints, 16);
  EXPECT_EQ(window->PrintLink().fontName, "宋体");
  Child<QComboBox>("CBFont")->setCurrentIndex(5);
  EXPECT_EQ(window->PrintLink().fontPoints, 9);
}

TEST_F(MainWindowTest, PageSetupKeepsWhatTheUserSet) {
  auto pageSetup = [&] { FindAction(window->menuBar(), {"系统(&X)", "打印设置..."})->trigger(); };
  // Paper size and margins are both read in millimetres so they compare directly with the link's
  // fields.
  auto paper = [](const QPrinter& p) { return p.pageLayout().pageSize().size(QPageSize::Millimeter); };
  auto margins = [](const QPrinter& p) { return p.pageLayout().margins(QPageLayout::Millimeter); };

  // The dialog starts from the link: letter paper upright, 12.7 mm margins.
  window->SetPageSetupDialog([&](QPrinter& p) {
    EXPECT_NEAR(paper(p).width(), 215.9, 0.05);
    EXPECT_NEAR(paper(p).height(), 279.4, 0.05);
    EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_NEAR(margins(p).left(), 12.7, 0.05);
    p.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(20, 15, 25, 10),
                                QPageLayout::Millimeter));
    return true;
  });
  pageSetup();
  const app::PrintLink& link = window->PrintLink();
  EXPECT_NEAR(link.paperWidthMm, 210, 0.05);
  EXPECT_NEAR(link.paperHeightMm, 297, 0.05);
  EXPECT_TRUE(link.landscape);
  EXPECT_NEAR(link.marginLeftMm, 20, 0.05);
  EXPECT_NEAR(link.marginTopMm, 15, 0.05);
  EXPECT_NEAR(link.marginRightMm, 25, 0.05);
  EXPECT_NEAR(link.marginBottomMm, 10, 0.05);

  // Shown again it starts from what was set; cancelling keeps it.
  window->SetPageSetupDialog([&](QPrinter& p) {
    EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_NEAR(paper(p).width(), 210, 0.05);
    EXPECT_NEAR(margins(p).right(), 25, 0.05);
    p.setPageOrientation(QPageLayout::Portrait);
    return false;
  });
  pageSetup();
  EXPECT_TRUE(link.landscape);

  // An error is ignored and changes nothing.
  window->SetPageSetupDialog([](QPrinter&) -> bool { throw std::runtime_error("no printer"); });
  pageSetup();
  EXPECT_TRUE(errors.empty());
  EXPECT_NEAR(link.paperWidthMm, 210, 0.05);
}

TEST_F(MainWindowTest, OtherWindowsKeepTheirOwnCaptions) {
  // The application's title is its name, and no display name is set apart:
  // the windowing system would append one to every caption ("提示 - ...").
  EXPECT_EQ(G(QCoreApplication::applicationName()), app::kApplicationTitle);
  // applicationDisplayName falls back to applicationName when no display name has been set.
  // Reading it back after setting a probe name shows that none was set. The real name is restored
  // for later tests.
  QCoreApplication::setApplicationName(QStringLiteral("probe"));
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"));
  QCoreApplication::setApplicationName(Q(app::kApplicationTitle));
}

TEST_F(MainWindowTest, ToolkitDialogsSpeakChinese) {
  const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_zh_CN.qm");
  // The check needs the toolkit's Chinese catalogue, so without it the case is skipped rather than
  // failed.
  if (!QFileInfo::exists(file)) GTEST_SKIP() << "the toolkit's Chinese translation is not installed";
  QMessageBox box(QMessageBox::Information, Q("提示"), Q("文字"), QMessageBox::Ok);
  // The Ok button's text shows the catalogue is loaded for the Chinese locale.
  EXPECT_EQ(G(box.button(QMessageBox::Ok)->text()), "确定");
}

TEST_F(MainWindowTest, FirstShowFixesTheDateFormatAndFocusesTheSurname) {
  // These are the first-show steps run by show() in SetUp. The surname box has focus, both queries
  // point at the main database but are not opened, and the date separator is a hyphen.
  EXPECT_EQ(window->focusWidget(), Child<QLineEdit>("NameA"));
  EXPECT_EQ(window->QueryName().ConnectionString(), textdb::MainDbConnection());
  EXPECT_EQ(window->QueryTeam().ConnectionString(), textdb::MainDbConnection());
  EXPECT_FALSE(window->QueryName().Active());
  EXPECT_EQ(platform::ProcessDateSettings().dateSeparator, '-');
  // Parsing also checks the calendar: a leap day is accepted in a leap year and rejected with
  // DateError in the year before.
  EXPECT_EQ(platform::StrToDate("2008-2-29"), platform::EncodeDate(2008, 2, 29));
  EXPECT_THROW(platform::StrToDate("2007-2-29"), platform::DateError);
}

TEST_F(MainWindowTest, AnErrorLeavingACommandIsShownAndTheProgramGoesOn) {
  int after = 0;
  // The handler writes one line, then fails parsing an impossible date, so the second Append is
  // never reached.
  window->Dispatcher().Set(app::Action::BaziReport, [&](const app::Command&) {
    window->Report().Append("已写");
    platform::StrToDate("2007-2-29");
    window->Report().Append("未写");
  });
  // Abort stops a command without a message, so no error is added.
  window->Dispatcher().Set(app::Action::NameReport, [&](const app::Command&) { textdb::Abort(); });
  window->Dispatcher().Set(app::Action::ConstellationReport, [&](const app::Command&) { ++after; });

  // RunCommand catches the failure, passes its text to the error hook and returns, so the later
  // commands still run.
  window->RunCommand({app::Action::BaziReport, "", 0});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "“2007-2-29”不是有效的日期。");
  EXPECT_EQ(window->Report().LineCount(), 1);  // what was written stays

  window->RunCommand({app::Action::NameReport, "", 0});  // a silent stop shows nothing
  EXPECT_EQ(errors.size(), 1u);
  // The dispatcher keeps working after both failures.
  window->RunCommand({app::Action::ConstellationReport, "", 0});
  EXPECT_EQ(after, 1);
}

// An object whose event handler throws, to reach the event loop's catch.
class ThrowingObject : public QObject {
 public:
  // Only the user event type throws. Every other event goes to the base class, so the object
  // otherwise behaves as a plain QObject.
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw platform::ConvertError::NotAnInteger("x");
    return QObject::event(e);
  }
};

TEST_F(MainWindowTest, TheEventLoopCatchesWhatEscapesAHandler) {
  ThrowingObject target;
  // The event is posted, not sent. It is delivered from processEvents, and the throw passes up
  // through the event loop to the error hook.
  QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
  QCoreApplication::processEvents();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "“x”不是有效的整数。");
}

// Closes the next modal box once it is up, reporting its title, text and icon.
struct BoxSeen {
  // Filled in when the box is closed. These stay empty when no modal message box was up.
  std::string title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
};
// The zero-delay timer fires once control is back in an event loop, which is the modal box's own
// loop when a box is shown. The box is then read and accepted. seen is captured by reference, so
// it must outlive the box, as the test's locals do.
void CloseNextBox(BoxSeen& seen) {
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // If no modal message box is up when the timer fires, nothing is recorded.
    if (!box) return;
    seen.title = G(box->windowTitle());
    seen.text = G(box->text());
    seen.icon = box->icon();
    seen.buttons = static_cast<int>(box->buttons().size());
    box->accept();
  });
}

TEST_F(MainWindowTest, NoticeBoxAndErrorBox) {
  // While the scope lives, the notifier shows notices as message boxes. The help menu's upgrade
  // item raises one with an information icon and one button.
  ui::MessageBoxNotifier notifier;
  textdb::ScopedNotifier scoped(&notifier);
  BoxSeen notice;
  CloseNextBox(notice);
  FindAction(window->menuBar(), {"帮助(&H)", "软件升级"})->trigger();
  EXPECT_EQ(notice.title, "提示");
  EXPECT_EQ(notice.text, app::kUpgradeNotice);
  EXPECT_EQ(notice.icon, QMessageBox::Information);
  EXPECT_EQ(notice.buttons, 1);

  // With the hook cleared, RunCommand shows the real error box, so its icon and buttons can be
  // checked. TearDown clears the hook again.
  ui::SetErrorBoxHook(nullptr);
  BoxSeen error;
  CloseNextBox(error);
  window->Dispatcher().Set(app::Action::BaziReport,
                           [](const app::Command&) { throw platform::ConvertError::NotAnInteger("壹"); });
  window->RunCommand({app::Action::BaziReport, "", 0});
  EXPECT_EQ(error.text, "“壹”不是有效的整数。");
  EXPECT_EQ(error.icon, QMessageBox::Critical);
  EXPECT_EQ(error.buttons, 1);
}

TEST_F(MainWindowGeometry, NoteCommandsOpenNoteWindows) {
  // The folder holds a database file with a Noter table. The row's title and content have
  // surrounding blanks that must be trimmed: ' 姓名原理 ' shows as 姓名原理, and the blank after 第二段 is
  // gone.
  textdb_test::DbFolder folder;
  folder.Exec("VelBirth.dll",
              "create table Noter (Cid text, Tite text, content text);"
              "insert into Noter values ('a1', ' 姓名原理 ', '第一段\n第二段 ');");
  FindAction(window->menuBar(), {"起名(&Q)", "姓名原理"})->trigger();
  FindAction(window->menuBar(), {"造命(&K)", "八字与姓名", "姓名原理"})->trigger();
  FindAction(window->menuBar(), {"造命(&K)", "百忍歌"})->trigger();  // no row
  // Each note command opens its own window as a child of the main window, three in all. The one
  // with no row opens titled 算命 with an empty pane.
  const auto notes = window->findChildren<ui::NoteWindow*>();
  ASSERT_EQ(notes.size(), 3);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(G(notes[i]->windowTitle()), "姓名原理");
    EXPECT_EQ(G(notes[i]->Pane().toPlainText()), "第一段\n第二段");
    EXPECT_TRUE(notes[i]->isVisible());
    EXPECT_FALSE(notes[i]->isModal());
    EXPECT_EQ(notes[i]->size(), QSize(560, 420));
    EXPECT_TRUE(notes[i]->Pane().isReadOnly());
  }
  EXPECT_EQ(G(notes[2]->windowTitle()), "算命");
  EXPECT_TRUE(notes[2]->Pane().toPlainText().isEmpty());
  for (auto* n : notes) n->close();
  // Closed note windows are deleted later, so deferred deletes are flushed before checking that
  // none are left.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window->findChildren<ui::NoteWindow*>().isEmpty());

  // Without the database the command stops silently and shows no window.
  textdb_test::DbFolder empty;
  FindAction(window->menuBar(), {"起名(&Q)", "姓名原理"})->trigger();
  EXPECT_TRUE(window->findChildren<ui::NoteWindow*>().isEmpty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(MainWindowGeometry, PictureTopicWindowTurnsItsPages) {
  // The topic of the most pages, opened from its menu item.
  std::vector<std::string> path;
  // The comparison is strict, so among topics with the largest page count the first one found
  // wins.
  std::size_t most = 0;
  for (const auto& ref : app::AllMenuItems())
    if (ref.entry->command.action == app::Action::PictureTopic &&
        app::PictureTopicPages(ref.entry->command.arg).size() > most) {
      most = app::PictureTopicPages(ref.entry->command.arg).size();
      path = ref.path;
    }
  QAction* item = FindAction(window->menuBar(), path);
  ASSERT_NE(item, nullptr);
  item->trigger();
  auto* topic = window->findChild<ui::PictureTopicWindow*>();
  ASSERT_NE(topic, nullptr);
  EXPECT_EQ(G(topic->windowTitle()), path.back());
  EXPECT_EQ(topic->size(), QSize(652, 524));
  const int n = topic->Pages().Count();
  EXPECT_EQ(static_cast<std::size_t>(n), most);
  // Fifteen page buttons exist, and those past the page count are disabled.
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(topic->PageButton(k)->isEnabled(), k <= n) << k;
  // The current page's button is framed by a red style. shows checks both the visible page and
  // that only that button is framed.
  auto framed = [&](int k) { return topic->PageButton(k)->styleSheet().contains(QStringLiteral("rgb(255,0,0)")); };
  auto shows = [&](int page, const char* after) {
    EXPECT_EQ(topic->VisiblePage(), page) << after;
    for (int k = 1; k <= n; ++k) EXPECT_EQ(framed(k), k == page) << after << " button " << k;
  };
  shows(1, "opening");

  // Previous on the first page stays there. Next goes to page 2, or stays on 1 when there is only
  // one page. Last goes to n, and next on the last page stays. Previous goes back one, and first
  // returns to 1. With n = 5 the pages are 1, 2, 5, 5, 4, 1.
  struct Step {
    const char* button;
    int page;
  } steps[] = {{"上一页", 1},         {"下一页", std::min(2, n)},     {"最末", n},
               {"下一页", n},         {"上一页", std::max(1, n - 1)}, {"首页", 1}};
  for (const Step& s : steps) {
    topic->Button(s.button)->click();
    shows(s.page, s.button);
  }
  topic->PageButton(n)->click();
  shows(n, "page button");
  // Button n + 1 exists only while n is below 15.
  if (n < 15) {
    topic->PageButton(n + 1)->click();  // disabled: nothing happens
    shows(n, "a disabled page button");
  }
  topic->findChild<QPushButton*>(QStringLiteral("FirstArrow"))->click();
  shows(1, "first arrow");
  topic->findChild<QPushButton*>(QStringLiteral("LastArrow"))->click();
  shows(n, "last arrow");

  topic->Button("关闭")->click();
  // Closing deletes the window later, so deferred deletes are flushed before checking that it is
  // gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->findChild<ui::PictureTopicWindow*>(), nullptr);
}

// Pixels of a picture drawn in ink rather than left as paper.
int InkedPixels(const QImage& image) {
  // A pixel counts as ink when its grey level is below 170 of 255, so paper and light tints are
  // not counted.
  int inked = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 170) ++inked;
  return inked;
}

TEST_F(MainWindowGeometry, EveryPictureTopicShowsAPictureAndATextOnEachPage) {
  int topics = 0;
  for (const auto& ref : app::AllMenuItems()) {
    if (ref.entry->command.action != app::Action::PictureTopic) continue;
    ++topics;
    const std::string& title = ref.entry->command.arg;
    // Each topic window is built on the stack from its title, without going through the menu. Its
    // page count must match the topic's page list.
    ui::PictureTopicWindow topic(title);
    topic.show();
    const int n = topic.Pages().Count();
    EXPECT_EQ(static_cast<std::size_t>(n), app::PictureTopicPages(title).size()) << title;
    for (int k = 1; k <= n; ++k) {
      topic.PageButton(k)->click();
      ASSERT_EQ(topic.VisiblePage(), k) << title;
      ui::TopicPicture* picture = topic.Picture(k);
      ASSERT_NE(picture, nullptr) << title << " page " << k;
      EXPECT_TRUE(picture->IsValid()) << title << " page " << k;
      EXPECT_EQ(picture->size(), QSize(652, 301)) << title;
      // The frame alone inks some 3700 pixels: a drawing must add to it.
      EXPECT_GT(InkedPixels(picture->grab().toImage()), 6000) << title << " page " << k;
      EXPECT_FALSE(topic.Text(k)->toPlainText().trimmed().isEmpty()) << title << " page " << k;
    }
  }
  // Every picture topic reachable from the menus is visited, and the count fixes how many there
  // are.
  EXPECT_EQ(topics, 54);
}

// Runs the event loop until the program ends (or a safety limit passes).
bool EventLoopEnds(const std::function<void()>& action) {
  // Only the guard sets this, so the return value tells a program exit apart from the five-second
  // timeout.
  bool timedOut = false;
  // The action runs from inside exec once the loop has started, so the exit it causes ends this
  // loop.
  QTimer::singleShot(0, action);
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    timedOut = true;
    // Exit code 1 ends exec on a timeout, so a stuck case still returns and fails.
    QCoreApplication::exit(1);
  });
  guard.start(5000);
  // Returns when something calls exit or quit, either through the action's effect or through the
  // guard.
  QApplication::exec();
  return !timedOut;
}

TEST_F(MainWindowTest, ExitCommandsAndClosingEndTheProgram) {
  // The system menu's exit item must end the loop.
  EXPECT_TRUE(EventLoopEnds([&] { FindAction(window->menuBar(), {"系统(&X)", "退出系统"})->trigger(); }));
  // Ending the program hides the window, so it is shown again before each further case.
  EXPECT_FALSE(window->isVisible());

  window->show();
  EXPECT_TRUE(EventLoopEnds([&] {
    for (auto* b : Child<QWidget>("BottomStrip")->findChildren<QPushButton*>())
      if (G(b->text()) == "退出") b->click();
  }));

  // Closing the window while a modeless dialog is open ends it too.
  window->show();
  // The dialog is a child of the window and stays open while the window closes, and the loop must
  // still end.
  auto* dialog = new QDialog(window.get());
  dialog->setModal(false);
  dialog->show();
  EXPECT_TRUE(EventLoopEnds([&] { window->close(); }));
}

}  // namespace

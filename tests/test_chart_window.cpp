// The chart choices of the main window under the offscreen platform: the
// place chooser (province, town, search), the ways of setting up the chart,
// what the window remembers between runs, and a report written with every
// choice made.
#include <gtest/gtest.h>

#include <optional>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>

#include "app/ui/main_window.h"
#include "app/ui/report_memo.h"
#include "birth/gazetteer.h"
#include "platform/system.h"
#include "tests/window_test.h"
#include "textdb/notice.h"

namespace {

using window_test::G;
using window_test::Q;

class ChartWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { window_test::StartApplication(); }
  void SetUp() override {
    programDir_.emplace(ZORVATH_TEST_BIN_DIR);
    Open();
  }
  void TearDown() override {
    window_.reset();
    programDir_.reset();
  }
  void Open() {
    window_ = std::make_unique<ui::MainWindow>();
    window_->show();
  }
  template <class W>
  W* Child(const char* name) {
    W* w = window_->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // Chooses an item of a list as a user does.
  void Pick(const char* list, const char* item) {
    auto* box = Child<QComboBox>(list);
    const int index = box->findText(Q(item));
    ASSERT_GE(index, 0) << list << " has no " << item;
    box->setCurrentIndex(index);
    emit box->activated(index);
  }

  std::optional<platform::ScopedProgramDir> programDir_;
  std::unique_ptr<ui::MainWindow> window_;
  textdb::RecordingNotifier notices_;
  textdb::ScopedNotifier scope_{&notices_};
};

TEST_F(ChartWindowTest, PlaceChosenByProvinceAndTown) {
  // No place at first, and the true solar time waits for one.
  EXPECT_FALSE(window_->ChartSetup().place);
  EXPECT_TRUE(window_->ChartSetup().IsDefault());
  EXPECT_FALSE(Child<QCheckBox>("TrueSolar")->isEnabled());
  auto* region = Child<QComboBox>("PlaceRegion");
  // 不选, the provinces, a line, the countries.
  EXPECT_EQ(region->count(), birth::PlaceRegionCount() + 2);
  EXPECT_EQ(G(region->itemText(34)), "澳门");
  EXPECT_TRUE(region->itemText(35).isEmpty());
  EXPECT_FALSE(region->itemData(35).isValid());

  Pick("PlaceRegion", "新疆");
  auto* town = Child<QComboBox>("PlaceTown");
  EXPECT_EQ(town->count(), static_cast<int>(birth::PlacesOfRegion(30).size()));
  EXPECT_EQ(G(town->currentText()), "乌鲁木齐市");  // the largest town first
  EXPECT_TRUE(Child<QCheckBox>("TrueSolar")->isEnabled());
  Pick("PlaceTown", "喀什");
  Child<QCheckBox>("TrueSolar")->setChecked(true);
  const birth::ChartSetup setup = window_->ChartSetup();
  ASSERT_TRUE(setup.place);
  EXPECT_EQ(setup.place->name, "新疆喀什");
  EXPECT_NEAR(setup.place->longitude, 75.99, 0.01);
  EXPECT_TRUE(setup.trueSolarTime);

  // Back to no place: the true solar time has nothing to count with.
  Pick("PlaceRegion", "不选");
  EXPECT_FALSE(window_->ChartSetup().place);
  EXPECT_FALSE(window_->ChartSetup().trueSolarTime);
  EXPECT_FALSE(Child<QCheckBox>("TrueSolar")->isEnabled());
}

TEST_F(ChartWindowTest, PlaceFoundBySearch) {
  auto* search = Child<QLineEdit>("PlaceSearch");
  window_test::Type(search, QStringLiteral("wlmq"));
  QCompleter* c = search->parentWidget()->findChild<QCompleter*>();
  ASSERT_NE(c, nullptr);
  ASSERT_GE(c->model()->rowCount(), 1);
  EXPECT_EQ(G(c->model()->index(0, 0).data().toString()), "新疆乌鲁木齐市");
  emit c->activated(c->model()->index(0, 0));
  EXPECT_EQ(G(Child<QComboBox>("PlaceRegion")->currentText()), "新疆");
  EXPECT_EQ(G(Child<QComboBox>("PlaceTown")->currentText()), "乌鲁木齐市");
  EXPECT_TRUE(search->text().isEmpty());

  // Chinese text inside a name; nothing found shows no list.
  window_test::Type(search, Q("木齐"));
  EXPECT_EQ(G(c->model()->index(0, 0).data().toString()), "新疆乌鲁木齐市");
  search->clear();
  window_test::Type(search, Q("火星"));
  EXPECT_EQ(c->model()->rowCount(), 0);
}

TEST_F(ChartWindowTest, ChoicesRememberedAndDefaultsRestored) {
  Pick("PlaceRegion", "上海");
  Child<QCheckBox>("TrueSolar")->setChecked(true);
  Child<QCheckBox>("SummerTime")->setChecked(true);
  Pick("JieWay", "按交节换月");
  Pick("ZishiWay", "晚子时换日");
  Pick("LuckAgeWay", "起运算到月");

  // A new window (a new run) starts with what the last one left.
  Open();
  app::ChartChoices c = window_->ChartChoices();
  EXPECT_EQ(G(Child<QComboBox>("PlaceTown")->currentText()), "上海");
  EXPECT_TRUE(c.trueSolar);
  EXPECT_TRUE(c.summerTime);
  EXPECT_EQ(c.jie, birth::JieSchool::kExact);
  EXPECT_EQ(c.zishi, birth::ZishiSchool::kLate);
  EXPECT_EQ(c.luckAge, birth::LuckAgeSchool::kMonths);

  // 恢复默认 puts every way back and keeps the place; that is remembered too.
  Child<QPushButton>("ChartDefaults")->click();
  c = window_->ChartChoices();
  EXPECT_TRUE(window_->ChartSetup().IsDefault());
  EXPECT_FALSE(Child<QCheckBox>("TrueSolar")->isChecked());
  EXPECT_EQ(G(Child<QComboBox>("JieWay")->currentText()), "按日期换月");
  ASSERT_TRUE(window_->ChartSetup().place);
  EXPECT_EQ(window_->ChartSetup().place->name, "上海");
  Open();
  EXPECT_TRUE(window_->ChartSetup().IsDefault());
  EXPECT_EQ(G(Child<QComboBox>("PlaceTown")->currentText()), "上海");
}

// One report with every choice made: a summer-time birth at Urumqi just
// after 23:00, its true solar time, the ways named and their notes.
TEST_F(ChartWindowTest, ReportWithEveryChoice) {
  window_->findChild<QLineEdit*>("NameA")->setText(Q("张"));
  window_->findChild<QLineEdit*>("NameB")->setText(Q("三"));
  window_->findChild<QComboBox*>("SYear")->setEditText(QStringLiteral("1990"));
  window_->findChild<QComboBox*>("SMonth")->setEditText(QStringLiteral("5"));
  window_->findChild<QComboBox*>("Sday")->setEditText(QStringLiteral("12"));
  window_->findChild<QComboBox*>("Shour")->setEditText(Q("子 23"));
  window_->findChild<QComboBox*>("Fengzhong")->setEditText(QStringLiteral("30"));
  Pick("PlaceRegion", "北京");
  Child<QCheckBox>("TrueSolar")->setChecked(true);
  Child<QCheckBox>("SummerTime")->setChecked(true);
  Pick("JieWay", "按交节换月");
  Pick("ZishiWay", "晚子时换日");
  Pick("LuckAgeWay", "起运算到月");
  for (auto* b : window_->findChildren<QPushButton*>())
    if (G(b->text()) == "八字算命") b->click();
  EXPECT_TRUE(notices_.notices.empty());
  const ui::ReportMemo& pane = window_->Report();
  std::string text;
  for (int i = 0; i < pane.LineCount(); ++i) text += pane.Line(i) + "\n";
  // 23:30 summer time is 22:30 Beijing time, 22:19 true solar time at 116.4°E.
  EXPECT_NE(text.find("夏令时：1990-05-12 23:30为夏令时，按北京时间22:30排盘"), std::string::npos) << text.substr(0, 2000);
  EXPECT_NE(text.find("真太阳时：1990-05-12 22:19（北京，东经116.4°）"), std::string::npos) << text.substr(0, 2000);
  EXPECT_NE(text.find("排盘方法：月令以交节时刻为准，晚子时换日，起运算至月"), std::string::npos);
  EXPECT_NE(text.find("个月"), std::string::npos);
}

}  // namespace

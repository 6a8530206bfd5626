/*
 * Builds the fixed-size main window and routes every command from it. The window has a picture
 * menu bar, an input panel for names, sex, blood type and birth time, a strip for the birth place
 * and chart methods, a tabbed column of command buttons, and a report area with a font-size list
 * and its own buttons. Each menu item and button holds an app::Command that goes through
 * RunCommand to the dispatcher. The constructor installs the dispatcher's handlers last, from this
 * file's shell handlers and the Install*Commands functions; those handlers read the inputs back
 * through PanelInput, SexText, ChartChoices and ChartSetup. Chart choices are loaded from
 * QSettings at start and written back on each user change. The print link keeps page and font
 * state for the run.
 */
#include "app/ui/main_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>

#include <optional>

#include "app/core/main_form.h"
#include "app/ui/bazi_commands.h"
#include "app/ui/divination_commands.h"
#include "app/ui/gbk_box.h"
#include "app/ui/dlg_almanac.h"
#include "app/ui/dlg_calendar.h"
#include "app/ui/dlg_numbers.h"
#include "app/ui/dlg_star.h"
#include "app/ui/application.h"
#include "app/ui/artwork.h"
#include "app/ui/file_dialogs.h"
#include "app/ui/fonts.h"
#include "app/ui/note_window.h"
#include "app/ui/names_commands.h"
#include "app/ui/report_commands.h"
#include "app/ui/report_memo.h"
#include "app/ui/qt_text.h"
#include "birth/gazetteer.h"
#include "platform/gbk.h"
#include "platform/gbk_qt.h"
#include "platform/locale.h"
#include "platform/system.h"
#include "print/print_text.h"
#include "textdb/connection.h"
#include "textdb/notice.h"

namespace ui {

namespace {

// The outer size in pixels includes the window system's frame; FitOuterSize subtracts the frame to
// get the client size it fixes.
constexpr int kOuterWidth = 810;
constexpr int kOuterHeight = 600;
constexpr int kMenuBarHeight = 40;
constexpr int kInputPanelHeight = 81;
constexpr int kChartStripHeight = 26;
constexpr int kSearchListWidth = 220;
constexpr int kStatusBarHeight = 20;
constexpr int kTabsWidth = 193;
// Each tab button is fixed at this width less 4, which is 84 px, and BuildCommandTabs places two
// of them in a row.
constexpr int kTabButtonWidth = 88;
constexpr int kBottomStripHeight = 30;



// The index is set before the edit text, so the box shows initialText even when it differs from
// the item at initialIndex. NoInsert keeps typed text out of the items, and the GbkBoxValidator
// with kAnyLength checks whatever the user types.
QComboBox* MakeList(const app::ListSetup& setup, const char* name, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  list->setValidator(new GbkBoxValidator(kAnyLength, false, list));
  for (const std::string& item : setup.items) list->addItem(Q(item));
  list->setMaxVisibleItems(setup.dropDownRows);
  list->setCurrentIndex(setup.initialIndex);
  list->setEditText(Q(setup.initialText));
  return list;
}

// Converts to GBK first and trims the bytes, so every field of the birth input reaches the core as
// a trimmed GBK string.
std::string Trimmed(const QString& text) { return gbk::Trim(gbk::FromQString(text)); }

// Where the window remembers the chart choices between runs: the usual
// place of a desktop program's settings (~/.config/Zorvath/zorvath.conf).
QSettings ChartSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zorvath"), QStringLiteral("zorvath"));
}

// The character a tab button's picture carries: the first one after the
// page's own name when the caption starts with it (星座详批 -> 详), else the
// first character.
QString PictureCharacter(const std::string& caption, const std::string& pageName) {
  QString text = Q(caption).trimmed();
  const QString prefix = Q(pageName);
  // The length check stops a caption that is exactly the page name from becoming empty; such a
  // caption gives its own first character.
  if (text.startsWith(prefix) && text.size() > prefix.size()) text = text.mid(prefix.size());
  return text.left(1);
}

// A picture drawn for one size at one pixel ratio, drawn again when the
// widget's size or its screen's ratio changes.
class PictureCache {
 public:
  // Calls draw only when the size or the ratio differs from the last call. The returned reference
  // stays valid until a later call redraws.
  template <class Draw>
  const QPixmap& For(QSize size, qreal ratio, Draw draw) {
    if (size != size_ || ratio != ratio_) {
      picture_ = draw(size, ratio);
      size_ = size;
      ratio_ = ratio;
    }
    return picture_;
  }

 private:
  QPixmap picture_;
  QSize size_;
  // A screen's pixel ratio is above zero, so this starting value never matches and the first call
  // always draws.
  qreal ratio_ = 0;
};

}  // namespace

// The menu bar with its background picture under the items.
class PictureMenuBar : public QMenuBar {
 public:
  explicit PictureMenuBar(QWidget* parent) : QMenuBar(parent) {}

 protected:
  // The painter lives in its own block so it is gone before QMenuBar::paintEvent opens another
  // painter on the same widget; the items are then drawn over the picture.
  void paintEvent(QPaintEvent* event) override {
    {
      QPainter p(this);
      p.drawPixmap(0, 0, picture_.For(size(), devicePixelRatioF(), MenuBarBackground));
    }
    QMenuBar::paintEvent(event);
  }

 private:
  PictureCache picture_;
};

// The input panel: the banner stretched over the whole panel, the controls
// in its right half.
class InputPanel : public QWidget {
 public:
  // The controls have no layout; resizeEvent places each one by hand. The fields are public so
  // MainWindow can read them.
  explicit InputPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("InputPanel"));
    setFixedHeight(kInputPanelHeight);

    caption = Label("输入基本信息：");
    surnameLabel = Label("姓");
    givenLabel = Label("名");
    sexLabel = Label("性别");
    bloodLabel = Label("血型");
    nameA = NameBox("NameA");
    nameB = NameBox("NameB");
    sex = MakeList(app::SexList(), "Sex", this);
    xuxing = MakeList(app::BloodTypeList(), "Xuxing", this);

    comDate = MakeList(app::CalendarList(), "ComDate", this);
    yearLabel = Label("年");
    monthLabel = Label("月");
    dayLabel = Label("日");
    hourLabel = Label("时");
    minuteLabel = Label("分");
    sYear = MakeList(app::YearList(), "SYear", this);
    sMonth = MakeList(app::MonthList(), "SMonth", this);
    sDay = MakeList(app::DayList(), "Sday", this);
    sHour = MakeList(app::HourList(), "Shour", this);
    fengzhong = MakeList(app::MinuteList(), "Fengzhong", this);

    // The buttons follow the order of InputPanelButtons(), and MainWindow pairs button i with
    // entry i of that same list to find its command.
    for (const app::CommandButton& b : app::InputPanelButtons()) {
      auto* button = new QPushButton(Q(b.caption), this);
      button->setObjectName(QStringLiteral("InputButton"));
      buttons.push_back(button);
    }
  }

  QLineEdit* nameA;
  QLineEdit* nameB;
  QComboBox *sex, *xuxing, *comDate, *sYear, *sMonth, *sDay, *sHour, *fengzhong;
  std::vector<QPushButton*> buttons;

 protected:
  // The white fill goes first, so any part the banner leaves transparent shows white.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawPixmap(0, 0, banner_.For(size(), devicePixelRatioF(), BannerPicture));
  }

  void resizeEvent(QResizeEvent*) override {
    // Three rows in the right half, laid out from its left edge.
    const int x0 = qMax(width() / 2, width() - 404);
    const int rowH = 20;
    int x = x0;
    // place moves x past each widget so the next one starts right after it; gap adds extra space.
    // Each row resets x to x0.
    auto place = [&](QWidget* w, int y, int width, int height = 20) {
      w->setGeometry(x, y, width, height);
      x += width;
    };
    auto gap = [&](int n) { x += n; };

    const int y1 = 6;
    place(caption, y1, 86, rowH);
    gap(4);
    place(surnameLabel, y1, 14, rowH);
    place(nameA, y1, 40);
    gap(6);
    place(givenLabel, y1, 14, rowH);
    place(nameB, y1, 40);
    gap(8);
    place(sexLabel, y1, 27, rowH);
    place(sex, y1, 46);
    gap(8);
    place(bloodLabel, y1, 27, rowH);
    place(xuxing, y1, 56);

    const int y2 = 31;
    x = x0;
    place(comDate, y2, 80);
    gap(4);
    place(yearLabel, y2, 14, rowH);
    place(sYear, y2, 52);
    gap(4);
    place(monthLabel, y2, 14, rowH);
    place(sMonth, y2, 40);
    gap(4);
    place(dayLabel, y2, 14, rowH);
    place(sDay, y2, 40);
    gap(4);
    place(hourLabel, y2, 14, rowH);
    place(sHour, y2, 56);
    gap(4);
    place(minuteLabel, y2, 14, rowH);
    place(fengzhong, y2, 40);

    const int y3 = 56;
    x = x0;
    for (QPushButton* b : buttons) {
      // Captions of up to three characters get 52 px and longer ones 62 px. Each button is
      // followed by a 4 px gap. size() counts UTF-16 units.
      const int w = b->text().size() <= 3 ? 52 : 62;
      place(b, y3, w, 22);
      gap(4);
    }
  }

 private:
  // Labels get a dark brown text colour through their palette rather than a style sheet.
  QLabel* Label(const char* text) {
    auto* label = new QLabel(Q(text), this);
    label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(60, 36, 24));
    label->setPalette(pal);
    return label;
  }
  QLineEdit* NameBox(const char* name) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    // Each name part is limited to app::kNamePartMaxBytes through the GBK validator.
    box->setValidator(new GbkBoxValidator(app::kNamePartMaxBytes, false, box));
    return box;
  }

  PictureCache banner_;
  QLabel *caption, *surnameLabel, *givenLabel, *sexLabel, *bloodLabel;
  QLabel *yearLabel, *monthLabel, *dayLabel, *hourLabel, *minuteLabel;
};

// The rows of the place search's list, as tall as those of the drop-down
// lists.
class TallRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Rows are never shorter than the default hint, and never shorter than ListRowHeight for the
    // font.
    size.setHeight(qMax(size.height(), ListRowHeight(option.fontMetrics)));
    return size;
  }
};

// The strip under the input panel: the birth place (province, then city or
// county, or found by a search of its name or pinyin) and the ways of
// setting up the chart.  `changed` runs after every change the user makes.
class ChartStrip : public QWidget {
 public:
  explicit ChartStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ChartStrip"));
    setFixedHeight(kChartStripHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(250, 245, 232));
    setPalette(pal);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 2, 6, 2);
    row->setSpacing(4);

    row->addWidget(new QLabel(Q("出生地"), this));
    // The region list is 74 px wide, but its drop-down is at least 150 px wide.
    region = List("PlaceRegion", 74, 150);
    // China's provinces, then a line, then the countries; each item carries
    // its region's number.
    region->addItem(Q("不选"), -1);
    for (int r = 0; r < birth::PlaceRegionCount(); ++r) {
      // A separator goes in wherever a China region is followed by a non-China one. Separator rows
      // carry no region number.
      if (r > 0 && birth::RegionIsChina(r - 1) && !birth::RegionIsChina(r)) region->insertSeparator(region->count());
      region->addItem(Q(birth::RegionShortName(r)), r);
    }
    row->addWidget(region);
    place = List("PlaceTown", 96, 170);
    row->addWidget(place);
    search = new QLineEdit(this);
    search->setObjectName(QStringLiteral("PlaceSearch"));
    search->setPlaceholderText(Q("搜索地名"));
    search->setToolTip(Q("输入地名的一部分或拼音（如“木齐”“wulumuqi”“wlmq”），从列表中选取"));
    search->setValidator(new GbkBoxValidator(40, false, search));
    search->setFixedWidth(84);
    found = new QStringListModel(this);
    completer = new QCompleter(found, this);
    // The unfiltered mode shows the model exactly as Search filled it; the matching is done by
    // birth::SearchPlaces, not by the completer.
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setMaxVisibleItems(12);
    auto* popup = new QListView;
    popup->setObjectName(QStringLiteral("PlaceSearchList"));
    completer->setPopup(popup);
    popup->setItemDelegate(new TallRows(popup));  // after setPopup, which sets its own
    // The popup is tied to the search box, and the rectangle given to complete() in Search is in
    // this box's coordinates.
    completer->setWidget(search);
    row->addWidget(search);
    row->addSpacing(6);

    trueSolar = Check("TrueSolar", "真太阳时", "按出生地经度与均时差把钟表时间换成真太阳时排盘（须先选出生地）");
    row->addWidget(trueSolar);
    summerTime = Check("SummerTime", "夏令时", "出生时间是1986至1991年夏令时的钟表时间：先减去一小时");
    row->addWidget(summerTime);
    row->addSpacing(6);
    jie = Ways("JieWay", app::JieItems(), "月柱与年柱在固定日期换，还是在节气交接的时刻换");
    row->addWidget(jie);
    zishi = Ways("ZishiWay", app::ZishiItems(), "23点以后出生：日柱仍按当天，还是算作次日（晚子时）");
    row->addWidget(zishi);
    luckAge = Ways("LuckAgeWay", app::LuckAgeItems(), "起运年龄写成整岁，还是几岁几个月");
    row->addWidget(luckAge);
    row->addStretch(1);
    reset = new QPushButton(Q("恢复默认"), this);
    reset->setObjectName(QStringLiteral("ChartDefaults"));
    reset->setToolTip(Q("各项排盘方法恢复为默认（出生地不变）"));
    row->addWidget(reset);

    // activated fires only for the user's picks, never for setCurrentIndex, so Set and FillPlaces
    // do not cause a save. Choosing a region shows its first place.
    QObject::connect(region, &QComboBox::activated, this, [this](int) {
      FillPlaces(Region(), -1);
      Changed();
    });
    QObject::connect(place, &QComboBox::activated, this, [this](int) { Changed(); });
    // textEdited fires only for typing, so search->clear() in Choose starts no new search.
    QObject::connect(search, &QLineEdit::textEdited, this, [this](const QString& text) { Search(text); });
    // The QModelIndex overload gives the row in the model, and the model rows are in the same
    // order as results_.
    QObject::connect(completer, qOverload<const QModelIndex&>(&QCompleter::activated), this,
                     [this](const QModelIndex& index) { Choose(index.row()); });
    for (QCheckBox* box : {trueSolar, summerTime})
      QObject::connect(box, &QCheckBox::toggled, this, [this](bool) { Changed(); });
    for (QComboBox* list : {jie, zishi, luckAge})
      QObject::connect(list, &QComboBox::activated, this, [this](int) { Changed(); });
    // WithDefaultWays keeps the current region and place. Set runs no `changed`, so Changed is
    // called explicitly to save the defaults.
    QObject::connect(reset, &QPushButton::clicked, this, [this] {
      Set(Choices().WithDefaultWays());
      Changed();
    });
    // Starts with no region, so the town list holds only the dash and stays disabled.
    FillPlaces(-1, -1);
  }

  app::ChartChoices Choices() const {
    app::ChartChoices c;
    c.region = Region();
    const int row = place->currentIndex();
    // A place counts only with a region; otherwise, or with no current row, the place is -1. For
    // example, region 3 with the dash selected gives place -1.
    c.place = c.region >= 0 && row >= 0 ? place->itemData(row).toInt() : -1;  // — is -1
    c.trueSolar = trueSolar->isChecked();
    c.summerTime = summerTime->isChecked();
    // qMax turns the -1 index of an empty list into school 0. The item index is taken as the
    // school's value.
    c.jie = static_cast<birth::JieSchool>(qMax(0, jie->currentIndex()));
    c.zishi = static_cast<birth::ZishiSchool>(qMax(0, zishi->currentIndex()));
    c.luckAge = static_cast<birth::LuckAgeSchool>(qMax(0, luckAge->currentIndex()));
    return c;
  }

  // Shows the choices; runs no `changed`.
  void Set(const app::ChartChoices& c) {
    // setChecked emits toggled, which would call Changed and save half-set choices, so both boxes
    // are blocked. The lists emit activated only for user picks and need no blocker.
    const QSignalBlocker b1(trueSolar), b2(summerTime);
    SelectRegion(c.region);
    FillPlaces(c.region, c.place);
    trueSolar->setChecked(c.trueSolar);
    summerTime->setChecked(c.summerTime);
    // The school's value is used as the item index, which is the inverse of Choices.
    jie->setCurrentIndex(static_cast<int>(c.jie));
    zishi->setCurrentIndex(static_cast<int>(c.zishi));
    luckAge->setCurrentIndex(static_cast<int>(c.luckAge));
    UpdateEnabled();
  }

  // Assigned by MainWindow after the saved choices are shown. While it is empty, Changed only
  // updates the enabled state.
  std::function<void()> changed;
  QComboBox *region, *place, *jie, *zishi, *luckAge;
  QLineEdit* search;
  QCompleter* completer;
  QCheckBox *trueSolar, *summerTime;
  QPushButton* reset;

 private:
  QComboBox* List(const char* name, int width, int dropWidth) {
    auto* list = new QComboBox(this);
    list->setObjectName(QString::fromLatin1(name));
    list->setFixedWidth(width);
    list->setMaxVisibleItems(24);
    // Only the drop-down widens; the box itself keeps its fixed width in the strip.
    list->view()->setMinimumWidth(dropWidth);
    return list;
  }
  // The item's position is the school value, which Choices and Set rely on.
  QComboBox* Ways(const char* name, const std::vector<std::string>& items, const char* tip) {
    auto* list = new QComboBox(this);
    list->setObjectName(QString::fromLatin1(name));
    for (const std::string& item : items) list->addItem(Q(item));
    list->setToolTip(Q(tip));
    return list;
  }
  QCheckBox* Check(const char* name, const char* caption, const char* tip) {
    auto* box = new QCheckBox(Q(caption), this);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(Q(tip));
    return box;
  }

  // The region chosen, -1 for none.
  int Region() const {
    const QVariant r = region->currentData();
    // Gives -1 both for the "不选" item and when the current item carries no data.
    return r.isValid() ? r.toInt() : -1;
  }
  // findData gives -1 for a region number not in the list; qMax turns that into row 0, which is
  // "不选".
  void SelectRegion(int r) { region->setCurrentIndex(qMax(0, region->findData(r))); }

  // The places of a region in the town list, `chosen` selected (the first
  // place when it is not one of them); a dash alone without a region.
  void FillPlaces(int r, int chosen) {
    place->clear();
    // When PlacesOfRegion gives nothing, the dash with data -1 is the only item, and Choices then
    // reports no place.
    for (int p : birth::PlacesOfRegion(r)) place->addItem(Q(birth::PlaceName(p)), p);
    if (place->count() == 0) place->addItem(QStringLiteral("—"), -1);
    const int row = place->findData(chosen);
    // A chosen place missing from the list, such as -1, selects row 0, which is the region's first
    // place.
    place->setCurrentIndex(row >= 0 ? row : 0);
    // Clearing and refilling the list changes the current data, so the enabled state is worked out
    // again.
    UpdateEnabled();
  }

  void UpdateEnabled() {
    // Disabling the true-solar box does not clear its check; Choices still reads isChecked.
    const bool hasPlace = Region() >= 0 && place->currentData().toInt() >= 0;
    place->setEnabled(hasPlace);
    trueSolar->setEnabled(hasPlace);
  }

  void Search(const QString& text) {
    // Up to 40 place numbers are kept in results_, so a row picked in the popup maps back to a
    // place.
    results_ = birth::SearchPlaces(gbk::FromQString(text), 40);
    QStringList names;
    for (int p : results_) names << Q(birth::PlaceFullName(p));
    found->setStringList(names);
    if (names.isEmpty()) {
      // With no match the model is already empty, and the popup is hidden rather than shown blank.
      completer->popup()->hide();
    } else {
      // Wider than the box: a name with its province is long.
      completer->complete(QRect(0, 0, kSearchListWidth, search->height()));
    }
  }

  void Choose(int row) {
    // Rows outside results_ are ignored, so a stale pick after the list changed does nothing.
    if (row < 0 || row >= static_cast<int>(results_.size())) return;
    const int p = results_[static_cast<std::size_t>(row)];
    // The region is selected first so that FillPlaces lists that region's places with p selected.
    // Clearing the box runs no search, and Changed then saves the choice.
    SelectRegion(birth::PlaceRegion(p));
    FillPlaces(birth::PlaceRegion(p), p);
    search->clear();
    Changed();
  }

  void Changed() {
    UpdateEnabled();
    if (changed) changed();
  }

  QStringListModel* found;
  std::vector<int> results_;
};

// The report area: the background picture, the report pane over it (hidden
// until the first report), the hidden work panes and the bottom strip.
class ReportArea : public QWidget {
 public:
  explicit ReportArea(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ReportArea"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    canvas = new QWidget(this);
    auto* canvasLayout = new QVBoxLayout(canvas);
    canvasLayout->setContentsMargins(0, 0, 0, 0);
    // The report pane sits in the canvas, which takes all height left above the fixed strip.
    report = new ReportMemo(canvas);
    report->hide();
    canvasLayout->addWidget(report);
    layout->addWidget(canvas, 1);

    // Scratch panes of the eight-characters report; never shown.
    memo1 = new QPlainTextEdit(this);
    memo1->setObjectName(QStringLiteral("Memo1"));
    memo1->hide();
    memoShensha = new QPlainTextEdit(this);
    memoShensha->setObjectName(QStringLiteral("MemoShensha"));
    memoShensha->hide();

    strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("BottomStrip"));
    strip->setFixedHeight(kBottomStripHeight);
    strip->setAutoFillBackground(true);
    QPalette pal = strip->palette();
    pal.setColor(QPalette::Window, QColor(240, 232, 214));
    strip->setPalette(pal);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(8, 3, 6, 3);
    row->setSpacing(6);
    row->addWidget(new QLabel(Q("字体大小："), strip));
    // The font list is editable like the panel lists, so its text may name no item.
    cbFont = MakeList(app::FontSizeList(), "CBFont", strip);
    cbFont->setFixedWidth(76);
    row->addWidget(cbFont);
    row->addStretch(1);
    // The strip buttons follow BottomStripButtons(), and MainWindow pairs them with its commands
    // by position.
    for (const app::CommandButton& b : app::BottomStripButtons()) {
      auto* button = new QPushButton(Q(b.caption), strip);
      button->setObjectName(QStringLiteral("StripButton"));
      button->setFixedWidth(64);
      row->addWidget(button);
      buttons.push_back(button);
    }
    layout->addWidget(strip);
  }

  ReportMemo* report;
  QPlainTextEdit* memo1;
  QPlainTextEdit* memoShensha;
  QWidget* canvas;
  QWidget* strip;
  QComboBox* cbFont;
  std::vector<QPushButton*> buttons;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect r = canvas->geometry();
    // The picture is sized to the canvas only, not the strip below it; the report pane covers it
    // once the pane is shown.
    p.drawPixmap(r.topLeft(), background_.For(r.size(), devicePixelRatioF(), ReportBackground));
  }

 private:
  PictureCache background_;
};

// The flags leave out the maximize button, and the size is fixed; FitOuterSize later corrects the
// size for the frame.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Frmmain"));
  setWindowTitle(Q(app::kApplicationTitle));
  setFont(SongFont(9));
  setFixedSize(kOuterWidth, kOuterHeight);

  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  panel_ = new InputPanel(central);
  column->addWidget(panel_);
  chartStrip_ = new ChartStrip(central);
  column->addWidget(chartStrip_);
  // The chart choices are remembered between runs, each change at once.
  chartStrip_->Set(app::ChartChoicesFromSettings([](const std::string& key) -> std::optional<std::string> {
    QSettings settings = ChartSettings();
    const QVariant value = settings.value(Q(key));
    if (!value.isValid()) return std::nullopt;
    return gbk::FromQString(value.toString());
  }));
  // Writes every key that ChartChoicesSettings gives for the current choices; the QSettings object
  // is destroyed at the end of the call.
  chartStrip_->changed = [this] {
    QSettings settings = ChartSettings();
    for (const auto& [key, value] : app::ChartChoicesSettings(chartStrip_->Choices()))
      settings.setValue(Q(key), Q(value));
  };

  auto* band = new QWidget(central);
  auto* bandRow = new QHBoxLayout(band);
  bandRow->setContentsMargins(0, 0, 0, 0);
  bandRow->setSpacing(0);
  tabs_ = new QTabWidget(band);
  tabs_->setObjectName(QStringLiteral("CommandTabs"));
  tabs_->setFixedWidth(kTabsWidth);
  bandRow->addWidget(tabs_);
  area_ = new ReportArea(band);
  bandRow->addWidget(area_, 1);
  column->addWidget(band, 1);
  setCentralWidget(central);

  // The report area owns these widgets; the window keeps plain pointers to them for the command
  // handlers.
  report_ = area_->report;
  memo1_ = area_->memo1;
  memoShensha_ = area_->memoShensha;
  cbFont_ = area_->cbFont;

  auto* status = new QStatusBar(this);
  status->setSizeGripEnabled(false);
  status->setFixedHeight(kStatusBarHeight);
  auto* publisher = new QLabel(Q(app::kPublisherLine), status);
  publisher->setObjectName(QStringLiteral("PublisherLine"));
  status->addWidget(publisher, 1);
  setStatusBar(status);

  BuildMenus();
  BuildCommandTabs();

  // Index i pairs a button with entry i of the same list InputPanel built its buttons from, so the
  // two sizes match.
  for (std::size_t i = 0; i < panel_->buttons.size(); ++i) {
    const app::Command command = app::InputPanelButtons()[i].command;
    connect(panel_->buttons[i], &QPushButton::clicked, this, [this, command] { RunCommand(command); });
  }
  for (std::size_t i = 0; i < area_->buttons.size(); ++i) {
    const app::Command command = app::BottomStripButtons()[i].command;
    connect(area_->buttons[i], &QPushButton::clicked, this, [this, command] { RunCommand(command); });
  }
  // The font-size list sets the report pane's size on every change of its
  // text; typed text that names no item gives the pane's first size.
  connect(cbFont_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    // findText gives -1 for text that names no item. When ReportFontPoints gives no value, the
    // pane and the print link stay as they are.
    if (std::optional<int> points = app::ReportFontPoints(cbFont_->findText(text, Qt::MatchExactly)))
      SetReportFontPoints(*points);
  });

  // The dispatcher is filled after every widget exists. The report-file commands object is kept in
  // reportFiles_, which lives as long as the window.
  InstallShellHandlers();
  reportFiles_ = std::make_unique<ReportFileCommands>(*this);
  InstallNameCommands(*this);
  InstallBaziCommands(*this);
  InstallStarCommands(*this);
  InstallNumberCommands(Dispatcher(), this);
  InstallDivinationCommands(*this);
  InstallCalendarCommands(Dispatcher(), this);
  InstallAlmanacCommands(Dispatcher(), this);
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildMenus() {
  auto* bar = new PictureMenuBar(this);
  setMenuBar(bar);
  bar->setObjectName(QStringLiteral("MainMenuBar"));
  bar->setFixedHeight(kMenuBarHeight);
  // Office-like items: flat on the picture, framed and tinted under the mouse.
  bar->setStyleSheet(QStringLiteral(
      "QMenuBar { background: transparent; spacing: 1px; }"
      "QMenuBar::item { padding: 11px 5px 12px 5px; background: transparent; color: rgb(50,30,20); }"
      "QMenuBar::item:selected { background: rgba(232,190,120,150); border: 1px solid rgb(176,120,60); }"
      "QMenuBar::item:pressed { background: rgba(214,160,90,190); border: 1px solid rgb(150,96,40); }"));

  // fill is a std::function so it can call itself for submenus. It captures itself by reference,
  // so it is used only while BuildMenus runs; the slots it connects keep only this and a copy of
  // the command.
  std::function<void(QMenu*, const std::vector<app::MenuEntry>&)> fill =
      [&](QMenu* menu, const std::vector<app::MenuEntry>& entries) {
        for (const app::MenuEntry& e : entries) {
          switch (e.kind) {
            case app::MenuEntry::Kind::Separator:
              menu->addSeparator();
              break;
            case app::MenuEntry::Kind::Submenu:
              fill(menu->addMenu(Q(e.caption)), e.children);
              break;
            case app::MenuEntry::Kind::Item: {
              QAction* action = menu->addAction(Q(e.caption));
              const app::Command command = e.command;
              connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
              break;
            }
          }
        }
      };
  for (const app::TopMenu& top : app::MainMenus()) {
    QMenu* menu = bar->addMenu(Q(top.caption));
    fill(menu, top.items);
    // A hidden menu is still built and connected; only its entry on the bar is hidden.
    if (top.hidden) menu->menuAction()->setVisible(false);
  }
}

// Each command page becomes a tab holding a scroll area, with its buttons in a two-column grid and
// a vertical scroll bar when they overflow.
void MainWindow::BuildCommandTabs() {
  const auto& pages = app::CommandPages();
  for (std::size_t p = 0; p < pages.size(); ++p) {
    auto* scroll = new QScrollArea(tabs_);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidgetResizable(true);
    auto* sheet = new QWidget(scroll);
    auto* grid = new QGridLayout(sheet);
    grid->setContentsMargins(2, 4, 2, 4);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(3);
    const auto& buttons = pages[p].buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      auto* button = new QToolButton(sheet);
      button->setObjectName(QStringLiteral("TabButton"));
      button->setText(Q(buttons[i].caption));
      // The icon is drawn by ButtonIcon from the caption's picture character and the page's index.
      button->setIcon(ButtonIcon(PictureCharacter(buttons[i].caption, pages[p].caption), static_cast<int>(p)));
      button->setIconSize(QSize(32, 32));
      button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
      button->setFixedSize(kTabButtonWidth - 4, 56);
      button->setAutoRaise(true);
      const app::Command command = buttons[i].command;
      connect(button, &QToolButton::clicked, this, [this, command] { RunCommand(command); });
      // Button i goes to row i/2 and column i%2. For example, five buttons fill rows 0, 0, 1, 1,
      // 2.
      grid->addWidget(button, static_cast<int>(i / 2), static_cast<int>(i % 2), Qt::AlignHCenter);
    }
    // The stretch goes on the first empty row, row (5+1)/2 = 3 for five buttons, which packs the
    // buttons at the top.
    grid->setRowStretch(static_cast<int>((buttons.size() + 1) / 2), 1);
    scroll->setWidget(sheet);
    tabs_->addTab(scroll, Q(pages[p].caption));
  }
  tabs_->setCurrentIndex(0);
}

void MainWindow::InstallShellHandlers() {
  using app::Action;
  // A failed ShellOpen is reported with the target it could not open.
  auto open = [](const std::string& target) {
    if (!platform::ShellOpen(target)) textdb::ShowNotice("无法打开：" + target);
  };
  // Each line is followed by a newline, and the box is modal over the window.
  auto textBox = [this](const char* title, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    QMessageBox box(QMessageBox::Information, Q(title), Q(text), QMessageBox::Ok, this);
    box.exec();
  };
  // close() leads to closeEvent, which ends the program.
  dispatcher_.Set(Action::Exit, [this](const app::Command&) { close(); });
  dispatcher_.Set(Action::NewReading, [this](const app::Command&) { NewReading(); });
  dispatcher_.Set(Action::OpenRecord, [this](const app::Command&) { OpenRecord(); });
  dispatcher_.Set(Action::PrintSetup, [this](const app::Command&) { PrintSetup(); });
  dispatcher_.Set(Action::Note, [this](const app::Command& c) { ShowNote(c.arg, this); });
  dispatcher_.Set(Action::PictureTopic,
                  [this](const app::Command& c) { ShowPictureTopic(c.arg, this); });
  dispatcher_.Set(Action::Upgrade, [](const app::Command&) { textdb::ShowNotice(app::kUpgradeNotice); });
  dispatcher_.Set(Action::CustomerService,
                  [textBox](const app::Command&) { textBox("客户服务", app::CustomerServiceText()); });
  dispatcher_.Set(Action::About, [textBox](const app::Command&) { textBox("关于系统", app::AboutText()); });
  dispatcher_.Set(Action::MailUs, [open](const app::Command&) { open(app::PublisherMailLink()); });
  dispatcher_.Set(Action::QQChat, [open](const app::Command& c) { open(app::QQChatPage(c.arg)); });
  dispatcher_.Set(Action::HomePage, [open](const app::Command&) { open(app::kPublisherHomePage); });
  dispatcher_.Set(Action::OtherProduct, [open](const app::Command&) { open(app::kOtherProductPage); });
  dispatcher_.Set(Action::HelpTopics, [](const app::Command&) {
    // The manual is installed with the program, so it is found wherever the
    // program was started from; the path is the file system's, not GBK.
    const std::string path = platform::ExecutableDir() + app::kHelpFileName;
    // decodeName turns the file system's byte path into a QString. The missing-file case gets its
    // own notice before any attempt to open.
    if (!QFileInfo::exists(QFile::decodeName(path.c_str()))) {
      textdb::ShowNotice(std::string("找不到帮助文件") + app::kHelpFileName + "!");
      return;
    }
    // Without a program to show web pages the manual can still be read:
    // say where it lies.
    if (!platform::ShellOpen(path))
      textdb::ShowNotice("未找到网页浏览器。用户手册位于：" + G(QFile::decodeName(path.c_str())));
  });
}

void MainWindow::NewReading() {
  // The birth record and the pane's visibility stay as they are.
  report_->Clear();
  // Only the two name boxes are cleared. Sex, blood type, the date lists and the chart strip keep
  // their values.
  panel_->nameA->clear();
  panel_->nameB->clear();
  panel_->nameA->setFocus(Qt::OtherFocusReason);
}

void MainWindow::OpenRecord() {
  // askOpenFile_ replaces the dialog when it is set. An empty name means the choice was cancelled.
  const QString file = askOpenFile_ ? askOpenFile_() : AskOpenFileName(this);
  if (file.isEmpty()) return;
  // A file that cannot be taken leaves the report on screen as it was and
  // says why.
  const app::LoadOutcome outcome = app::LoadReportFile(QFile::encodeName(file).toStdString(), *report_);
  if (outcome != app::LoadOutcome::Loaded)
    textdb::ShowNotice(app::LoadFailureNotice(outcome, G(QFileInfo(file).fileName())));
}

void MainWindow::PrintSetup() {
  try {
    QPrinter printer(QPrinter::HighResolution);
    // The dialog starts from the page that the current print link describes.
    printer.setPageLayout(print::PrintLinkPage(printLink_));
    bool accepted = false;
    if (askPageSetup_) {
      accepted = askPageSetup_(printer);
    } else {
      QPageSetupDialog dialog(&printer, this);
      accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted) return;
    // What the user set stays for the rest of the run: paper, orientation
    // and margins.
    const QPageLayout layout = printer.pageLayout();
    const QSizeF paper = layout.pageSize().size(QPageSize::Millimeter);
    // A page with no usable size leaves the print link unchanged.
    if (paper.width() <= 0 || paper.height() <= 0) return;
    // A copy is filled and stored only at the end, so an exception part way through leaves
    // printLink_ as it was.
    app::PrintLink link = printLink_;
    link.paperWidthMm = paper.width();
    link.paperHeightMm = paper.height();
    link.landscape = layout.orientation() == QPageLayout::Landscape;
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    link.marginLeftMm = m.left();
    link.marginTopMm = m.top();
    link.marginRightMm = m.right();
    link.marginBottomMm = m.bottom();
    printLink_ = link;
  } catch (...) {
    // Ignored.
  }
}

void MainWindow::SetReportFontPoints(int points) {
  report_->SetFontPoints(points);
  // The print link's font follows the pane's.
  printLink_.fontName = gbk::FromQString(report_->font().families().value(0));
  printLink_.fontPoints = points;
}

void MainWindow::RunCommand(const app::Command& command) {
  // The qualified name calls the free function ui::RunCommand, not this member, and the dispatcher
  // runs inside it.
  ui::RunCommand([&] { dispatcher_.Run(command); });
}

// Prefers the current index when its text matches what the box shows. Otherwise it searches for an
// exact match, giving -1 when the typed text names no item. For example, if the current item is 0
// and row 2's text was typed, the result is 2.
int MainWindow::SelectedItem(const QComboBox* list) {
  const QString text = list->currentText();
  const int index = list->currentIndex();
  if (index >= 0 && list->itemText(index) == text) return index;
  return list->findText(text, Qt::MatchExactly);
}

birth::BirthInputPanel MainWindow::PanelInput() const {
  birth::BirthInputPanel in;
  in.nameA = Trimmed(panel_->nameA->text());
  in.nameB = Trimmed(panel_->nameB->text());
  in.xuxing = Trimmed(panel_->xuxing->currentText());
  in.sYear = Trimmed(panel_->sYear->currentText());
  in.sMonth = Trimmed(panel_->sMonth->currentText());
  in.sDay = Trimmed(panel_->sDay->currentText());
  in.sHour = Trimmed(panel_->sHour->currentText());
  in.fengzhong = Trimmed(panel_->fengzhong->currentText());
  // The calendar counts as solar only when the box shows its first item; any other item or typed
  // text gives false.
  in.solarCalendar = SelectedItem(panel_->comDate) == 0;
  return in;
}

std::string MainWindow::SexText() const { return Trimmed(panel_->sex->currentText()); }

app::ChartChoices MainWindow::ChartChoices() const { return chartStrip_->Choices(); }
birth::ChartSetup MainWindow::ChartSetup() const { return chartStrip_->Choices().Setup(); }


// The base handler runs first. shown_ makes the sizing and FormShow happen on the first show only,
// not each time the window is restored.
void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FitOuterSize();
  FormShow();
}

void MainWindow::FormShow() {
  // The main window's queries serve the main text database; nothing is
  // opened yet.
  adoQname_.SetConnectionString(textdb::MainDbConnection());
  adoTeam_.SetConnectionString(textdb::MainDbConnection());
  // Every conversion between date text and date value relies on this.
  platform::FixProcessDateFormat();
  panel_->nameA->setFocus(Qt::OtherFocusReason);
}

void MainWindow::FitOuterSize() {
  // The outer size includes the frame the window system draws; centre the
  // window on its screen.
  const QSize frame = frameGeometry().size() - geometry().size();
  // The frame size is read after the window is shown. For example, a 16 by 39 frame gives an 794
  // by 561 client.
  const QSize client(kOuterWidth - frame.width(), kOuterHeight - frame.height());
  if (client != size()) setFixedSize(client);
  if (QScreen* s = screen()) {
    const QRect avail = s->availableGeometry();
    // Centres on the outer size. For example, an available area of 1920 by 1040 at the origin
    // places the window at (555, 220).
    move(avail.x() + (avail.width() - kOuterWidth) / 2, avail.y() + (avail.height() - kOuterHeight) / 2);
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing the main window by any means ends the program at once.
  event->accept();
  // quit ends application.exec() in main even when other top-level windows are still open.
  QCoreApplication::quit();
}

}  // namespace ui

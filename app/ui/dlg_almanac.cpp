/*
 * Builds the almanac window as a form over an almanac::AlmanacDialog held in core_. Each action
 * copies widget text into core_ fields, calls a core_ method inside RunCommand, and then copies
 * core_'s results (overview, memo, hours, why, found) into labels, memos and tables. A day is
 * shown in one of two ways: the first show loads today through Show and then ShowEntry, and 测算
 * reads the boxes and calls Run. Both paths end in ShowDetails. A search goes RunSearch, Search,
 * ShowFound, and only after that does saving have days to write.
 */
#include "app/ui/dlg_almanac.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/ui/application.h"
#include "app/ui/file_dialogs.h"
#include "app/ui/fonts.h"
#include "app/ui/gbk_box.h"
#include "app/ui/qt_text.h"
#include "platform/gbk_qt.h"
#include "platform/files.h"
#include "platform/system.h"
#include "textdb/notice.h"

namespace ui {

namespace {

// Makes an editable drop-down of fixed width. NoInsert keeps typed text out of the list, so the
// items stay a fixed choice while any text can still be typed and read back with currentText.
QComboBox* DateBox(const std::vector<std::string>& items, int width, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setValidator(new GbkBoxValidator(kAnyLength, false, box));
  for (const std::string& item : items) box->addItem(Q(item));
  // The date is looked up as typed: an editable box would otherwise complete
  // a typed "1" to the first item that starts with it ("10").
  box->setCompleter(nullptr);
  box->setFixedWidth(width);
  return box;
}

// With autoDefault off, Enter in an editable box does not press a button, so Enter in the activity
// box reaches only its returnPressed connection.
QPushButton* PlainButton(const char* caption, QWidget* parent) {
  auto* b = new QPushButton(Q(caption), parent);
  b->setAutoDefault(false);
  return b;
}

// Makes a memo whose vertical bar is always shown and whose lines wrap at the widget's width. why_
// changes both settings after creation.
QPlainTextEdit* Memo(QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setFont(SongFont(9));
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  SpaceLines(memo);
  return memo;
}

// Makes a read-only table with one column per heading, no row numbers and rows 20 pixels high. A
// click selects the whole row, and the last column stretches. Rows are added later by the Show
// methods.
QTableWidget* Table(const std::vector<const char*>& headers, QWidget* parent) {
  auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
  QStringList labels;
  for (const char* h : headers) labels << Q(h);
  table->setHorizontalHeaderLabels(labels);
  table->verticalHeader()->setVisible(false);
  table->verticalHeader()->setDefaultSectionSize(20);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setWordWrap(false);
  table->horizontalHeader()->setStretchLastSection(true);
  table->setFont(SongFont(9));
  return table;
}

// The clash of a period as the day's clash line writes it: (戊午)马 and 南
// become 冲马(戊午)煞南.
std::string ClashLine(const almanac::Hour& h) {
  // Without a ')' in chong, the two parts are joined only by a space. Otherwise the text after ')'
  // comes first, then the bracketed part up to and including ')'.
  const std::size_t close = h.chong.find(')');
  if (close == std::string::npos) return h.chong + " " + h.sha;
  return "冲" + h.chong.substr(close + 1) + h.chong.substr(0, close + 1) + "煞" + h.sha;
}

// The activities of the search buttons, in their order.
const std::vector<std::string>& SearchItems() {
  // Built once on first call. Its order becomes the order of the activity box's items.
  static const std::vector<std::string> items = {"开市", "交易", "嫁娶", "入宅", "纳财", "订盟", "安门", "出行",
                                                 "开光", "求嗣", "祈福", "破土", "祭祀", "安葬", "立碑", "修造",
                                                 "造桥", "盖屋", "安香", "沐浴", "理发", "修坟", "求医", "挂匾"};
  return items;
}

// Joins the lines with newlines. An empty list gives an empty text.
QString Lines(const std::vector<std::string>& lines) {
  QStringList out;
  for (const std::string& line : lines) out << Q(line);
  return out.join(QLatin1Char('\n'));
}

}  // namespace

AlmanacWindow::AlmanacWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Q(almanac::kCaption));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // Closing frees the window, so the window from each opening command lasts only until it is
  // closed.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setSizeGripEnabled(true);
  setFont(SongFont(9));

  auto* root = new QVBoxLayout(this);
  auto* top = new QGroupBox(this);
  auto* grid = new QGridLayout(top);
  auto* choose = new QHBoxLayout;
  choose->addWidget(new QLabel(Q(almanac::kChooseLabel), top));
  sYear_ = DateBox(almanac::YearItems(), 72, top);
  sMonth_ = DateBox(almanac::MonthItems(), 52, top);
  sDay_ = DateBox(almanac::DayItems(), 52, top);
  choose->addWidget(sYear_);
  choose->addWidget(new QLabel(Q(almanac::kYearCaption), top));
  choose->addWidget(sMonth_);
  choose->addWidget(new QLabel(Q(almanac::kMonthCaption), top));
  choose->addWidget(sDay_);
  choose->addWidget(new QLabel(Q(almanac::kDayCaption), top));
  choose->addSpacing(12);
  run_ = PlainButton(almanac::kRunCaption, top);
  close_ = PlainButton(almanac::kCloseCaption, top);
  choose->addWidget(run_);
  choose->addWidget(close_);
  choose->addSpacing(12);
  choose->addWidget(new QLabel(Q("宜忌依："), top));
  tradition_ = new QComboBox(top);
  tradition_->addItem(Q("通书"));
  tradition_->addItem(Q("协纪辨方书"));
  choose->addWidget(tradition_);
  choose->addStretch(1);
  // The choose row spans both grid columns. In row 1, the caption takes column 0 and the red
  // overview takes column 1, the only column that stretches.
  grid->addLayout(choose, 0, 0, 1, 2);
  QFont bold = SongFont(9);
  bold.setBold(true);
  auto* overviewCaption = new QLabel(Q(almanac::kOverviewLabel), top);
  overviewCaption->setFont(bold);
  label1_ = new QLabel(top);
  label1_->setFont(bold);
  label1_->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
  label1_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  grid->addWidget(overviewCaption, 1, 0);
  grid->addWidget(label1_, 1, 1);
  grid->setColumnStretch(1, 1);
  root->addWidget(top);

  auto* result = new QGroupBox(Q(almanac::kResultGroup), this);
  auto* resultLayout = new QVBoxLayout(result);
  memo1_ = Memo(result);
  resultLayout->addWidget(memo1_);
  // The stretch factors 3, 3 and 2 share extra height among the result memo, the pages and the
  // glossary.
  root->addWidget(result, 3);

  // Under the day's entry: its hours, the reasons of its lists, the search.
  pages_ = new QTabWidget(this);
  hours_ = Table({"时辰", "干支", "值神", "吉凶", "冲煞", "宜", "忌"}, pages_);
  pages_->addTab(hours_, Q("十二时辰"));
  why_ = Memo(pages_);
  why_->setReadOnly(true);
  why_->setLineWrapMode(QPlainTextEdit::NoWrap);
  why_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  pages_->addTab(why_, Q("依据"));
  auto* search = new QWidget(pages_);
  auto* searchLayout = new QVBoxLayout(search);
  auto* searchRow = new QHBoxLayout;
  searchRow->addWidget(new QLabel(Q("事项："), search));
  activity_ = new QComboBox(search);
  activity_->setEditable(true);
  activity_->setInsertPolicy(QComboBox::NoInsert);
  activity_->setValidator(new GbkBoxValidator(kAnyLength, false, activity_));
  for (const std::string& item : SearchItems()) activity_->addItem(Q(item));
  activity_->setCompleter(nullptr);
  // Cleared after the box is filled, so it starts empty instead of showing the first activity as
  // typed text.
  activity_->setEditText(QString());
  activity_->setFixedWidth(96);
  searchRow->addWidget(activity_);
  search_ = PlainButton("查询九十天", search);
  save_ = PlainButton("另存为日历(.ics)…", search);
  // Stays disabled until ShowFound has days to save.
  save_->setEnabled(false);
  searchRow->addWidget(search_);
  searchRow->addWidget(save_);
  searchRow->addStretch(1);
  searchLayout->addLayout(searchRow);
  searchNote_ = new QLabel(search);
  searchLayout->addWidget(searchNote_);
  found_ = Table({"日期", "值神", "宜"}, search);
  searchLayout->addWidget(found_, 1);
  pages_->addTab(search, Q("吉日查询"));
  root->addWidget(pages_, 3);

  auto* glossary = new QGroupBox(Q(almanac::kGlossaryGroup), this);
  auto* glossaryLayout = new QVBoxLayout(glossary);
  memo2_ = Memo(glossary);
  memo2_->setReadOnly(true);
  memo2_->setPlainText(Lines(almanac::GlossaryLines()));
  glossaryLayout->addWidget(memo2_);
  root->addWidget(glossary, 2);

  // The connections are made after the boxes are filled, so adding the tradition items does not
  // already run the lambda below.
  connect(run_, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
  connect(close_, &QPushButton::clicked, this, &QDialog::close);
  // Another tradition shows the day again, and searches again.
  connect(tradition_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Index 1 is the second item, 协纪辨方书. Any other index gives 通书.
    core_.tradition = index == 1 ? almanac::Tradition::kXieji : almanac::Tradition::kTongshu;
    // The day runs again only if one has been shown, and the search only if one has been made. A
    // tradition chosen before either only sets core_.tradition.
    if (!core_.overview.empty()) RzBitBtn1Click();
    if (!core_.searchActivity.empty()) RunSearch();
  });
  connect(search_, &QPushButton::clicked, this, [this] { RunSearch(); });
  connect(activity_->lineEdit(), &QLineEdit::returnPressed, this, [this] { RunSearch(); });
  connect(save_, &QPushButton::clicked, this, [this] { SaveCalendar(); });

  // The size is set before centring because the centred rectangle is built from size().
  resize(680, 780);
  // Uses the parent's screen, or the primary one without a parent. With no screen at all, the
  // window stays where it was placed.
  if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
    QRect r(QPoint(0, 0), size());
    r.moveCenter(screen->availableGeometry().center());
    move(r.topLeft());
  }
}

// Used after core_.Show: the boxes are rewritten from core_ so they show the date core_ holds.
void AlmanacWindow::ShowEntry() {
  sYear_->setEditText(Q(core_.year));
  sMonth_->setEditText(Q(core_.month));
  sDay_->setEditText(Q(core_.day));
  label1_->setText(Q(core_.overview));
  memo1_->setPlainText(Lines(core_.memo));
  ShowDetails();
}

// The periods and the reasons of the day shown.
void AlmanacWindow::ShowDetails() {
  // core_.LoadDetails fills hours and why for the day core_ holds. The table then gets exactly
  // that many rows, so rows from an earlier day do not linger.
  RunCommand([this] { core_.LoadDetails(); });
  hours_->setRowCount(static_cast<int>(core_.hours.size()));
  const QColor luckyText(0xC0, 0, 0), luckyBack(0xFF, 0xF4, 0xD6);
  for (int row = 0; row < hours_->rowCount(); ++row) {
    const almanac::Hour& h = core_.hours[static_cast<std::size_t>(row)];
    // Only a luck of exactly 吉 marks a row.
    const bool lucky = h.luck == "吉";
    // There are seven cells, in the order of the seven headings. The third, for example, reads
    // tianshen(path).
    const std::string cells[] = {h.branch + "时", h.ganzhi, h.tianshen + "(" + h.path + ")", h.luck, ClashLine(h),
                                 h.yi, h.ji};
    for (int col = 0; col < 7; ++col) {
      auto* item = new QTableWidgetItem(Q(cells[col]));
      item->setToolTip(Q(cells[col]));
      // A lucky row gets the pale background on every cell, dark red text in the first four cells,
      // and bold only in the 吉凶 column.
      if (lucky) {
        item->setBackground(luckyBack);
        if (col <= 3) item->setForeground(luckyText);
        QFont f = item->font();
        f.setBold(col == 3);
        item->setFont(f);
      }
      hours_->setItem(row, col, item);
    }
  }
  hours_->resizeColumnsToContents();
  // A long 宜 list would push 忌 out of sight: it keeps a width of its own
  // and shows the whole list as a tip.
  if (hours_->columnWidth(5) > 280) hours_->setColumnWidth(5, 280);
  why_->setPlainText(Lines(core_.why));
}

void AlmanacWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only the first show loads today's entry. Later shows keep the date last shown.
  if (shown_) return;
  shown_ = true;
  // Today's entry at once, without a press of "测算".
  RunCommand([this] { core_.Show(platform::Now()); });
  ShowEntry();
}

void AlmanacWindow::RzBitBtn1Click() {
  // The typed texts go into core_ as they stand, and Run's result decides whether anything is
  // redrawn.
  core_.year = gbk::FromQString(sYear_->currentText());
  core_.month = gbk::FromQString(sMonth_->currentText());
  core_.day = gbk::FromQString(sDay_->currentText());
  bool shown = false;
  RunCommand([&] { shown = core_.Run(); });
  if (!shown) return;  // what the window shows stays
  // Unlike ShowEntry, this does not rewrite the boxes, so typed text stays as typed.
  label1_->setText(Q(core_.overview));
  memo1_->setPlainText(Lines(core_.memo));
  ShowDetails();
}

void AlmanacWindow::StartSearch(const std::string& activity) {
  // Page 2 is the third tab, 吉日查询.
  pages_->setCurrentIndex(2);
  activity_->setEditText(Q(activity));
  // An empty activity only puts focus on the box; nothing is searched.
  if (activity.empty()) {
    activity_->setFocus();
    return;
  }
  RunSearch();
}

void AlmanacWindow::RunSearch() {
  bool ran = false;
  // Searches the box's current text, typed or chosen, starting from now. If Search returns false,
  // the note, the table and the save button keep what they showed.
  RunCommand([&] { ran = core_.Search(gbk::FromQString(activity_->currentText()), platform::Now()); });
  if (ran) ShowFound();
}

void AlmanacWindow::ShowFound() {
  // For example, 2 days found for 嫁娶 give "<from> 至 <to> 宜嫁娶的日子，共 2 天". None found gives "<from> 至
  // <to> 没有宜嫁娶的日子".
  const std::string range = platform::FormatDate(core_.searchFrom) + " 至 " + platform::FormatDate(core_.searchTo);
  searchNote_->setText(Q(core_.found.empty()
                             ? range + " 没有宜" + core_.searchActivity + "的日子"
                             : range + " 宜" + core_.searchActivity + "的日子，共 " +
                                   std::to_string(core_.found.size()) + " 天"));
  // The rows follow found exactly, so an empty result empties the table.
  found_->setRowCount(static_cast<int>(core_.found.size()));
  for (int row = 0; row < found_->rowCount(); ++row) {
    const almanac::FoundDay& d = core_.found[static_cast<std::size_t>(row)];
    const std::string cells[] = {platform::FormatDate(d.date), d.spirit, d.yi};
    for (int col = 0; col < 3; ++col) {
      auto* item = new QTableWidgetItem(Q(cells[col]));
      item->setToolTip(Q(cells[col]));
      found_->setItem(row, col, item);
    }
  }
  found_->resizeColumnsToContents();
  // Save follows the latest result, so it is disabled again when a search finds nothing.
  save_->setEnabled(!core_.found.empty());
}

void AlmanacWindow::SaveCalendar() {
  if (core_.found.empty()) return;
  QString name;
  // A function set through SetSaveDialog replaces the file dialog. Its empty result counts as a
  // cancel, the same as a rejected dialog.
  if (askSaveName_) {
    name = askSaveName_();
  } else {
    QFileDialog dialog(this, Q("另存为日历"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(Q("日历文件 (*.ics)"));
    // The suggested name carries the activity, for example 宜嫁娶.ics.
    dialog.selectFile(Q("宜" + core_.searchActivity + ".ics"));
    PrepareFileDialog(dialog);
    if (dialog.exec() == QDialog::Accepted) name = dialog.selectedFiles().value(0);
  }
  if (name.isEmpty()) return;
  // encodeName turns the chosen name into the local 8-bit path that core_ writes to.
  const std::string path = QFile::encodeName(name).toStdString();
  // The replace question names the file that CalendarFileName gives for the path. Declining stops
  // before core_.SaveCalendar is called.
  if (!MayReplace(this, QFile::decodeName(almanac::AlmanacDialog::CalendarFileName(path).c_str()))) return;
  int error = 0;
  // A failed save shows the error code's text in a notice. A successful save shows nothing.
  if (!core_.SaveCalendar(path, &error))
    textdb::ShowNotice("日历没有保存：" + platform::WriteErrorText(error) + "。");
}

void InstallAlmanacCommands(app::CommandDispatcher& dispatcher, QWidget* parent) {
  // Each command makes a new window, and earlier windows stay open beside it.
  dispatcher.Set(app::Action::Almanac, [parent](const app::Command&) {
    auto* window = new AlmanacWindow(parent);
    window->show();
  });
  dispatcher.Set(app::Action::AlmanacSearch, [parent](const app::Command& command) {
    auto* window = new AlmanacWindow(parent);
    // show comes first, so showEvent loads today's entry before the search page is chosen.
    window->show();
    window->StartSearch(command.arg);
  });
}

}  // namespace ui

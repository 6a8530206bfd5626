/*
 * Runs the non-modal naming dialog over form_, which is built with the surname. The first time the
 * dialog is shown, form_.Show runs and the stroke-pattern list is filled. After that, choosing one
 * or two characters rebuilds the list, and the list's selection is passed to form_. Take fills the
 * two character columns, and Test checks the name typed into the given-name box. Each call into
 * form_ runs inside RunCommand, and the matching Show method then redraws from form_. The dialog
 * deletes itself when closed.
 */
#include "app/ui/dlg_names_change.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ui/application.h"
#include "app/ui/dlg_names_common.h"
#include "app/ui/fonts.h"

namespace ui {

namespace {

// The characters of a stroke count, one per line.
QString OnePerLine(const std::string& characters) {
  QString text;
  // Steps through by whole GBK characters, so double-byte characters are never split. For example,
  // two double-byte characters, four bytes in all, give two lines. The loop relies on CharLength
  // returning at least 1.
  for (std::size_t i = 0; i < characters.size();) {
    const std::size_t len = gbk::CharLength(characters, i);
    if (!text.isEmpty()) text += QLatin1Char('\n');
    text += Q(characters.substr(i, len));
    i += len;
  }
  return text;
}

QPlainTextEdit* ReadOnlyArea(QWidget* parent, const char* name) {
  auto* area = new QPlainTextEdit(parent);
  SpaceLines(area);  // the report pane's line spacing, set while it is empty
  area->setObjectName(QString::fromLatin1(name));
  area->setReadOnly(true);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return area;
}

}  // namespace

NameChangeDialog::NameChangeDialog(const std::string& surname, QWidget* parent)
    : QDialog(parent), form_(surname) {
  setObjectName(QStringLiteral("TFrmChangeName"));
  // Deleted on close and not modal, so the caller must not keep a pointer after the user closes
  // it.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setWindowTitle(Q("取名宝典"));
  resize(620, 480);

  surnameBox_ = new QLineEdit(Q(surname), this);
  surnameBox_->setObjectName(QStringLiteral("EdtXing"));
  surnameBox_->setReadOnly(true);
  surnameBox_->setFixedWidth(70);
  givenBox_ = new QLineEdit(this);
  givenBox_->setObjectName(QStringLiteral("EdtMing"));
  givenBox_->setValidator(new names_dlg::GbkBoxValidator(4, false, givenBox_));
  givenBox_->setFixedWidth(70);
  auto* test = new QPushButton(Q("确认测算"), this);

  oneChar_ = new QRadioButton(Q("一个字名"), this);
  twoChars_ = new QRadioButton(Q("两个字名"), this);
  // setChecked does not emit clicked, so ChooseLength is not called for the two-character default.
  twoChars_->setChecked(true);
  patterns_ = new QComboBox(this);
  patterns_->setObjectName(QStringLiteral("CmbBihua"));
  patterns_->setMinimumWidth(200);
  patterns_->setMaxVisibleItems(16);
  auto* take = new QPushButton(Q("取名"), this);

  firstArea_ = ReadOnlyArea(this, "MemFirst");
  secondArea_ = ReadOnlyArea(this, "MemSecond");
  firstArea_->setFixedWidth(64);
  secondArea_->setFixedWidth(64);
  result_ = ReadOnlyArea(this, "MemResult");
  auto* close = new QPushButton(Q("关闭"), this);

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(Q("姓"), this));
  top->addWidget(surnameBox_);
  top->addSpacing(12);
  top->addWidget(new QLabel(Q("名"), this));
  top->addWidget(givenBox_);
  top->addSpacing(12);
  top->addWidget(test);
  top->addStretch(1);

  auto* choice = new QHBoxLayout;
  choice->addWidget(oneChar_);
  choice->addWidget(twoChars_);
  choice->addSpacing(16);
  choice->addWidget(new QLabel(Q("笔画方式"), this));
  choice->addWidget(patterns_, 1);
  choice->addWidget(take);

  auto* characters = new QGridLayout;
  characters->addWidget(new QLabel(Q("名第一字"), this), 0, 0, Qt::AlignHCenter);
  characters->addWidget(new QLabel(Q("名第两字"), this), 0, 1, Qt::AlignHCenter);
  characters->addWidget(firstArea_, 1, 0);
  characters->addWidget(secondArea_, 1, 1);

  auto* resultGroup = new QGroupBox(Q("新名字测试结果"), this);
  auto* resultLayout = new QVBoxLayout(resultGroup);
  resultLayout->addWidget(result_);

  auto* middle = new QHBoxLayout;
  middle->addLayout(characters);
  middle->addWidget(resultGroup, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(choice);
  layout->addLayout(middle, 1);
  layout->addLayout(bottom);

  // Runs the length change through RunCommand, then refills the pattern list from form_. Each
  // radio button's connection keeps its own copy of this lambda.
  auto choose = [this](int length) {
    RunCommand([&] { form_.ChooseLength(length); });
    ShowPatterns();
  };
  connect(oneChar_, &QRadioButton::clicked, this, [choose] { choose(1); });
  connect(twoChars_, &QRadioButton::clicked, this, [choose] { choose(2); });
  // The index goes straight to form_.Select. ShowPatterns blocks this signal while it refills the
  // list, so clearing the list and filling it again never passes a passing index such as -1.
  connect(patterns_, &QComboBox::currentIndexChanged, this, [this](int index) { form_.Select(index); });
  connect(take, &QPushButton::clicked, this, [this] {
    RunCommand([this] { form_.TakeCharacters(); });
    ShowCharacters();
  });
  connect(test, &QPushButton::clicked, this, [this] {
    RunCommand([this] { form_.TestName(G(givenBox_->text())); });
    ShowResult();
  });
  connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void NameChangeDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // shown_ makes sure form_.Show and the first fill run only once, even if the dialog is hidden
  // and shown again.
  if (shown_) return;
  shown_ = true;
  RunCommand([this] { form_.Show(); });
  ShowPatterns();
}

void NameChangeDialog::ShowPatterns() {
  // Signals stay blocked until the blocker goes out of scope, which covers both the refill and the
  // final setCurrentIndex.
  const QSignalBlocker block(patterns_);
  patterns_->clear();
  for (const std::string& item : form_.PatternItems()) patterns_->addItem(Q(item));
  // The selection shown is the one form_ keeps, not whatever the list's previous position was.
  patterns_->setCurrentIndex(form_.Selected());
}

void NameChangeDialog::ShowCharacters() {
  firstArea_->setPlainText(OnePerLine(form_.FirstCharacters()));
  secondArea_->setPlainText(OnePerLine(form_.SecondCharacters()));
}

void NameChangeDialog::ShowResult() {
  QString text;
  // Result lines are joined with newlines, with no newline after the last one. An empty result
  // clears the area.
  for (std::size_t i = 0; i < form_.Result().size(); ++i) {
    if (i) text += QLatin1Char('\n');
    text += Q(form_.Result()[i]);
  }
  result_->setPlainText(text);
}

}  // namespace ui

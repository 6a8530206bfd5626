/*
 * Builds the modeless surname-origin dialog: an editable combo box filled once, at construction,
 * from form_'s surname list, a search button and a read-only text pane. Search hands the combo's
 * current text, as GBK, to form_.Search inside RunCommand and then joins the lines of form_.Text()
 * into the pane.
 */
#include "app/ui/dlg_names_origin.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/application.h"
#include "app/ui/dlg_names_common.h"
#include "app/ui/fonts.h"

namespace ui {

SurnameOriginDialog::SurnameOriginDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFrmNameCome"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setWindowTitle(Q("姓氏起源"));
  resize(520, 400);

  surnames_ = new QComboBox(this);
  surnames_->setObjectName(QStringLiteral("CmbXing"));
  surnames_->setEditable(true);
  surnames_->setInsertPolicy(QComboBox::NoInsert);
  // The typed surname has no byte limit; only text that GBK cannot hold is refused, and letters
  // keep their case.
  surnames_->setValidator(new names_dlg::GbkBoxValidator(ui::kAnyLength, false, surnames_));
  surnames_->setMaxVisibleItems(20);
  surnames_->setMinimumWidth(120);
  auto* search = new QPushButton(Q("开始搜索"), this);
  auto* close = new QPushButton(Q("关闭"), this);
  text_ = new QPlainTextEdit(this);
  SpaceLines(text_);
  text_->setObjectName(QStringLiteral("MemIntro"));
  text_->setReadOnly(true);

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(Q("请输入姓氏或选择："), this));
  top->addWidget(surnames_);
  top->addWidget(search);
  top->addWidget(close);
  top->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(text_, 1);

  // The list of surnames; a failing query shows its error and the dialog
  // stays open with an empty list.
  RunCommand([this] { form_.Open(); });
  for (const std::string& s : form_.Surnames()) surnames_->addItem(Q(s));
  // The dialog opens with no surname picked and an empty edit text, so nothing is searched until
  // the user types or chooses one.
  surnames_->setCurrentIndex(-1);
  surnames_->setEditText(QString());

  connect(search, &QPushButton::clicked, this, &SurnameOriginDialog::Search);
  connect(surnames_->lineEdit(), &QLineEdit::returnPressed, this, &SurnameOriginDialog::Search);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void SurnameOriginDialog::Search() {
  RunCommand([this] { form_.Search(G(surnames_->currentText())); });
  // Lines are joined with single newlines and no trailing one; an empty Text() gives an empty
  // pane.
  QString text;
  for (std::size_t i = 0; i < form_.Text().size(); ++i) {
    if (i) text += QLatin1Char('\n');
    text += Q(form_.Text()[i]);
  }
  text_->setPlainText(text);
}

}  // namespace ui

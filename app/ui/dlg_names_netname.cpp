/*
 * Builds the modal net-name dialog: a GBK-limited input box, a reckon and a close button, and a
 * result group holding a name line and a trait line. Reckon converts the typed text to GBK, asks
 * names::ReadNetName for a reading inside RunCommand, and writes the two lines only when the
 * reading is ok, so a reading that is not ok leaves the previous result on show.
 */
#include "app/ui/dlg_names_netname.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/application.h"
#include "app/ui/dlg_names_common.h"
#include "app/ui/spaced_label.h"
#include "names/net_name.h"

namespace ui {

NetNameDialog::NetNameDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFrmWangming"));
  setWindowTitle(Q("网名与性格"));
  setModal(true);
  resize(440, 180);

  edtmun_ = new QLineEdit(this);
  edtmun_->setObjectName(QStringLiteral("edtmun"));
  // The box takes at most 18 GBK bytes and turns small ASCII letters into capitals as they are
  // typed.
  edtmun_->setValidator(new names_dlg::GbkBoxValidator(18, true, edtmun_));
  auto* reckon = new QPushButton(Q("测算"), this);
  auto* close = new QPushButton(Q("关闭"), this);
  // No button becomes the default, so Enter in the box reaches returnPressed, which runs Reckon,
  // instead of pressing a button.
  reckon->setAutoDefault(false);
  close->setAutoDefault(false);

  nameLine_ = new QLabel(this);
  nameLine_->setObjectName(QStringLiteral("LblName"));
  traitLine_ = new SpacedLabel(QString(), this);
  traitLine_->setObjectName(QStringLiteral("LblTrait"));

  auto* input = new QHBoxLayout;
  input->addWidget(new QLabel(Q("输入网名："), this));
  input->addWidget(edtmun_, 1);
  input->addWidget(reckon);
  input->addWidget(close);

  auto* group = new QGroupBox(Q("测算结果"), this);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(nameLine_);
  groupLayout->addWidget(traitLine_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(input);
  layout->addWidget(group, 1);

  connect(reckon, &QPushButton::clicked, this, &NetNameDialog::Reckon);
  connect(edtmun_, &QLineEdit::returnPressed, this, &NetNameDialog::Reckon);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void NetNameDialog::keyPressEvent(QKeyEvent* event) {
  // Enter runs the reading through the input box; it never closes the
  // dialog.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
  QDialog::keyPressEvent(event);
}

void NetNameDialog::Reckon() {
  RunCommand([this] {
    const names::NetNameReading r = names::ReadNetName(G(edtmun_->text()));
    if (!r.ok) return;
    nameLine_->setText(Q(r.nameLine));
    traitLine_->setText(Q(r.traitLine));
  });
}

}  // namespace ui

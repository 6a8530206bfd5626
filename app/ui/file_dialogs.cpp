/*
 * Readies Qt's own file dialog: a proxy model rewrites the size and date columns in the program's
 * locale, the dialog is enlarged to fit, and the column widths are set from the font. MayReplace
 * asks whether an existing file may be overwritten, through a process-wide hook when a
 * ScopedReplaceQuestion has set one, otherwise through a message box.
 */
#include "app/ui/file_dialogs.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>

#include "platform/files.h"
#include "platform/gbk_qt.h"

namespace ui {
namespace {

// The file list's columns.
enum Column { kName = 0, kSize = 1, kType = 2, kModified = 3 };

// A file size as a Chinese system writes it: "805 字节", "76.00 KB",
// "24.81 MB", counted in steps of 1024.
QString SizeText(qint64 bytes, const QLocale& locale) {
  // For example, 805 gives "805 字节" and 77824 gives "76.00 KB"; the unit stops at TB, so larger
  // sizes stay counted in TB.
  static const char* const kUnits[] = {"KB", "MB", "GB", "TB"};
  if (bytes < 1024) return locale.toString(bytes) + gbk::ToQString(" 字节");
  double value = static_cast<double>(bytes);
  int unit = -1;
  while (value >= 1024 && unit + 1 < 4) {
    value /= 1024;
    ++unit;
  }
  return locale.toString(value, 'f', 2) + QLatin1Char(' ') + QLatin1String(kUnits[unit]);
}

// The dialog's file list as the program's locale writes it.  The toolkit's
// list writes sizes and dates in the locale of the system it runs on and
// names sizes in KiB and MiB, which a Chinese reader does not use.
class LocaleFileModel : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Only the display text of the size and date columns is replaced; every other column and role,
    // and any source model that is not a QFileSystemModel, passes through unchanged.
    if (role != Qt::DisplayRole || !files || (index.column() != kSize && index.column() != kModified))
      return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QLocale locale;
    if (index.column() == kSize) {
      // Folders show no size.
      if (files->isDir(source)) return QString();
      return SizeText(files->size(source), locale);
    }
    const QDateTime modified = files->lastModified(source);
    return modified.isValid() ? locale.toString(modified, QLocale::ShortFormat) : QString();
  }
};

std::function<bool(const QString&)>& ReplaceHook() {
  static std::function<bool(const QString&)> hook;
  return hook;
}

}  // namespace

void PrepareFileDialog(QFileDialog& dialog) {
  // The proxy model and the tree view looked up below belong to the widget-based dialog, which is
  // why the native one is turned off.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setProxyModel(new LocaleFileModel(&dialog));
  // Room for every column: the name takes what the others leave.
  const QFontMetrics m(dialog.font());
  // At least 126 digit widths wide and 38 lines tall, and never smaller than the dialog already
  // is.
  dialog.resize(qMax(dialog.width(), m.horizontalAdvance(QLatin1Char('0')) * 126),
                qMax(dialog.height(), m.height() * 38));
  // When no view of that name is found, the columns keep the toolkit's widths.
  if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(kName, QHeaderView::Stretch);
    const int pad = m.horizontalAdvance(QLatin1Char('0')) * 3;
    header->resizeSection(kSize, m.horizontalAdvance(QStringLiteral("1023.99 KB")) + pad);
    header->resizeSection(kType, m.horizontalAdvance(QLatin1Char('0')) * 24 + pad);
    header->resizeSection(kModified, m.horizontalAdvance(QStringLiteral("2000/12/31 23:59")) + pad);
  }
}

QString AskOpenFileName(QWidget* parent) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  PrepareFileDialog(dialog);
  if (dialog.exec() != QDialog::Accepted) return QString();
  return dialog.selectedFiles().value(0);
}

bool MayReplace(QWidget* parent, const QString& file) {
  if (!platform::NameTaken(QFile::encodeName(file).toStdString())) return true;
  // A hook, when set, gives the answer and no box is shown.
  if (ReplaceHook()) return ReplaceHook()(file);
  QMessageBox box(QMessageBox::Question, gbk::ToQString("保存"),
                  gbk::ToQString("文件“") + QFileInfo(file).fileName() + gbk::ToQString("”已经存在。\n要替换它吗？"),
                  QMessageBox::NoButton, parent);
  QPushButton* replace = box.addButton(gbk::ToQString("替换"), QMessageBox::YesRole);
  QPushButton* keep = box.addButton(gbk::ToQString("不替换"), QMessageBox::NoRole);
  box.setDefaultButton(keep);
  box.setEscapeButton(keep);
  box.exec();
  // Escape counts as "不替换", so every way of closing the box except the replace button returns
  // false.
  return box.clickedButton() == replace;
}

ScopedReplaceQuestion::ScopedReplaceQuestion(std::function<bool(const QString&)> answer)
    : previous_(std::move(ReplaceHook())) {
  ReplaceHook() = std::move(answer);
}

ScopedReplaceQuestion::~ScopedReplaceQuestion() { ReplaceHook() = std::move(previous_); }

}  // namespace ui

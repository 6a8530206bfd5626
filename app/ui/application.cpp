#include "app/ui/application.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTranslator>

#include <cstring>

#include <exception>

#include "app/core/main_form.h"
#include "app/ui/fonts.h"
#include "platform/gbk_qt.h"
#include "textdb/lookup.h"

namespace ui {
namespace {

std::function<void(const std::string&)>& ErrorHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

// The error's text; errors that carry none get a plain description.
void ShowCurrentError() {
  try {
    throw;
  } catch (const textdb::SilentAbort&) {
    // A silent stop: nothing to show.
  } catch (const std::bad_alloc&) {
    ShowErrorBox("内存不足。");
  } catch (const std::exception& e) {
    ShowErrorBox(e.what());
  } catch (...) {
    ShowErrorBox("发生未知错误。");
  }
}

QWidget* ActiveParent() {
  QWidget* w = QApplication::activeModalWidget();
  if (!w) w = QApplication::activeWindow();
  return w;
}

// A drop-down list's rows: drawn by the list's own delegate, made taller.
class ListRowDelegate : public QAbstractItemDelegate {
 public:
  // Takes over the list's own delegate, which keeps drawing the rows.
  ListRowDelegate(QAbstractItemDelegate* drawer, QObject* parent) : QAbstractItemDelegate(parent), drawer_(drawer) {
    drawer_->setParent(this);
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    drawer_->paint(painter, option, index);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = drawer_->sizeHint(option, index);
    size.setHeight(qMax(size.height(), ListRowHeight(option.fontMetrics)));
    return size;
  }
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
    return drawer_->editorEvent(event, model, option, index);
  }

 private:
  QAbstractItemDelegate* drawer_;
};

// The program's style: the toolkit's Fusion style, with the rows of the
// drop-down lists ListRowHeight high.  Only the delegates the toolkit gives
// a list are replaced, never one a window set on purpose.
class RowStyle : public QProxyStyle {
 public:
  RowStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void polish(QWidget* widget) override {
    QProxyStyle::polish(widget);
    auto* list = qobject_cast<QComboBox*>(widget);
    if (!list) return;
    QAbstractItemDelegate* own = list->itemDelegate();
    if (own && (own->inherits("QComboBoxDelegate") || own->inherits("QComboMenuDelegate")))
      list->setItemDelegate(new ListRowDelegate(own, list));
  }
  using QProxyStyle::polish;
};

// Words of the toolkit's own windows that its Chinese translation lacks:
// the file list names a folder in a context the translation does not
// cover, and calls a file's size 体积 where a Chinese system says 大小.
class ToolkitWords : public QTranslator {
 public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                    int /*n*/) const override {
    struct Word {
      const char* context;
      const char* source;
      const char* gbk;
    };
    static const Word kWords[] = {
        {"QAbstractFileIconProvider", "Folder", "文件夹"},
        {"QAbstractFileIconProvider", "File Folder", "文件夹"},
        {"QAbstractFileIconProvider", "Drive", "驱动器"},
        {"QAbstractFileIconProvider", "Shortcut", "快捷方式"},
        {"QAbstractFileIconProvider", "Alias", "替身"},
        {"QAbstractFileIconProvider", "Unknown", "未知"},
        {"QFileSystemModel", "Size", "大小"},
    };
    if (!context || !sourceText) return QString();
    for (const Word& w : kWords)
      if (std::strcmp(context, w.context) == 0 && std::strcmp(sourceText, w.source) == 0)
        return gbk::ToQString(w.gbk);
    return QString();
  }
  bool isEmpty() const override { return false; }
};

// The toolkit's own windows (the file dialogs, the page setup dialog, the
// buttons of message boxes) speak Chinese like the rest of the program.  The
// translation is looked for where the toolkit keeps it, then in the folder
// "translations" beside the executable; without it they keep their English.
// The program's own words are asked first.
void InstallToolkitTranslation(QApplication* application) {
  auto* translator = new QTranslator(application);
  const QString name = QStringLiteral("qtbase_zh_CN");
  if (translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      translator->load(name, QCoreApplication::applicationDirPath() + QStringLiteral("/translations"))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
  QCoreApplication::installTranslator(new ToolkitWords(application));
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // Numbers, dates, sizes and the names of file types in the toolkit's
  // windows follow Chinese (China), whatever the system's language.
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
  setAttribute(Qt::AA_DontUseNativeDialogs);
  const QString title = gbk::ToQString(app::kApplicationTitle);
  // The title is the application's name only: a display name would be
  // appended by the windowing system to the caption of every other window
  // ("提示 - ..."), whose captions are their own.
  setApplicationName(title);
  setStyle(new RowStyle);
  InstallToolkitTranslation(this);
  InstallSongFont();
  setFont(SongFont(9));
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowCurrentError();
    return false;
  }
}

void RunCommand(const std::function<void()>& command) {
  try {
    command();
  } catch (...) {
    ShowCurrentError();
  }
}

void ShowErrorBox(const std::string& text) {
  if (ErrorHook()) {
    ErrorHook()(text);
    return;
  }
  QMessageBox box(QMessageBox::Critical, gbk::ToQString(app::kApplicationTitle), gbk::ToQString(text),
                  QMessageBox::Ok, ActiveParent());
  box.exec();
}

void SetErrorBoxHook(std::function<void(const std::string&)> hook) { ErrorHook() = std::move(hook); }

void MessageBoxNotifier::Show(const std::string& text) {
  QMessageBox box(QMessageBox::Information, gbk::ToQString("提示"), gbk::ToQString(text), QMessageBox::Ok,
                  ActiveParent());
  box.exec();
}

}  // namespace ui

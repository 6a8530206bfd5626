#include "app/ui/application.h"

#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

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

// The toolkit's own windows (the file-open and page setup dialogs, the
// buttons of message boxes) speak Chinese like the rest of the program.  The
// translation is looked for where the toolkit keeps it, then in the folder
// "translations" beside the executable; without it they keep their English.
void InstallToolkitTranslation(QApplication* application) {
  auto* translator = new QTranslator(application);
  const QString name = QStringLiteral("qtbase_zh_CN");
  if (translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      translator->load(name, QCoreApplication::applicationDirPath() + QStringLiteral("/translations"))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  const QString title = gbk::ToQString(app::kApplicationTitle);
  // The title is the application's name only: a display name would be
  // appended by the windowing system to the caption of every other window
  // ("提示 - ..."), whose captions are their own.
  setApplicationName(title);
  setStyle(QStringLiteral("Fusion"));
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

// zorvath: the desktop program.  Start-up forces the date and time settings
// of the system default locale, creates the main window, names a damaged
// installation in an error box and runs the event loop until the user ends
// the program.
#include <QTimer>

#include <vector>

#include "app/ui/application.h"
#include "app/ui/main_window.h"
#include "platform/locale.h"
#include "textdb/installation.h"
#include "textdb/notice.h"

int main(int argc, char** argv) {
  ui::Application application(argc, argv);
  ui::MessageBoxNotifier notifier;
  const textdb::ScopedNotifier notices(&notifier);

  platform::ForceLocaleSettings(platform::SystemLocale());

  ui::MainWindow window;
  window.show();
  // A damaged installation is named once, over the window as soon as it is
  // up; the program then runs as it would, each lookup failing in its style.
  // The window weighs the databases too: a changed text would otherwise
  // pass as a reading.
  QTimer::singleShot(0, &window, [] {
    const std::vector<textdb::InstallationProblem> problems =
        textdb::CheckInstallation(std::string(), textdb::CheckDepth::Thorough);
    if (!problems.empty()) ui::ShowErrorBox(textdb::InstallationMessage(problems));
  });
  return application.exec();
}

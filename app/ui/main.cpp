// zorvath: the desktop program.  Start-up forces the date and time settings
// of the system default locale, creates the main window and runs the event
// loop until the user ends the program.
#include "app/ui/application.h"
#include "app/ui/main_window.h"
#include "platform/locale.h"
#include "textdb/notice.h"

int main(int argc, char** argv) {
  ui::Application application(argc, argv);
  ui::MessageBoxNotifier notifier;
  const textdb::ScopedNotifier notices(&notifier);

  platform::ForceLocaleSettings(platform::SystemLocale());

  ui::MainWindow window;
  window.show();
  return application.exec();
}

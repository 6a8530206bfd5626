/*
 * Wires three dispatcher actions to the constellation functions and passes them the main window's
 * record and report pane; the topic action first maps its command's argument to a topic kind.
 */
#include "app/ui/dlg_star.h"

#include "app/ui/main_window.h"
#include "app/ui/report_memo.h"
#include "constellation/star_report.h"
#include "constellation/topics.h"

namespace ui {

void InstallStarCommands(MainWindow& window) {
  app::CommandDispatcher& d = window.Dispatcher();
  // The handlers keep this raw pointer, so they are valid only while the window lives.
  MainWindow* w = &window;
  d.Set(app::Action::ConstellationReport, [w](const app::Command&) {
    constellation::RunConstellationCommand(w->PanelInput(), w->Record(), w->Report());
  });
  d.Set(app::Action::ConstellationOutlook,
        [w](const app::Command&) { constellation::WriteConstellationOutlook(w->Record(), w->Report()); });
  d.Set(app::Action::ConstellationTopic, [w](const app::Command& c) {
    const int kind = constellation::TopicKindOfCaption(c.arg);
    // A caption that maps to a negative kind runs nothing.
    if (kind >= 0) constellation::RunTopicCommand(kind, w->Record(), w->Report());
  });
}

}  // namespace ui

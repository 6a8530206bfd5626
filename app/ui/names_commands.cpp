/*
 * Sets five handlers on the main window's dispatcher. Each captures a raw pointer to the window
 * and reads the panel, record, queries or report pane only when its command runs, so it always
 * sees the current input. The dispatcher is a member of the window, so the pointer lives as long
 * as the handlers do.
 */
#include "app/ui/names_commands.h"

#include "app/ui/dlg_names_change.h"
#include "app/ui/dlg_names_netname.h"
#include "app/ui/dlg_names_origin.h"
#include "app/ui/main_window.h"
#include "app/ui/report_memo.h"
#include "birth/birth_input.h"
#include "names/name_report.h"
#include "textdb/notice.h"

namespace ui {

void InstallNameCommands(MainWindow& w) {
  using app::Action;
  app::CommandDispatcher& d = w.Dispatcher();
  MainWindow* window = &w;

  d.Set(Action::NameReport, [window](const app::Command&) {
    names::RunNameCommand(window->PanelInput(), window->Record(), window->Report());
  });
  d.Set(Action::ThreeTalent, [window](const app::Command&) {
    names::WriteThreeTalentReading(window->Record(), window->QueryName(), window->Report());
  });
  d.Set(Action::NameChange, [window](const app::Command&) {
    const birth::BirthInputPanel panel = window->PanelInput();
    // Both name parts are required. The notice names the first one missing, surname before given
    // name, and the record is left unchanged.
    if (panel.nameA.empty() || panel.nameB.empty()) {
      textdb::ShowNotice(panel.nameA.empty() ? birth::kNoSurnameNotice : birth::kNoGivenNameNotice);
      return;
    }
    window->Record().Surname = panel.nameA;
    window->Record().GivenName = panel.nameB;
    // The dialog is parented to the window and shown modeless, so the handler returns at once and
    // Qt's object tree owns the dialog.
    auto* dialog = new NameChangeDialog(panel.nameA, window);
    dialog->show();
  });
  d.Set(Action::SurnameOrigin, [window](const app::Command&) {
    auto* dialog = new SurnameOriginDialog(window);
    dialog->show();
  });
  d.Set(Action::NetName, [window](const app::Command&) {
    // This dialog is modal and lives on the stack, so the command returns only after it closes.
    NetNameDialog dialog(window);
    dialog.exec();
  });
}

}  // namespace ui

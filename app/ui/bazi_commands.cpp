#include "app/ui/bazi_commands.h"

#include "app/ui/main_window.h"
#include "app/ui/report_memo.h"
#include "bazi/report.h"

namespace ui {

void InstallBaziCommands(MainWindow& window) {
  app::CommandDispatcher& d = window.Dispatcher();
  MainWindow* w = &window;
  // The sex and the chart choices are read from the window when the report runs.
  auto inputs = [w] { return bazi::ReportInputs{w->SexText(), w->ChartSetup()}; };
  d.Set(app::Action::BaziReport, [w, inputs](const app::Command&) {
    bazi::RunBaziCommand(w->PanelInput(), w->Record(), w->Report(), inputs());
  });
  d.Set(app::Action::SingleSection, [w, inputs](const app::Command& c) {
    bazi::WriteBirthSectionReport(c.page, w->PanelInput(), w->Record(), w->Report(), inputs());
  });
}

}  // namespace ui

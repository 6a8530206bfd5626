#include "app/ui/divination_commands.h"

#include <QPointer>

#include <memory>

#include "app/ui/dlg_divination.h"
#include "app/ui/dlg_hexagram.h"
#include "app/ui/main_window.h"
#include "app/ui/report_memo.h"
#include "divination/zhuge.h"
#include "platform/gbk.h"
#include "textdb/notice.h"

namespace ui {
namespace {

// A modal dialog that each opening creates anew: the one left from the
// previous opening (closing only hid it) is destroyed first.  The main
// window owns the dialog, so it also goes when the window goes.
template <class Dialog>
app::CommandDispatcher::Handler FreshModal(MainWindow* window) {
  auto last = std::make_shared<QPointer<Dialog>>();
  return [window, last](const app::Command&) {
    delete last->data();
    *last = new Dialog(window);
    (*last)->exec();
  };
}

}  // namespace

void InstallDivinationCommands(MainWindow& w) {
  using app::Action;
  app::CommandDispatcher& d = w.Dispatcher();
  MainWindow* window = &w;

  // A cancelled dialog leaves the report on screen as it was, and fewer
  // than three characters give no reading but the request for three.
  d.Set(Action::ZhugeDivination, [window](const app::Command&) {
    const std::optional<std::string> text = AskThreeChars(window);
    if (!text) return;
    if (gbk::CharCount(*text) < 3 || text->size() < 6) {
      textdb::ShowNotice(divination::kZhugeThreeCharsNotice);
      return;
    }
    divination::WriteZhugeReport(*text, window->Report());
  });
  d.Set(Action::CoinHexagram, FreshModal<HexagramWindow>(window));
  d.Set(Action::Fingerprint, FreshModal<FingerprintWindow>(window));
  d.Set(Action::BoyOrGirl, FreshModal<BoyGirlWindow>(window));
  d.Set(Action::Omen, [window](const app::Command& c) { ShowOmen(c.arg, c.page, window); });
}

}  // namespace ui

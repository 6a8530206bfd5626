// The main window's commands as plain data: every menu, menu item and
// button, with the action it starts.  The window builds its menus and tabs
// from these tables and hands each activation to a CommandDispatcher.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace app {

enum class Action {
  None,  // present in the menus, carries no action
  // The report document and the program.
  NewReading,
  OpenRecord,
  SaveReport,    // 保存测算 and 保存: to the file the report was saved to, else asks
  SaveReportAs,  // 另存测算: always asks for a name
  PrintSetup,
  PrintReport,   // 打印结果 and 打印
  Exit,
  // Readings written into the report pane.
  BaziReport,
  NameReport,
  ConstellationReport,
  SingleSection,         // arg: the button caption ("生辰信息", "称骨算命", "血型论命")
  ThreeTalent,
  ConstellationOutlook,
  ConstellationTopic,    // arg: the button caption
  // Dialogs.
  ZhugeDivination,
  CoinHexagram,
  Almanac,
  AlmanacSearch,         // arg: the activity sought ("" to choose one)
  Fingerprint,
  NameChange,
  SurnameOrigin,
  Omen,                  // page: 0..6, arg: window caption
  QQPairing,
  MobileNumber,
  QQNumber,
  OtherNumber,
  NetName,
  BoyOrGirl,
  PerpetualCalendar,
  Note,                  // arg: note key ("a1" ...)
  PictureTopic,          // arg: topic title (the item's caption), page: family
                         // (0 风水, 1 面相, 2 痣相, 3 手相)
  // Publisher items.
  CustomerService,
  MailUs,
  QQChat,
  OtherProduct,
  HelpTopics,
  HomePage,
  About,
  Upgrade,
};

struct Command {
  Action action = Action::None;
  std::string arg;  // GBK
  int page = 0;
  friend bool operator==(const Command&, const Command&) = default;
};

struct MenuEntry {
  enum class Kind { Item, Submenu, Separator };
  Kind kind = Kind::Item;
  std::string caption;  // GBK; "&X" marks the accelerator
  Command command;      // items only
  std::vector<MenuEntry> children;  // submenus only
};

struct TopMenu {
  std::string caption;
  bool hidden = false;  // never shown; its commands are reached through the tabs
  std::vector<MenuEntry> items;
};

struct CommandButton {
  std::string caption;  // GBK, byte for byte (two captions end in a blank)
  Command command;
};

struct CommandPage {
  std::string caption;
  std::vector<CommandButton> buttons;
};

// The menu bar, left to right, hidden menus included.
const std::vector<TopMenu>& MainMenus();
// The four tab pages of command buttons, in order.
const std::vector<CommandPage>& CommandPages();
// The six buttons of the input panel.
const std::vector<CommandButton>& InputPanelButtons();
// The buttons of the report area's bottom strip ("打印", "保存", "退出", "QQ服务").
const std::vector<CommandButton>& BottomStripButtons();

// Every item of the menu tree in depth-first order (separators and
// submenus left out), with the captions of the menus above it.
struct MenuItemRef {
  std::vector<std::string> path;  // top menu caption, submenu captions..., item caption
  const MenuEntry* entry = nullptr;
};
std::vector<MenuItemRef> AllMenuItems();

// Runs commands: each action may have one handler; an action without one is
// inert.  Features register their handlers as they are built.
class CommandDispatcher {
 public:
  using Handler = std::function<void(const Command&)>;
  void Set(Action action, Handler handler);
  bool Has(Action action) const;
  // Returns false when the command carries no action or has no handler.
  // Errors of the handler are not caught here.
  bool Run(const Command& command) const;

 private:
  std::map<Action, Handler> handlers_;
};

}  // namespace app

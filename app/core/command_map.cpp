/*
 * Builds the main window's command tables once and serves them as constant data: four tab pages of
 * buttons, the menu bar tree, the input panel buttons and the bottom strip. Small helpers turn a
 * caption plus an Action, an optional text argument and an integer page into menu entries and
 * buttons; a caption with no command keeps Action::None. The hidden 周易, 星座 and 吉日 menus are copied
 * from the tab pages, so BuildMenus calls CommandPages first. AllMenuItems flattens the menu tree
 * into caption paths, and CommandDispatcher maps each action to at most one handler and runs it.
 */
#include "app/core/command_map.h"

#include "app/core/main_form.h"

namespace app {
namespace {

using Kind = MenuEntry::Kind;

// The arg and page default to empty and 0, so a command is equal to another only when all three
// fields match.
Command Do(Action action, std::string arg = {}, int page = 0) {
  return Command{action, std::move(arg), page};
}

// Without a command the item keeps the default Command, whose action is Action::None, so
// CommandDispatcher::Run refuses it.
MenuEntry Item(const char* caption, Command command = {}) {
  return MenuEntry{Kind::Item, caption, std::move(command), {}};
}

// Items that carry no action, one per caption.
std::vector<MenuEntry> Inert(std::initializer_list<const char*> captions) {
  std::vector<MenuEntry> items;
  for (const char* c : captions) items.push_back(Item(c));
  return items;
}

// A submenu carries no command of its own; only its children can be dispatched.
MenuEntry Sub(const char* caption, std::vector<MenuEntry> children) {
  return MenuEntry{Kind::Submenu, caption, {}, std::move(children)};
}

// Separators have neither caption nor command, and Collect skips them, so they never appear in
// AllMenuItems.
MenuEntry Sep() { return MenuEntry{Kind::Separator, {}, {}, {}}; }

// Picture topics carry their family in `page`: 0 风水, 1 面相, 2 痣相, 3 手相.
std::vector<MenuEntry> Pictures(int family, std::initializer_list<const char*> captions) {
  std::vector<MenuEntry> items;
  for (const char* c : captions) items.push_back(Item(c, Do(Action::PictureTopic, c, family)));
  return items;
}

// The key selects a stored note, looked up by LookupNote. The same key may sit under several
// menus, as a1 does under 起名 and 造命.
MenuEntry Note(const char* caption, const char* key) { return Item(caption, Do(Action::Note, key)); }

// Moves each new entry onto the end and keeps their order; the button overload below does the
// same.
void Append(std::vector<MenuEntry>& to, std::vector<MenuEntry> more) {
  for (auto& e : more) to.push_back(std::move(e));
}

CommandButton Button(const char* caption, Command command = {}) {
  return CommandButton{caption, std::move(command)};
}

// Buttons that are shown but start nothing.
std::vector<CommandButton> InertButtons(std::initializer_list<const char*> captions) {
  std::vector<CommandButton> buttons;
  for (const char* c : captions) buttons.push_back(Button(c));
  return buttons;
}

void Append(std::vector<CommandButton>& to, std::vector<CommandButton> more) {
  for (auto& b : more) to.push_back(std::move(b));
}

// Menu items that mirror a tab page (the hidden menus).
std::vector<MenuEntry> ItemsOf(const CommandPage& page) {
  std::vector<MenuEntry> items;
  // Copies each button's caption and command unchanged, so an inert button becomes an inert item
  // and the menu and the tab dispatch the same command.
  for (const CommandButton& b : page.buttons) items.push_back(Item(b.caption.c_str(), b.command));
  return items;
}

// Builds the pages in the order 算命, 周易, 星座, 吉日. BuildMenus reads pages 1 to 3 by index, so
// reordering or inserting a page changes which page each hidden menu copies.
std::vector<CommandPage> BuildPages() {
  std::vector<CommandPage> pages;

  CommandPage fate{"算命", {}};
  // SingleSection sends the caption together with a page number: 0 and 1 here and 9 for 血型论命
  // below. The hidden 算命 menu repeats these same three commands.
  fate.buttons = {
      Button("八字详批", Do(Action::BaziReport)),
      Button("生辰信息", Do(Action::SingleSection, "生辰信息", 0)),
      Button("四柱八字"),
      Button("称骨算命", Do(Action::SingleSection, "称骨算命", 1)),
  };
  Append(fate.buttons, InertButtons({"性格总论", "五行分析", "年月日时", "三命通会", "三世财运",
                                     "属相论命", "生日论命", "日干论命", "性格分析", "爱情婚姻",
                                     "事业功名", "财运分析", "健康分析"}));
  Append(fate.buttons, {
                           Button("血型论命", Do(Action::SingleSection, "血型论命", 9)),
                           Button("测字论命", Do(Action::ZhugeDivination)),
                           Button("指纹论命", Do(Action::Fingerprint)),
                           Button("姓名详批", Do(Action::NameReport)),
                           Button("起名宝典", Do(Action::NameChange)),
                           Button("快速起名"),
                           Button("姓名分析"),
                           Button("三才吉凶", Do(Action::ThreeTalent)),
                           Button("姓氏起源", Do(Action::SurnameOrigin)),
                       });
  pages.push_back(std::move(fate));

  CommandPage yi{"周易", {}};
  yi.buttons = {Button("金钱卦", Do(Action::CoinHexagram))};
  Append(yi.buttons, InertButtons({"八字排盘", "六壬起课 ", "六爻起卦", "奇门遁甲", "玄空飞星",
                                   "金口诀", "紫微斗数", "太乙神数"}));
  yi.buttons.push_back(Button("诸葛神数 ", Do(Action::ZhugeDivination)));
  pages.push_back(std::move(yi));

  CommandPage stars{"星座", {}};
  // Each topic sends its caption and a page index. The indices are not consecutive (星座缺陷 has 6),
  // so keep each caption paired with its number when moving buttons.
  stars.buttons = {
      Button("星座详批", Do(Action::ConstellationReport)),
      Button("本年运程"),
      Button("星座运程", Do(Action::ConstellationOutlook)),
      Button("情商解析", Do(Action::ConstellationTopic, "情商解析", 0)),
      Button("星座实力", Do(Action::ConstellationTopic, "星座实力", 1)),
      Button("星座名人", Do(Action::ConstellationTopic, "星座名人", 2)),
      Button("身体保健", Do(Action::ConstellationTopic, "身体保健", 3)),
      Button("五大建议", Do(Action::ConstellationTopic, "五大建议", 4)),
      Button("星座缺陷", Do(Action::ConstellationTopic, "星座缺陷", 6)),
  };
  Append(stars.buttons, InertButtons({"星座缘分", "星座排盘", "缘分测试"}));
  pages.push_back(std::move(stars));

  CommandPage days{"吉日", {}};
  // "吉日查询" opens the almanac's search of days; each "<activity>吉日"
  // searches the next ninety days for that activity.
  days.buttons = {Button("黄道吉日", Do(Action::Almanac)), Button("吉日查询", Do(Action::AlmanacSearch))};
  // Each activity adds one button, so the page ends with 2 + 24 = 26 buttons. For example 嫁娶 gives
  // the caption 嫁娶吉日 with arg 嫁娶, while the plain 吉日查询 button above sends no arg.
  for (const char* activity : {"开市", "交易", "嫁娶", "入宅", "纳财", "订盟", "安门", "出行", "开光", "求嗣", "祈福",
                               "破土", "祭祀", "安葬", "立碑", "修造", "造桥", "盖屋", "安香", "沐浴", "理发", "修坟",
                               "求医", "挂匾"}) {
    // The caption gets the 吉日 suffix, but the arg passed below stays the bare activity name.
    const std::string caption = std::string(activity) + "吉日";
    days.buttons.push_back(CommandButton{caption, Do(Action::AlmanacSearch, activity)});
  }
  pages.push_back(std::move(days));
  return pages;
}

// Builds the menu bar from left to right. Hidden menus (second field true) sit among the visible
// ones, and AllMenuItems walks them in this same order.
std::vector<TopMenu> BuildMenus() {
  // This call builds the pages if they are not built yet. The reference points to the
  // function-local static, so the ItemsOf copies below come from the finished tables.
  const std::vector<CommandPage>& pages = CommandPages();
  std::vector<TopMenu> menus;

  menus.push_back(TopMenu{"系统(&X)",
                          false,
                          {Item("新建测算", Do(Action::NewReading)),
                           Item("打开记录...", Do(Action::OpenRecord)),
                           Item("保存测算", Do(Action::SaveReport)), Item("另存测算", Do(Action::SaveReportAs)),
                           Sep(), Item("打印设置...", Do(Action::PrintSetup)),
                           Item("打印结果", Do(Action::PrintReport)), Sep(), Item("退出系统", Do(Action::Exit))}});

  {
    TopMenu naming{"起名(&Q)", false, {}};
    naming.items = {Item("姓名详批", Do(Action::NameReport)), Item("姓名分析"), Sep(),
                    Note("姓名原理", "a1"), Item("姓氏起源", Do(Action::SurnameOrigin)),
                    Item("起名宝典", Do(Action::NameChange)),
                    Item("三才吉凶", Do(Action::ThreeTalent)), Sep(), Item("常用汉字繁体字"),
                    Sub("起名规则", Inert({"取名规则", "企业取名规则", "取笔名规则", "取艺名规则"}))};
    Append(naming.items, Inert({"吉祥名字重要性", "姓名与命运", "姓名与性格", "五行与数字",
                                "五格剖象法", "数理暗示因素 ", "81数理运势诱导",
                                "姓名字划计算方法 ", "天人地格三才配置"}));
    menus.push_back(std::move(naming));
  }

  {
    // The hidden "算命" menu carries the long captions of the reading commands.
    TopMenu fate{"算命", true, {}};
    // This list is written out here rather than copied from pages[0], so its captions and order
    // differ from the 算命 tab. A command that changes on one side must also be changed on the
    // other.
    fate.items = {Item("八字详批", Do(Action::BaziReport)),
                  Item("生辰信息", Do(Action::SingleSection, "生辰信息", 0)),
                  Item("称骨算命", Do(Action::SingleSection, "称骨算命", 1)),
                  Item("血型论命", Do(Action::SingleSection, "血型论命", 9)), Sep()};
    Append(fate.items, Inert({"性格总论", "日干论命", "五行分析", "三命通会论命", "穷通宝鉴论命",
                              "年月日时论命", "性格分析", "爱情婚姻分析", "事业功名分析",
                              "财运分析", "健康分析", "三世财运论命"}));
    fate.items.push_back(Sep());
    fate.items.push_back(Item("测字论命", Do(Action::ZhugeDivination)));
    fate.items.push_back(Item("指纹论命", Do(Action::Fingerprint)));
    menus.push_back(std::move(fate));
  }
  // pages[1] is 周易 and pages[2] is 星座, by the order in BuildPages.
  menus.push_back(TopMenu{"周易", true, ItemsOf(pages[1])});
  menus.push_back(TopMenu{"星座", true, ItemsOf(pages[2])});

  {
    TopMenu folk{"民俗(&M)", false, {}};
    // The two arrays run in parallel. Entry i gives the item caption and the window caption sent
    // as arg, and i itself is sent as page; for example 眼跳测占卜 sends page 4 with 眼跳测吉凶. Both arrays
    // must stay seven long to match the loop bound.
    static const char* const kOmenItems[7] = {"打喷嚏占卜", "面热测占卜", "心惊测占卜", "犬吠测占卜",
                                              "眼跳测占卜", "耳热测占卜", "耳鸣测占卜"};
    static const char* const kOmenCaptions[7] = {"打喷嚏占卜吉凶", "面热测吉凶", "心惊测吉凶",
                                                 "犬吠测吉凶", "眼跳测吉凶", "耳热测吉凶",
                                                 "耳鸣测吉凶"};
    for (int i = 0; i < 7; ++i)
      folk.items.push_back(Item(kOmenItems[i], Do(Action::Omen, kOmenCaptions[i], i)));
    folk.items.push_back(Sep());
    Append(folk.items, Inert({"拜佛求签", "土地圣杯", "黄大仙签 ", "关帝神签 ", "太极神测",
                              "婚姻占卜", "眼形占卜 ", "手相占卜"}));
    menus.push_back(std::move(folk));
  }

  {
    TopMenu pairing{"配对(&P)", false, {Item("QQ缘分配对", Do(Action::QQPairing)), Sep()}};
    Append(pairing.items, Inert({"缘分测试", "婚姻配对", "星座配对", "生肖配对", "血型配对"}));
    menus.push_back(std::move(pairing));
  }

  {
    TopMenu fengshui{"风水(&F)", false, {}};
    // The first submenu holds notes, the second holds picture topics of family 0. Sub only wraps
    // its items, so each topic still carries its own family and caption.
    fengshui.items = {Sub("风水常识", {Note("风水常识", "c1"), Note("选房风水", "c2")}),
                      Sub("风水与爱情 ",
                          Pictures(0, {"卧室风水与爱情", "催旺桃花的布局", "床位摆放与婚姻",
                                    "镜子与夫妻感情", "旺姻缘的植物", "婚房布置宜忌"})),
                      Sep()};
    // A picture topic sends its caption byte for byte as arg, so a trailing blank such as the one
    // in 随意改房对风水影响 reaches the handler too.
    Append(fengshui.items,
           Pictures(0, {"家居风水开运方法", "财神摆放指南", "随意改房对风水影响 ",
                     "装修颜色与风水吉凶", "客厅招财布局", "最常见风水煞气及解救方法",
                     "除夕家居风水摆设与新年运", "6种类型的住宅学会驱邪避凶",
                     "家居装饰吉祥物的悬挂方法", "居家好风水的15件宝贝"}));
    fengshui.items.push_back(Sep());
    Append(fengshui.items,
           Inert({"家居风水注意几个方位", "六大贫贱家居风水", "改变运势的装修技巧",
                  "通用12种风水方式", "求职与家居风水", "本年家居风水新讲究",
                  "七项阳宅应注意事项"}));
    menus.push_back(std::move(fengshui));
  }

  {
    TopMenu face{"面相(&I)", false, {}};
    // Every face topic, including those inside the submenus below, sends family 1.
    face.items = Pictures(1, {"面型分析", "额形分析", "眉形分析", "下颚分析", "耳形分析", "鼻形分析",
                           "眼形分析", "嘴唇分析"});
    face.items.push_back(Sub("爱情面相图解", Pictures(1, {"不得不爱的女人", "不如不娶的女人",
                                                       "敬而远之型男人", "托付终身型男人"})));
    face.items.push_back(
        Sub("职场面相图解", Pictures(1, {"不如别跟的老板", "不能错过的人才", "最不听话的员工"})));
    Append(face.items, Pictures(1, {"面相十二宫部位解密图", "面相小人图", "麻衣神相十二宫解释",
                                 "旺夫运最强的女人面相图", "最得宠的女人面相特点"}));
    face.items.push_back(Sep());
    face.items.push_back(Sub("桃花面相", Inert({"桃花眼的面相", "招桃花的眉形", "烂桃花面相",
                                                "桃花运旺的女人", "桃花运旺的男人", "鼻与桃花运",
                                                "唇形看桃花"})));
    face.items.push_back(Sub("财运面相", Inert({"聚财的鼻相", "耳垂与财运", "守财的嘴形",
                                                "额头看财运", "漏财的面相", "旺财的女人面相",
                                                "偏财运面相", "中年发财的面相"})));
    face.items.push_back(Sub("职场面相", Inert({"适合创业的面相", "升职快的面相",
                                                "贵人运旺的面相", "易遭小人的面相",
                                                "领导者的面相", "适合经商的面相",
                                                "跳槽频繁的面相"})));
    face.items.push_back(Sub("面相吉凶", Inert({"印堂看吉凶", "气色看吉凶", "眉毛看吉凶",
                                                "眼神看吉凶", "人中看吉凶", "法令纹看吉凶",
                                                "下巴看吉凶", "颧骨看吉凶"})));
    face.items.push_back(Sub("开运面相", Inert({"化解面相缺陷", "修眉开运法", "发型与运势",
                                                "妆容开运法", "笑容开运法", "面痣与开运",
                                                "养气开运法"})));
    face.items.push_back(Sub("常见面相", Inert({"国字脸", "瓜子脸", "圆脸", "长脸", "方脸",
                                                "鹅蛋脸", "倒三角脸"})));
    menus.push_back(std::move(face));
  }

  {
    TopMenu moles{"痣相(&Z)", false, {}};
    // Mole topics send family 2.
    moles.items = Pictures(2, {"额头凶痣化解方法", "痣相与旺妻好男人", "痣相与旺夫老婆相",
                            "痣相与财富运", "痣相与有福女", "男女面痣图"});
    moles.items.push_back(Sep());
    Append(moles.items, Inert({"手腕间痣", "脚上痣", "三痣相连", "胸口痣", "手心痣", "痣相全身分析",
                               "痣相详解", "十大幸运痣", "十二星座幸运痣", "痣相吉凶占卜",
                               "男女痣相辨善恶", "痣斑189部位歌诀", "痣位与富贵命", "开运痣相"}));
    menus.push_back(std::move(moles));
  }

  {
    TopMenu palm{"手相(&S)", false, {}};
    // Palm topics send family 3.
    palm.items = Pictures(3, {"认识手相图解", "五指长短藏玄机图", "看手相的注意事项",
                           "各指节所代表的性格图", "幸福家庭婚姻线图", "掌型与人生图",
                           "手掌各部位分析图", "嫁给有钱人分析图", "危险婚姻对象分析图",
                           "10种手相透析你婚姻图", "手相揭开命运奥秘之一图",
                           "手相揭开命运奥秘之二图"});
    palm.items.push_back(Sep());
    palm.items.push_back(
        Sub("手相分布线", Inert({"生命线", "智慧线", "感情线", "事业线", "婚姻线", "财运线"})));
    palm.items.push_back(Sub("手相桃花运", Inert({"桃花纹", "婚姻线看桃花", "金星丘看桃花",
                                                  "感情线分叉", "掌色看桃花", "手指看恋爱观"})));
    palm.items.push_back(Sub("手相占卜", Inert({"掌纹测性格", "掌纹测健康", "掌纹测事业",
                                                "掌纹测财富", "掌纹测婚姻", "掌纹测子女"})));
    Append(palm.items, Inert({"四种手相与富贵命", "财运手相金手指", "手相与事业运", "论五指得失",
                              "笔迹辨人格", "指甲开运法", "手相与性格分析"}));
    menus.push_back(std::move(palm));
  }

  // pages[3] is the 吉日 page, so this hidden menu carries all 26 almanac commands.
  menus.push_back(TopMenu{"吉日", true, ItemsOf(pages[3])});
  menus.push_back(TopMenu{"解梦(&O)", false, Inert({"周公解析", "解梦全书"})});

  menus.push_back(TopMenu{"工具(&T)",
                          false,
                          {Item("手机号码分析", Do(Action::MobileNumber)),
                           Item("QQ号码分析", Do(Action::QQNumber)),
                           Item("更多数字分析", Do(Action::OtherNumber)), Sep(),
                           Item("网名分析", Do(Action::NetName)),
                           Item("生男生女", Do(Action::BoyOrGirl)),
                           Item("万年历法", Do(Action::PerpetualCalendar))}});

  {
    TopMenu destiny{"造命(&K)", false, {}};
    destiny.items = {
        Sub("八字与姓名",
            {Note("姓名原理", "a1"), Note("什么是八字", "a2"), Note("所谓三才", "a3"),
             Note("称骨算命法", "a4"), Note("血型测命", "a5"), Note("八字与起名的重要性", "a6"),
             Note("吉祥宝宝起名方法 ", "a7"), Note("择日生子（紧参考）", "a8")}),
        Sub("相学", Inert({"相学总论", "五官相法", "骨相精要", "气色观察", "声相论", "形神论"})),
        Sep(),
        Note("命自我立", "b1"),
        Note("三世因果经", "b2"),
        Note("心命歌", "b3"),
        Note("太上感应篇", "b4"),
        Note("孝经", "b5"),
        Note("孝悌歌", "b6"),
        Note("孝顺歌", "b7"),
        Note("亲恩歌", "b8"),
        Note("孝道良心歌", "b9"),
        Note("闺训千字文", "b10"),
        Note("孔子与小儿论", "b11"),
        Note("朱子治家格言", "b12"),
        Note("百忍歌", "b13"),
    };
    menus.push_back(std::move(destiny));
  }

  {
    // The captions embed the account number, while the commands below carry the bare account as
    // arg. These temporaries only need to outlive the Item calls, which copy the text into each
    // entry's std::string caption.
    const std::string chat = std::string("与QQ对话(") + kPublisherQQ + ")";
    const std::string chat2 = std::string("与QQ对话(") + kPublisherQQ2 + ")";
    TopMenu service{"服务(&W)", false, {}};
    service.items = {Item("客户服务", Do(Action::CustomerService)),
                     Item("给我们发邮件", Do(Action::MailUs)), Sep(),
                     Item(chat.c_str(), Do(Action::QQChat, kPublisherQQ)),
                     Item(chat2.c_str(), Do(Action::QQChat, kPublisherQQ2)), Sep(),
                     Sub("其他产品", {Item(kOtherProductName, Do(Action::OtherProduct))})};
    menus.push_back(std::move(service));
  }

  menus.push_back(TopMenu{"帮助(&H)",
                          false,
                          {Item("帮助主题", Do(Action::HelpTopics)),
                           Item("公司主页", Do(Action::HomePage)), Sep(),
                           Item("软件升级", Do(Action::Upgrade)), Sep(),
                           Item("关于系统", Do(Action::About))}});
  return menus;
}

// Walks the tree depth first. path holds the captions from the top menu down to e; each call
// pushes on entry and pops on exit, so path is unchanged after the call returns. Submenus recurse
// into their children, and only items are recorded.
void Collect(const MenuEntry& e, std::vector<std::string>& path, std::vector<MenuItemRef>& out) {
  if (e.kind == Kind::Separator) return;
  path.push_back(e.caption);
  if (e.kind == Kind::Item) {
    // The pointer refers into the MainMenus static, which is built once and never modified, so it
    // stays valid for as long as the program runs.
    out.push_back(MenuItemRef{path, &e});
  } else {
    for (const MenuEntry& c : e.children) Collect(c, path, out);
  }
  path.pop_back();
}

}  // namespace

const std::vector<CommandPage>& CommandPages() {
  // Built on the first call; every later call returns the same vector.
  static const std::vector<CommandPage> pages = BuildPages();
  return pages;
}

const std::vector<TopMenu>& MainMenus() {
  // BuildMenus itself calls CommandPages, so the pages are always built before the menus that copy
  // them.
  static const std::vector<TopMenu> menus = BuildMenus();
  return menus;
}

const std::vector<CommandButton>& InputPanelButtons() {
  static const std::vector<CommandButton> buttons = {
      Button("八字算命", Do(Action::BaziReport)),
      Button("姓名算命", Do(Action::NameReport)),
      Button("星座算命", Do(Action::ConstellationReport)),
      Button("诸葛算命", Do(Action::ZhugeDivination)),
      Button("金钱卦", Do(Action::CoinHexagram)),
      Button("黄道吉日", Do(Action::Almanac)),
  };
  return buttons;
}

const std::vector<CommandButton>& BottomStripButtons() {
  static const std::vector<CommandButton> buttons = {
      Button("打印", Do(Action::PrintReport)),
      Button("保存", Do(Action::SaveReport)),
      Button("退出", Do(Action::Exit)),
      Button("QQ服务", Do(Action::QQChat, kPublisherQQ)),
  };
  return buttons;
}

// Returns a new vector on each call. Each path starts with its top menu caption, for example
// {风水(&F), 风水常识, 选房风水}.
std::vector<MenuItemRef> AllMenuItems() {
  std::vector<MenuItemRef> out;
  for (const TopMenu& m : MainMenus()) {
    // Hidden menus are walked too, so a command can appear once under a hidden menu and again
    // under a visible one.
    std::vector<std::string> path{m.caption};
    for (const MenuEntry& e : m.items) Collect(e, path, out);
  }
  return out;
}

// A non-empty handler replaces any earlier one for the action. An empty handler removes the
// registration, making the action inert again.
void CommandDispatcher::Set(Action action, Handler handler) {
  if (handler)
    handlers_[action] = std::move(handler);
  else
    handlers_.erase(action);
}

bool CommandDispatcher::Has(Action action) const { return handlers_.count(action) != 0; }

bool CommandDispatcher::Run(const Command& command) const {
  // Action::None is refused before the lookup, so a handler registered for None never runs.
  if (command.action == Action::None) return false;
  auto it = handlers_.find(command.action);
  if (it == handlers_.end()) return false;
  it->second(command);
  return true;
}

}  // namespace app

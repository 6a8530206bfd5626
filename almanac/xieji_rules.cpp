#include "almanac/xieji_rules.h"

#include <array>
#include <stdexcept>
#include <string>

#include "calendar/lunar.h"

namespace almanac {
namespace {

// --- Small helpers over the cycle.

constexpr int Mod(int a, int n) { return ((a % n) + n) % n; }

// The four 季 branches 辰 未 戌 丑.
constexpr bool IsJiBranch(int b) { return b % 3 == 1; }

// The 三合 frame of a branch: 0 water (申子辰), 1 metal (巳酉丑), 2 fire
// (寅午戌), 3 wood (亥卯未).
constexpr int FrameOf(int branch) { return branch % 4; }

enum Branch { kZi, kChou, kYin, kMao, kChen, kSi, kWu, kWei, kShen, kYou, kXu, kHai };
enum Stem { kJia, kYi, kBing, kDing, kWuStem, kJi, kGeng, kXin, kRen, kGui };

// Parses a blank-separated list of pillar names (甲子 …) into pillar numbers.
std::vector<int> Pillars(std::string_view names) {
  std::vector<int> out;
  std::size_t pos = 0;
  while (pos < names.size()) {
    if (names[pos] == ' ') {
      ++pos;
      continue;
    }
    const std::string_view name = names.substr(pos, 4);
    int found = -1;
    for (int p = 0; p < 60; ++p)
      if (PillarName(p) == name) found = p;
    if (found < 0) throw std::logic_error("almanac: not a pillar in a rule table");
    out.push_back(found);
    pos += 4;
  }
  return out;
}

bool InPillars(const std::vector<int>& list, int pillar) {
  for (int p : list)
    if (p == pillar) return true;
  return false;
}

// --- Fixed texts.

constexpr std::array<std::string_view, 12> kJianChuNames = {
    "建", "除", "满", "平", "定", "执", "破", "危", "成", "收", "开", "闭"};

constexpr std::array<std::string_view, 12> kDaySpiritNames = {
    "青龙", "明堂", "天刑", "朱雀", "金匮", "天德", "白虎", "玉堂", "天牢", "玄武", "司命", "勾陈"};

// The foetus spirit of each day of the cycle: the place it occupies (the
// stem gives door, mill, stove, store or bed; the branch mortar, privy,
// furnace, gate, hen-roost or bed) and where it stands.
constexpr std::array<std::string_view, 60> kTaiShen = {
    "占门碓 外东南", "碓磨厕 外东南", "厨灶炉 外正南", "仓库门 外正南", "房床栖 外正南",
    "占门床 外正南", "占碓磨 外正南", "厨灶厕 外西南", "仓库炉 外西南", "房床门 外西南",
    "门鸡栖 外西南", "碓磨床 外西南", "厨灶碓 外西南", "仓库厕 外正西", "房床炉 外正西",
    "占大门 外正西", "碓磨栖 外正西", "厨灶床 外正西", "仓库碓 外西北", "房床厕 外西北",
    "占门炉 外西北", "碓磨门 外西北", "厨灶栖 外西北", "仓库床 外西北", "房床碓 外正北",
    "占门厕 外正北", "碓磨炉 外正北", "厨灶门 外正北", "仓库栖 外正北", "占房床 房内北",
    "占门碓 房内北", "碓磨厕 房内北", "厨灶炉 房内北", "仓库门 房内北", "房床栖 房内中",
    "占门床 房内中", "占碓磨 房内南", "厨灶厕 房内南", "仓库炉 房内南", "房床门 房内西",
    "门鸡栖 房内东", "碓磨床 房内东", "厨灶碓 房内东", "仓库厕 房内东", "房床炉 房内东",
    "占大门 外东北", "碓磨栖 外东北", "厨灶床 外东北", "仓库碓 外东北", "房床厕 外东北",
    "占门炉 外东北", "碓磨门 外正东", "厨灶栖 外正东", "仓库床 外正东", "房床碓 外正东",
    "占门厕 外正东", "碓磨炉 外东南", "厨灶门 外东南", "仓库栖 外东南", "占房床 外东南"};

constexpr std::array<std::string_view, 10> kPengZuStem = {
    "甲不开仓财物耗散", "乙不栽植千株不长", "丙不修灶必见灾殃", "丁不剃头头必生疮",
    "戊不受田田主不祥", "己不破券二比并亡", "庚不经络织机虚张", "辛不合酱主人不尝",
    "壬不汲水更难提防", "癸不词讼理弱敌强"};
constexpr std::array<std::string_view, 12> kPengZuBranch = {
    "子不问卜自惹祸殃", "丑不冠带主不还乡", "寅不祭祀神鬼不尝", "卯不穿井水泉不香",
    "辰不哭泣必主重丧", "巳不远行财物伏藏", "午不苫盖屋主更张", "未不服药毒气入肠",
    "申不安床鬼祟入房", "酉不会客醉坐颠狂", "戌不吃犬作怪上床", "亥不嫁娶不利新郎"};

// The 煞 of a day stands in the quarter opposite the 旺 branch of its
// frame: water (申子辰) south, metal (巳酉丑) east, fire (寅午戌) north, wood
// (亥卯未) west.
constexpr std::array<std::string_view, 4> kShaDirection = {"南", "东", "北", "西"};

// --- Spirit names.

struct SpiritInfo {
  std::string_view name;
  SpiritKind kind;
};
constexpr SpiritInfo kSpirits[kSpiritCount] = {
#define ZORVATH_ALMANAC_INFO(id, name, kind) {name, SpiritKind::kind},
    ZORVATH_ALMANAC_SPIRITS(ZORVATH_ALMANAC_INFO)
#undef ZORVATH_ALMANAC_INFO
};

using S = Spirit;
}  // namespace

// --- The cycle.

int PillarOf(int stem, int branch) {
  stem = Mod(stem, 10);
  branch = Mod(branch, 12);
  if (stem % 2 != branch % 2) return -1;
  // The pillar p has p mod 10 = stem and p mod 12 = branch.
  for (int p = stem; p < 60; p += 10)
    if (p % 12 == branch) return p;
  return -1;
}

std::string PillarName(int pillar) {
  pillar = Mod(pillar, 60);
  return std::string(calendar::Stems[StemOf(pillar)]) + calendar::Branches[BranchOf(pillar)];
}

int DayPillar(int dayNumber) { return Mod(dayNumber + 8, 60); }

int MonthPillar(int jieYear, int month) {
  // The 寅 month of 1984, a 甲子 year, is 丙寅 (pillar 2); the months run on
  // without a break from year to year.
  return Mod((jieYear - 1984) * 12 + (month - 1) + 2, 60);
}

std::string_view JianChuName(int officer) { return kJianChuNames[Mod(officer, 12)]; }

int DaySpirit(int month, int dayBranch) {
  const int qinglong = Mod(2 * (month - 1), 12);
  return Mod(dayBranch - qinglong, 12);
}

std::string_view DaySpiritName(int spirit) { return kDaySpiritNames[Mod(spirit, 12)]; }

std::string TaiShen(int pillar) { return std::string(kTaiShen[Mod(pillar, 60)]); }

std::string ClashText(int pillar) {
  pillar = Mod(pillar, 60);
  // The clashed pillar has the branch opposite the day's and the stem the
  // day's stem overcomes (甲 overcomes 戊, 乙 己 … 癸 丁): four stems on.
  const int opposite = PillarOf(Mod(StemOf(pillar) + 4, 10), Mod(BranchOf(pillar) + 6, 12));
  std::string out = "冲";
  out += calendar::Animals[BranchOf(opposite)];
  out += "(" + PillarName(opposite) + ")煞";
  out += kShaDirection[FrameOf(BranchOf(pillar))];
  return out;
}

std::string PengZu(int pillar) {
  pillar = Mod(pillar, 60);
  return std::string(kPengZuStem[StemOf(pillar)]) + " " + std::string(kPengZuBranch[BranchOf(pillar)]);
}

std::string_view SpiritName(Spirit s) { return kSpirits[static_cast<int>(s)].name; }
SpiritKind KindOf(Spirit s) { return kSpirits[static_cast<int>(s)].kind; }

Spirit SpiritOfName(std::string_view name) {
  for (int i = 0; i < kSpiritCount; ++i)
    if (kSpirits[i].name == name) return static_cast<Spirit>(i);
  throw std::invalid_argument("almanac: no spirit is named " + std::string(name));
}

std::string SpiritsText(const SpiritSet& spirits) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < kSpiritCount; i += 4) {
    int digit = 0;
    for (int b = 0; b < 4 && i + b < kSpiritCount; ++b)
      if (spirits[i + b]) digit |= 1 << b;
    out += kDigits[digit];
  }
  return out;
}

std::optional<SpiritSet> SpiritsOfText(std::string_view text) {
  if (text.size() != (kSpiritCount + 3) / 4) return std::nullopt;
  SpiritSet out;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return std::nullopt;
    for (int b = 0; b < 4; ++b) {
      if (!(digit & (1 << b))) continue;
      const std::size_t bit = 4 * k + b;
      if (bit >= static_cast<std::size_t>(kSpiritCount)) return std::nullopt;
      out.set(bit);
    }
  }
  return out;
}

std::string SpiritList(const SpiritSet& spirits, SpiritKind kind) {
  std::string out;
  for (int i = 0; i < kSpiritCount; ++i) {
    if (!spirits[i] || kSpirits[i].kind != kind) continue;
    if (!out.empty()) out += ' ';
    out += kSpirits[i].name;
  }
  return out;
}

// ---------------------------------------------------------------------------
// The spirits of a day.  Each rule is the one the manual's chapters of
// definitions (义例) adopt; where they correct an older table, the corrected
// form is used, as noted.
// ---------------------------------------------------------------------------
namespace {

// 天德 by month: a stem, or for the four 仲 months a trigram that stands for a
// branch (坤 申, 乾 亥, 艮 寅, 巽 巳: the manual pairs 乾 with 亥 and 寅, 坤 with
// 申 and 巳, and the day of a trigram is the day of its branch).
struct StemOrBranch {
  int stem = -1;
  int branch = -1;
};
constexpr std::array<StemOrBranch, 12> kTianDe = {{
    {kDing, -1}, {-1, kShen}, {kRen, -1}, {kXin, -1}, {-1, kHai}, {kJia, -1},
    {kGui, -1}, {-1, kYin}, {kBing, -1}, {kYi, -1}, {-1, kSi}, {kGeng, -1}}};
// 天德合: the stem that combines with the month's 天德 stem; none in the 仲
// months.
constexpr std::array<int, 12> kTianDeHe = {kRen, -1, kDing, kBing, -1, kJi, kWuStem, -1, kXin, kGeng, -1, kYi};
// 月德, 月德合 and 月空 by frame (water, metal, fire, wood).
constexpr std::array<int, 4> kYueDe = {kRen, kGeng, kBing, kJia};
constexpr std::array<int, 4> kYueDeHe = {kDing, kYi, kXin, kJi};
constexpr std::array<int, 4> kYueKong = {kBing, kJia, kRen, kGeng};
// 月恩: the stem the month branch gives birth to.
constexpr std::array<int, 12> kYueEn = {kBing, kDing, kGeng, kJi, kWuStem, kXin, kRen, kGui, kGeng, kYi, kJia, kXin};
// 临日 by month.
constexpr std::array<int, 12> kLinRi = {kWu, kHai, kShen, kChou, kXu, kMao, kZi, kSi, kYin, kWei, kChen, kYou};
// 劫煞, 灾煞, 月煞, 大时, 游祸, 天吏, 驿马, 五富 and 九空 by frame (water,
// metal, fire, wood).
constexpr std::array<int, 4> kJieSha = {kSi, kYin, kHai, kShen};
constexpr std::array<int, 4> kZaiSha = {kWu, kMao, kZi, kYou};
constexpr std::array<int, 4> kYueSha = {kWei, kChen, kChou, kXu};
constexpr std::array<int, 4> kDaShi = {kYou, kWu, kMao, kZi};
constexpr std::array<int, 4> kYouHuo = {kHai, kShen, kSi, kYin};
constexpr std::array<int, 4> kTianLi = {kMao, kZi, kYou, kWu};
constexpr std::array<int, 4> kYiMa = {kYin, kHai, kShen, kSi};
constexpr std::array<int, 4> kWuFu = {kSi, kShen, kHai, kYin};
constexpr std::array<int, 4> kJiuKong = {kXu, kWei, kChen, kChou};
// 月刑: the branch the month branch punishes (子卯, 寅巳申, 丑戌未; 辰午酉亥
// punish themselves).
constexpr std::array<int, 12> kXing = {kMao, kXu, kSi, kZi, kChen, kShen, kWu, kChou, kYin, kYou, kWei, kHai};
// 九坎 (also 九焦), 土符, 大煞 and 往亡 by month.
constexpr std::array<int, 12> kJiuKan = {kChen, kChou, kXu, kWei, kMao, kZi, kYou, kWu, kYin, kHai, kShen, kSi};
constexpr std::array<int, 12> kTuFu = {kChou, kSi, kYou, kYin, kWu, kXu, kMao, kWei, kHai, kChen, kShen, kZi};
constexpr std::array<int, 12> kDaSha = {kXu, kSi, kWu, kWei, kYin, kMao, kChen, kHai, kZi, kChou, kShen, kYou};
constexpr std::array<int, 12> kWangWang = {kYin, kSi, kShen, kHai, kMao, kWu, kYou, kZi, kChen, kWei, kXu, kChou};
// 复日: the stem that is the month branch's own (寅甲 卯乙 巳丙 午丁 申庚 酉辛
// 亥壬 子癸, 辰戌 戊, 丑未 己).
constexpr std::array<int, 12> kFuRi = {kJia, kYi, kWuStem, kBing, kDing, kJi, kGeng, kXin, kWuStem, kRen, kGui, kJi};
// 气往亡: the day of the month, counting the jie day as the first, from
// 立春 7, 惊蛰 14, 清明 21, 立夏 8 … 小寒 30.
constexpr std::array<int, 12> kQiWangWang = {7, 14, 21, 8, 16, 24, 9, 18, 27, 10, 20, 30};
// The nine spirits of rites (要安 … 续世): each stands on a branch in the
// first month, the opposite branch in the second, one branch on in the
// third, and so on.
constexpr int NineSpiritBranch(int first, int month) {
  return Mod(first + (month - 1) / 2 + (month % 2 == 0 ? 6 : 0), 12);
}

// 长星 and 短星 by lunar month and day (two days in the eighth and ninth
// months).
constexpr std::array<std::array<int, 2>, 12> kChangXing = {
    {{7, 0}, {4, 0}, {1, 0}, {9, 0}, {15, 0}, {10, 0}, {8, 0}, {2, 5}, {3, 4}, {1, 0}, {12, 0}, {9, 0}}};
constexpr std::array<std::array<int, 2>, 12> kDuanXing = {
    {{21, 0}, {19, 0}, {16, 0}, {25, 0}, {25, 0}, {20, 0}, {22, 0}, {18, 19}, {16, 17}, {14, 0}, {22, 0}, {25, 0}}};

// The days of the year's stem pairs: 岁德 (the stem for yang years, the
// combining stem's partner for yin years) and 岁德合, its partner.
constexpr std::array<int, 10> kSuiDe = {kJia, kGeng, kBing, kRen, kWuStem, kJia, kGeng, kBing, kRen, kWuStem};
constexpr int PartnerStem(int stem) { return (stem + 5) % 10; }
// 禄: the branch where a stem comes to office.
constexpr std::array<int, 10> kLu = {kYin, kMao, kSi, kWu, kSi, kWu, kShen, kYou, kHai, kZi};

// The days of the meetings and crossings of the yang and yin 建 (月建 and
// 月厌), month by month, as the manual's chapter of favours and taboos lists
// them under 月厌.
struct SpecialDayText {
  int month;
  std::string_view pillar;
  Spirit spirit;
};
struct SpecialDay {
  int month;
  int pillar;
  Spirit spirit;
};
constexpr SpecialDayText kSpecialDays[] = {
    {1, "甲戌", S::kDaHui}, {2, "乙酉", S::kDaHui}, {5, "丙午", S::kDaHui}, {6, "丁巳", S::kDaHui},
    {7, "庚辰", S::kDaHui}, {8, "辛卯", S::kDaHui}, {11, "壬子", S::kDaHui}, {12, "癸亥", S::kDaHui},
    {2, "己卯", S::kXiaoHui}, {3, "戊辰", S::kXiaoHui}, {4, "己巳", S::kXiaoHui}, {5, "戊午", S::kXiaoHui},
    {8, "己酉", S::kXiaoHui}, {9, "戊戌", S::kXiaoHui}, {10, "己亥", S::kXiaoHui}, {11, "戊子", S::kXiaoHui},
    {3, "戊辰", S::kDanYin}, {4, "己巳", S::kChunYang}, {9, "戊戌", S::kGuYang}, {10, "己亥", S::kChunYin},
    {3, "庚辰", S::kYinWei}, {9, "甲戌", S::kYinWei},
    {4, "癸亥", S::kJiaoPo}, {10, "丁巳", S::kJiaoPo},
    {5, "壬子", S::kJiChong}, {11, "丙午", S::kJiChong},
    {6, "癸丑", S::kYangPoYinChong}, {12, "丁未", S::kYangPoYinChong},
    {2, "己酉", S::kYinDaoChongYang}, {8, "己卯", S::kYinDaoChongYang},
    {1, "辛酉", S::kSanYin}, {7, "乙卯", S::kSanYin},
    {5, "丙午", S::kJuCuo}, {11, "壬子", S::kJuCuo},
    {4, "戊辰", S::kJueYin}, {10, "戊戌", S::kJueYang},
    {4, "丙午", S::kSuiBo}, {4, "戊午", S::kSuiBo}, {10, "壬子", S::kSuiBo}, {10, "戊子", S::kSuiBo},
    {6, "丙午", S::kZhuZhen}, {6, "戊午", S::kZhuZhen}, {12, "壬子", S::kZhuZhen}, {12, "戊子", S::kZhuZhen},
    {1, "甲寅", S::kYangCuo}, {2, "乙卯", S::kYangCuo}, {3, "甲辰", S::kYangCuo}, {4, "丁巳", S::kYangCuo},
    {4, "己巳", S::kYangCuo}, {6, "丁未", S::kYangCuo}, {6, "己未", S::kYangCuo}, {7, "庚申", S::kYangCuo},
    {8, "辛酉", S::kYangCuo}, {9, "庚戌", S::kYangCuo}, {10, "癸亥", S::kYangCuo}, {12, "癸丑", S::kYangCuo},
    {1, "庚戌", S::kYinCuo}, {2, "辛酉", S::kYinCuo}, {3, "庚申", S::kYinCuo}, {4, "丁未", S::kYinCuo},
    {4, "己未", S::kYinCuo}, {6, "丁巳", S::kYinCuo}, {6, "己巳", S::kYinCuo}, {7, "甲辰", S::kYinCuo},
    {8, "乙卯", S::kYinCuo}, {9, "甲寅", S::kYinCuo}, {10, "癸丑", S::kYinCuo}, {12, "癸亥", S::kYinCuo},
};

// Pillar tables of the manual, as it prints them.
struct PillarTables {
  // 阴阳不将 of each month (the eighth month's 癸己 read as 癸巳, the pillar
  // the list's order and the rule call for).
  std::array<std::vector<int>, 12> buJiang;
  // 地囊 as the manual corrects it from the trigrams of the seasons' frames
  // (the older table has 23 of its 48 characters wrong).
  std::array<std::vector<int>, 12> diNang;
  // 天愿 as the manual corrects it (太阳 and the month's ruling stem).
  std::array<int, 12> tianYuan{};
  std::vector<int> tianEn, mingFei, mingFeiDui, baZhuan, chuShuiLong, wuLu;
  std::array<std::vector<int>, 4> siHao, siFei, siJi, siQiong, baFeng;
  std::array<int, 4> tianShe{};
  std::vector<SpecialDay> special;  // kSpecialDays with their pillar numbers
};

const PillarTables& Tables() {
  static const PillarTables t = [] {
    PillarTables p;
    const std::array<std::string_view, 12> buJiang = {
        "辛亥 辛丑 辛卯 庚子 庚寅 己亥 己丑 己卯 丁亥 丁丑 丁卯 丙子 丙寅",
        "庚戌 庚子 庚寅 己亥 己丑 丁亥 丁丑 丙戌 丙子 丙寅 乙亥 乙丑",
        "己酉 己亥 己丑 丁酉 丁亥 丁丑 丙戌 丙子 乙酉 乙亥 乙丑 甲戌 甲子",
        "丁酉 丁亥 丙申 丙戌 丙子 乙酉 乙亥 甲申 甲戌 甲子 戊申 戊戌 戊子",
        "丙申 丙戌 乙未 乙酉 乙亥 甲申 甲戌 戊申 戊戌 癸未 癸酉 癸亥",
        "乙未 乙酉 甲午 甲申 甲戌 戊午 戊申 戊戌 癸未 癸酉 壬午 壬申 壬戌",
        "乙巳 乙未 乙酉 甲午 甲申 戊午 戊申 癸巳 癸未 癸酉 壬午 壬申",
        "甲辰 甲午 甲申 戊辰 戊午 戊申 癸巳 癸未 壬辰 壬午 壬申 辛巳 辛未",
        "戊辰 戊午 癸卯 癸巳 癸未 壬辰 壬午 辛卯 辛巳 辛未 庚辰 庚午",
        "癸卯 癸巳 壬寅 壬辰 壬午 辛卯 辛巳 庚寅 庚辰 庚午 己卯 己巳",
        "壬寅 壬辰 辛丑 辛卯 辛巳 庚寅 庚辰 己丑 己卯 己巳 丁丑 丁卯 丁巳",
        "辛丑 辛卯 庚子 庚寅 庚辰 己丑 己卯 丁丑 丁卯 丙子 丙寅 丙辰"};
    const std::array<std::string_view, 12> diNang = {
        "庚子 庚午", "乙未 癸丑", "甲子 壬午", "己卯 己酉", "壬戌 甲辰", "丙辰 丙戌",
        "丁巳 丁亥", "丙寅 丙申", "辛丑 辛未", "戊寅 戊申", "辛卯 辛酉", "癸酉 乙卯"};
    for (int m = 0; m < 12; ++m) {
      p.buJiang[m] = Pillars(buJiang[m]);
      p.diNang[m] = Pillars(diNang[m]);
    }
    const std::vector<int> yuan = Pillars("乙亥 甲戌 乙酉 丙申 丁未 戊午 己巳 庚辰 辛卯 壬寅 癸丑 甲子");
    for (int m = 0; m < 12; ++m) p.tianYuan[m] = yuan[m];
    p.tianEn = Pillars("甲子 乙丑 丙寅 丁卯 戊辰 己卯 庚辰 辛巳 壬午 癸未 己酉 庚戌 辛亥 壬子 癸丑");
    // 鸣吠 and 鸣吠对 as the manual settles them: 甲丙庚壬 with 午 and 申 and
    // 乙丁己辛癸 with 酉; their opposites with 卯, 寅 and 子 (戊, 己 and 甲子
    // left out).
    p.mingFei = Pillars("甲午 丙午 庚午 壬午 甲申 丙申 庚申 壬申 乙酉 丁酉 己酉 辛酉 癸酉");
    p.mingFeiDui = Pillars("丙子 庚子 壬子 甲寅 丙寅 庚寅 壬寅 乙卯 丁卯 辛卯 癸卯");
    p.baZhuan = Pillars("甲寅 丁未 己未 庚申 癸丑");
    p.chuShuiLong = Pillars("丙子 癸未 癸丑");
    p.wuLu = Pillars("甲辰 乙巳 丙申 丁亥 戊戌 己丑 庚辰 辛巳 壬申 癸亥");
    const std::array<std::string_view, 4> siHao = {"壬子", "乙卯", "戊午", "辛酉"};
    const std::array<std::string_view, 4> siFei = {"庚申 辛酉", "壬子 癸亥", "甲寅 乙卯", "丙午 丁巳"};
    const std::array<std::string_view, 4> siJi = {"甲子", "丙子", "庚子", "壬子"};
    const std::array<std::string_view, 4> siQiong = {"乙亥", "丁亥", "辛亥", "癸亥"};
    // 八风 as the manual reads the older rule: the season's 五虚 frame
    // without its own 旺 branch, with 丁 or 甲.
    const std::array<std::string_view, 4> baFeng = {"丁丑 丁巳", "甲申 甲辰", "丁未 丁亥", "甲戌 甲寅"};
    const std::vector<int> she = Pillars("戊寅 甲午 戊申 甲子");
    for (int s = 0; s < 4; ++s) {
      p.siHao[s] = Pillars(siHao[s]);
      p.siFei[s] = Pillars(siFei[s]);
      p.siJi[s] = Pillars(siJi[s]);
      p.siQiong[s] = Pillars(siQiong[s]);
      p.baFeng[s] = Pillars(baFeng[s]);
      p.tianShe[s] = she[s];
    }
    for (const SpecialDayText& sd : kSpecialDays) p.special.push_back({sd.month, Pillars(sd.pillar)[0], sd.spirit});
    return p;
  }();
  return t;
}

bool HitsStemOrBranch(const StemOrBranch& sb, int stem, int branch) {
  return (sb.stem >= 0 && sb.stem == stem) || (sb.branch >= 0 && sb.branch == branch);
}

// 无禄: the ten days whose stem's 禄 branch is empty in their decade.  The
// emptiness is filled, and the day is not counted, when a 德 stands on it,
// when the year, the month or the sun stands on the 禄 branch, or when the
// year's 德 meets the month's; 癸亥, where stem and branch both end, never
// escapes.
bool IsWuLu(const DayFacts& d, bool tianDeOrYueDe) {
  const auto& t = Tables();
  if (!InPillars(t.wuLu, d.pillar)) return false;
  if (d.pillar == 59) return true;
  if (tianDeOrYueDe) return false;
  const int stem = StemOf(d.pillar);
  const int lu = kLu[stem];
  const int yearPillar = Mod(d.jieYear - 4, 60);
  const int monthPillar = MonthPillar(d.jieYear, d.month);
  const int frame = FrameOf(MonthBranch(d.month));
  if (BranchOf(yearPillar) == lu || BranchOf(monthPillar) == lu || d.sunBranch == lu) return false;
  const int suiDe = kSuiDe[StemOf(yearPillar)];
  if (stem == PartnerStem(suiDe) && stem == kYueDeHe[frame]) return false;       // 岁德合 meets 月德合
  if (stem == suiDe && stem == kTianDeHe[d.month - 1]) return false;              // 岁德 meets 天德合
  if (StemOf(yearPillar) == stem && StemOf(monthPillar) == stem) return false;    // 天干三朋
  return true;
}

// 反支: counted from the branch of the lunar month's first day: a month
// opened on 戌 or 亥 has it on the first day, on 申 or 酉 the second … on 子
// or 丑 the sixth.
bool IsFanZhi(const DayFacts& d) {
  const int firstBranch = Mod(BranchOf(d.pillar) - (d.lunarDay - 1), 12);
  return d.lunarDay == 6 - firstBranch / 2;
}

// 上朔: a yang year's stem counted from 寅 to 亥, a yin year's from 丑 to 巳,
// gives the stem of the one day (甲年癸亥 乙年己巳 …).
int ShangShuoPillar(int jieYear) {
  const int yearStem = Mod(jieYear - 4, 10);
  return yearStem % 2 == 0 ? PillarOf(yearStem + 9, kHai) : PillarOf(yearStem + 4, kSi);
}

}  // namespace

SpiritSet SpiritsOf(const DayFacts& d) {
  const auto& t = Tables();
  SpiritSet s;
  auto put = [&s](Spirit x) { s.set(static_cast<std::size_t>(x)); };

  const int stem = StemOf(d.pillar);
  const int br = BranchOf(d.pillar);
  const int m = d.month;
  const int mi = m - 1;
  const int mb = MonthBranch(m);
  const int season = SeasonOf(m);
  const int frame = FrameOf(mb);
  const int officer = JianChu(mb, br);

  // Virtues.
  if (HitsStemOrBranch(kTianDe[mi], stem, br)) put(S::kTianDe);
  if (stem == kYueDe[frame]) put(S::kYueDe);
  if (stem == kTianDeHe[mi]) put(S::kTianDeHe);
  if (stem == kYueDeHe[frame]) put(S::kYueDeHe);
  if (stem == kYueKong[frame]) put(S::kYueKong);
  if (InPillars(t.tianEn, d.pillar)) put(S::kTianEn);
  if (d.pillar == t.tianShe[season]) put(S::kTianShe);
  // 母仓: the branches that give birth to the season's element; in the
  // 土王用事 spans, 巳 and 午 (fire gives birth to earth).
  {
    bool mu = false;
    if (d.earthRule) {
      mu = br == kSi || br == kWu;
    } else {
      switch (season) {
        case 0: mu = br == kHai || br == kZi; break;
        case 1: mu = br == kYin || br == kMao; break;
        case 2: mu = IsJiBranch(br); break;
        default: mu = br == kShen || br == kYou; break;
      }
    }
    if (mu) put(S::kMuCang);
  }
  if (d.pillar == t.tianYuan[mi]) put(S::kTianYuan);
  if (stem == kYueEn[mi]) put(S::kYueEn);
  // 四相: the stems of the element the season's element gives birth to
  // (spring 丙丁, summer 戊己, autumn 壬癸, winter 甲乙).
  if (stem / 2 == std::array<int, 4>{1, 2, 4, 0}[season]) put(S::kSiXiang);
  if (br == std::array<int, 4>{kWu, kChen, kZi, kYin}[season]) put(S::kShiDe);
  if (br == Mod(kXu + 2 * mi, 12)) put(S::kYangDe);
  if (br == Mod(kYou - 2 * mi, 12)) put(S::kYinDe);
  // 王 官 守 相 民: the season's 临官 and 帝旺 branches, its earth, and the
  // branches of the element it gives birth to (守日 as the manual moves it
  // to the season's earth branch).
  if (br == Mod(kYin + 3 * season, 12)) put(S::kWangRi);
  if (br == Mod(kMao + 3 * season, 12)) put(S::kGuanRi);
  if (br == Mod(kChen + 3 * season, 12)) put(S::kShouRi);
  if (br == Mod(kSi + 3 * season, 12)) put(S::kXiangRi);
  if (br == Mod(kWu + 3 * season, 12)) put(S::kMinRi);
  if (br != mb && FrameOf(br) == frame) put(S::kSanHe);
  if (br == kLinRi[mi]) put(S::kLinRi);
  if (br == kYiMa[frame]) {
    put(S::kYiMa);
    put(S::kTianHou);
  }
  if (br == Mod(kWu + 2 * mi, 12)) put(S::kTianMa);
  if (Mod(br - (kZi - mi), 12) < 4) put(S::kBingJi);
  if (Mod(br + mb, 12) == 1) put(S::kLiuHe);
  if (br == Mod(kChen - mi, 12)) put(S::kLiuYi);
  if (br == kWuFu[frame]) put(S::kWuFu);
  if (br == Mod(kYin - mi, 12)) put(S::kTianCang);
  if (InPillars(t.buJiang[mi], d.pillar)) put(S::kBuJiang);
  if (br == NineSpiritBranch(kYin, m)) put(S::kYaoAn);
  if (br == NineSpiritBranch(kWei, m)) put(S::kJingAn);
  if (br == NineSpiritBranch(kMao, m)) put(S::kYuYu);
  if (br == NineSpiritBranch(kChen, m)) put(S::kJinTang);
  if (br == NineSpiritBranch(kShen, m)) put(S::kPuHu);
  if (br == NineSpiritBranch(kYou, m)) put(S::kFuSheng);
  if (br == NineSpiritBranch(kHai, m)) put(S::kShengXin);
  if (br == NineSpiritBranch(kZi, m)) put(S::kYiHou);
  if (br == NineSpiritBranch(kChou, m)) {
    put(S::kXuShi);
    put(S::kXueJi);  // 血忌 stands where 续世 stands
  }
  if (br == Mod(kShen + 2 * (mi / 2), 12)) put(S::kJieShen);
  if (br == kShen || br == kYou) {
    put(S::kChuShen);
    put(S::kWuLi);
  }
  if (br == kYin || br == kMao) put(S::kWuHe);
  if (InPillars(t.mingFei, d.pillar)) put(S::kMingFei);
  if (InPillars(t.mingFeiDui, d.pillar)) put(S::kMingFeiDui);

  // The officers and the spirits that share their day.
  const bool yangMonth = m % 2 == 1;  // months of 寅 辰 午 申 戌 子
  switch (officer) {
    case 0: put(S::kJianDay); put(S::kBingFu); put(S::kYueJian); put(S::kXiaoShi); put(S::kTuFuHouse); break;
    case 1: put(S::kChuDay); put(S::kJiQi); put(S::kBingBao); break;
    case 2:
      put(S::kManDay); put(S::kTianWu); put(S::kFuDe);
      if (mb == kShen) put(S::kTianGou);  // 满 on 戌, in the month of 申 only
      break;
    case 3: put(S::kPingDay); put(S::kSiShen); put(yangMonth ? S::kTianGang : S::kHeKui); break;
    case 4: put(S::kDingDay); put(S::kShiYin); put(S::kSiQi); break;
    case 5: put(S::kZhiDay); put(S::kXiaoHao); break;
    case 6: put(S::kPoDay); put(S::kYuePo); put(S::kDaHao); break;
    case 7: put(S::kWeiDay); break;
    case 8: put(S::kChengDay); put(S::kTianXi); put(S::kTianYi); break;
    case 9: put(S::kShouDay); put(yangMonth ? S::kHeKui : S::kTianGang); break;
    case 10: put(S::kKaiDay); put(S::kShiYang); put(S::kShengQi); break;
    default: put(S::kBiDay); put(S::kXueZhi); break;
  }

  // Unlucky spirits of the month.
  if (br == kJieSha[frame]) put(S::kJieSha);
  if (br == kZaiSha[frame]) {
    put(S::kZaiSha);
    put(S::kTianHuo);  // the manual sets 天火 on 灾煞's day
  }
  if (br == kYueSha[frame]) {
    put(S::kYueSha);
    put(S::kYueXu);
  }
  if (br == kXing[mb]) put(S::kYueXing);
  if (Mod(br + mb, 12) == 7) put(S::kYueHai);
  if (br == Mod(kXu - mi, 12)) {
    put(S::kYueYan);
    put(S::kDiHuo);
  }
  if (br == Mod(kChen - mi, 12)) {
    put(S::kYanDui);
    put(S::kZhaoYao);
  }
  if (br == kDaShi[frame]) {
    put(S::kDaShi);
    put(S::kDaBai);
    put(S::kXianChi);
  }
  if (br == kYouHuo[frame]) put(S::kYouHuo);
  if (br == kTianLi[frame]) {
    put(S::kTianLi);
    put(S::kZhiSi);
  }
  if (br == Mod(kChou - mi, 12)) put(S::kTianZei);
  if (br == Mod(kXu + 3 * season, 12)) put(S::kSiJi);
  if (InPillars(t.siHao[season], d.pillar)) put(S::kSiHao);
  if (InPillars(t.siFei[season], d.pillar)) put(S::kSiFei);
  {
    const bool siJi = InPillars(t.siJi[season], d.pillar);
    const bool siQiong = InPillars(t.siQiong[season], d.pillar);
    if (siJi) put(S::kSiJiDay);
    if (siQiong) put(S::kSiQiong);
    if (siJi || siQiong) put(std::array<Spirit, 4>{S::kBaLong, S::kQiNiao, S::kJiuHu, S::kLiuShe}[season]);
  }
  if (FrameOf(br) == std::array<int, 4>{1, 0, 3, 2}[season]) put(S::kWuXu);
  if (InPillars(t.baFeng[season], d.pillar)) put(S::kBaFeng);
  {
    // 五墓: the season's ruling stem on its own tomb; the four 季 months
    // earth's, 戊辰.
    static const std::vector<int> wuMu = Pillars("乙未 乙未 戊辰 丙戌 丙戌 戊辰 辛丑 辛丑 戊辰 壬辰 壬辰 戊辰");
    if (d.pillar == wuMu[mi]) put(S::kWuMu);
  }
  if (br == kJiuKong[frame]) put(S::kJiuKong);
  if (br == kJiuKan[mi]) {
    put(S::kJiuKan);
    put(S::kJiuJiao);
  }
  if (br == kTuFu[mi]) put(S::kTuFuTally);
  if (InPillars(t.diNang[mi], d.pillar)) put(S::kDiNang);
  if (br == Mod(kYin - 2 * mi, 12)) put(S::kBingJin);
  if (br == kDaSha[mi]) put(S::kDaSha);
  if (br == std::array<int, 3>{kZi, kChou, kYin}[m % 3]) put(S::kGuiJi);  // 季 子, 孟 丑, 仲 寅
  if (br == kWangWang[mi]) put(S::kWangWang);
  if (d.daysIntoMonth == kQiWangWang[mi]) put(S::kQiWangWang);
  if (stem == kFuRi[mi]) put(S::kFuRi);
  // 重日: the days of 巳 and 亥, where yang and yin each reach their
  // height (the manual's text reads 己亥 for 巳亥).
  if (br == kSi || br == kHai) put(S::kChongRi);
  if (InPillars(t.baZhuan, d.pillar)) put(S::kBaZhuan);
  if (InPillars(t.chuShuiLong, d.pillar)) put(S::kChuShuiLong);
  if (IsWuLu(d, s[static_cast<std::size_t>(S::kTianDe)] || s[static_cast<std::size_t>(S::kYueDe)])) put(S::kWuLu);
  if (IsFanZhi(d)) put(S::kFanZhi);
  if (d.pillar == ShangShuoPillar(d.jieYear)) put(S::kShangShuo);
  if (d.eveOfEquinoxOrSolstice) put(S::kSiLi);
  if (d.eveOfSeasonStart) put(S::kSiJue);
  {
    const auto& cx = kChangXing[d.lunarMonth - 1];
    const auto& dx = kDuanXing[d.lunarMonth - 1];
    if (d.lunarDay == cx[0] || d.lunarDay == cx[1]) put(S::kChangXing);
    if (d.lunarDay == dx[0] || d.lunarDay == dx[1]) put(S::kDuanXing);
  }
  for (const SpecialDay& sd : t.special)
    if (sd.month == m && sd.pillar == d.pillar) put(sd.spirit);

  // Marks the affairs test.
  if (br == kHai || br == kZi) put(S::kHaiZiDay);
  if (stem == kYi) put(S::kYiStemDay);
  if (stem == kDing) put(S::kDingStemDay);
  if (br == kChou) put(S::kChouBranchDay);
  if (br == kYin) put(S::kYinBranchDay);
  if (br == kSi) put(S::kSiBranchDay);
  if (br == kWu) put(S::kWuBranchDay);
  if (br == kWei) put(S::kWeiBranchDay);
  if (br == kShen) put(S::kShenBranchDay);
  if (br == kHai) put(S::kHaiBranchDay);
  if (d.lunarDay == 12) put(S::kDay12);
  if (d.lunarDay == 15) put(S::kDay15);
  // 朔 and 望 are the first and fifteenth; the quarters fall about 7.4 days
  // after them, on the eighth and the twenty-third.
  if (d.lunarDay == 1 || d.lunarDay == 8 || d.lunarDay == 15 || d.lunarDay == 23) put(S::kShuoXianWang);
  if (d.fuShe) put(S::kFuShe);
  if (d.earthRule) put(S::kTuWang);
  if (d.equinoxOrSolstice) put(S::kFenZhi);
  if (d.lunarDay == d.lunarMonthDays) put(S::kHuiRi);
  if (d.lunarDay == 5 || d.lunarDay == 14 || d.lunarDay == 23) put(S::kYueJiRi);
  return s;
}

}  // namespace almanac

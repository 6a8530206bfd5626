// The favourable and unfavourable activities of a day.
//
// The manual lists, for each of its affairs (用事), the spirits on whose days
// the affair is favourable and those on whose days it is unfavourable.
// When both meet on one day, its chapter of favours and taboos (宜忌) weighs
// them: the great unlucky spirits of the month (月建, 月破, the 平 收 满 闭
// officers, the three 煞, 月刑, 月害, 月厌, 大时, 天吏) are judged together, by
// the month and the officer of the day and by which virtues stand with them,
// into one of six grades:
//
//   上吉  the good outweighs the bad: the favours hold, the taboos lapse
//         (save a few the text keeps, e.g. healing);
//   上次  good and bad balance; with a virtue the favours hold, without one
//         neither side is noted where they meet (吉凶相抵);
//   中    the bad outweighs the good unless a virtue stands by;
//   中次  with a virtue good and bad balance, without one the taboos hold;
//   下    bad meets bad: with a virtue the taboos hold, without one every
//         affair is forbidden;
//   最下  the worst meetings: every affair is forbidden even with a virtue.
//
// The manual's table of these grades is lost in every copy; its prose,
// spirit by spirit and month by month, states each case, and GradeOfMajors
// follows it.  The lesser unlucky spirits keep their taboos whatever the
// virtues (德犹忌) unless the text names the virtue that lifts them.
//
// The manual's affairs are those of a court; the almanac names thirty-nine
// of its own.  Each takes the rules of the affair it is, or of the nearest
// one where the manual has none (see kActivities).
#include <array>
#include <stdexcept>

#include "almanac/xieji_rules.h"

namespace almanac {
namespace {

using S = Spirit;

// The manual's affairs that the almanac's activities take their rules from.
enum Affair {
  kJiSi,        // 祭祀
  kQiFu,        // 祈福
  kQiuSi,       // 求嗣
  kAnShen,      // 安神 (setting up a spirit's seat)
  kGuanDai,     // 冠带
  kChuXing,     // 行幸遣使, 出行
  kShangGuan,   // 上官赴任
  kJieHunYin,   // 结婚姻
  kNaCaiWenMing,  // 纳采问名
  kJiaQu,       // 嫁娶
  kBanYi,       // 般移, 移徙
  kAnChuang,    // 安床
  kJieChu,      // 解除
  kMuYu,        // 沐浴
  kTiTou,       // 整容剃头
  kQiuYi,       // 求医疗病
  kZhuDiFang,   // 筑隄防
  kXingZao,     // 兴造动土, 修造
  kShuZhu,      // 竖柱上梁
  kShanGai,     // 苫盖
  kKaiShi,      // 开市
  kLiQuan,      // 立券交易
  kNaCai,       // 纳财
  kPoWu,        // 破屋坏垣
  kZaiZhong,    // 栽种
  kPoTu,        // 破土
  kAnZang,      // 安葬
  kQiZan,       // 启攒
  kAffairCount
};
using AffairSet = std::bitset<kAffairCount>;

// Each affair's favourable and unfavourable spirits, as the manual's list of
// affairs gives them (往亡 standing for 气往亡 too, and the days of the
// stars 长星 and 短星 added to trade from the chapter of favours and
// taboos).
struct AffairRule {
  std::string_view yi;
  std::string_view ji;
};
constexpr std::string_view kVirtues = "天德 月德 天德合 月德合 天赦 天愿 月恩 四相 时德";
constexpr std::string_view kPrayerJi = "月建 月破 平日 收日 劫煞 灾煞 月煞 月刑 月害 月厌 大时 游祸 天吏 四废";
constexpr std::string_view kBuildYi = "天德 月德 天德合 月德合 天赦 天愿 月恩 四相 时德 三合 开日";
constexpr std::string_view kBuildJi =
    "月建 土府 月破 平日 收日 闭日 劫煞 灾煞 月煞 月刑 月厌 大时 天吏 四废 五墓 土符 地囊 土王用事";
constexpr std::string_view kMarriageJi =
    "月建 月破 平日 收日 满日 闭日 劫煞 灾煞 月煞 月刑 月害 月厌 大时 天吏 四废 四忌 四穷 五墓 五离 八专";

const std::array<AffairRule, kAffairCount> kAffairs = {{
    // 祭祀
    {"天德 月德 天德合 月德合 天赦 天愿 月恩 四相 时德 天巫 开日 普护 福生 圣心 益后 续世", "天狗 寅日"},
    // 祈福
    {"天德 月德 天德合 月德合 天赦 天愿 月恩 四相 时德 天巫 开日 普护 福生 圣心 益后 续世", kPrayerJi},
    // 求嗣
    {"天德 月德 天德合 月德合 天赦 天愿 月恩 四相 时德 开日 益后 续世", kPrayerJi},
    // 安神: the manual gives it to 要安 and 敬安 alone and lists no taboos; a
    // seat for a spirit asks a day fit for prayer, so it keeps those of 祈福.
    {"要安 敬安", kPrayerJi},
    // 冠带
    {"定日", "月破 平日 收日 劫煞 灾煞 月煞 月刑 月厌 大时 天吏 四废 五墓 丑日"},
    // 行幸遣使 (出行)
    {"天德 月德 天德合 月德合 天赦 天愿 月恩 四相 时德 王日 驿马 天马 建日 吉期 天喜 开日",
     "月破 平日 收日 闭日 劫煞 灾煞 月煞 月刑 月厌 大时 天吏 天贼 四废 五墓 往亡 气往亡 巳日"},
    // 上官赴任
    {"天德 月德 天德合 月德合 天赦 天愿 月恩 四相 时德 王日 官日 守日 相日 临日 建日 吉期 天喜 开日",
     "月破 平日 收日 满日 闭日 劫煞 灾煞 月煞 月刑 月厌 大时 天吏 四废 五墓 往亡 气往亡"},
    // 结婚姻
    {"天德 月德 天德合 月德合 天赦 天愿 月恩 四相 时德 民日 三合 天喜 六合 五合", kMarriageJi},
    // 纳采问名
    {"天德 月德 天德合 月德合 天赦 天愿 月恩 四相 时德 民日 三合 天喜", kMarriageJi},
    // 嫁娶
    {"天德 月德 天德合 月德合 天赦 天愿 三合 天喜 六合 不将",
     "月破 平日 收日 闭日 劫煞 灾煞 月煞 月刑 月害 月厌 厌对 大时 天吏 四废 四忌 四穷 五墓 往亡 气往亡 八专 亥日"},
    // 般移 (移徙)
    {"天德 月德 天德合 月德合 天赦 天愿 月恩 四相 时德 民日 驿马 天马 成日 开日",
     "月破 平日 收日 闭日 劫煞 灾煞 月煞 月刑 月厌 大时 天吏 四废 五墓 归忌 往亡 气往亡"},
    // 安床
    {"危日", "月破 平日 收日 闭日 劫煞 灾煞 月煞 月刑 月厌 大时 天吏 四废 五墓 申日"},
    // 解除
    {"天德 月德 天德合 月德合 天赦 月恩 四相 时德 除日 开日 解神 除神",
     "月建 平日 死神 收日 劫煞 灾煞 月煞 月刑 月厌 大时 游祸 天吏 死气 四废 五墓"},
    // 沐浴
    {"除日 解神 除神 亥子日", "伏社日"},
    // 整容剃头
    {"除日 解神 除神", "月建 月破 劫煞 灾煞 月煞 月刑 月厌 丁日 十二日 十五日"},
    // 求医疗病
    {"天德 月德 天德合 月德合 天赦 月恩 四相 时德 天后 除日 破日 天医 开日 解神 除神",
     "月建 平日 死神 收日 满日 闭日 劫煞 灾煞 月煞 月刑 月害 月厌 大时 游祸 天吏 死气 四废 五墓 往亡 气往亡 未日 "
     "十五日 朔弦望日"},
    // 筑隄防
    {"成日 闭日", "土府 月破 平日 收日 劫煞 灾煞 月煞 月刑 月厌 大时 天吏 四废 土符 地囊 土王用事"},
    // 兴造动土 (修造)
    {kBuildYi, kBuildJi},
    // 竖柱上梁
    {kBuildYi, "月建 月破 平日 收日 闭日 劫煞 灾煞 月煞 月刑 月厌 大时 天吏 四废 五墓"},
    // 苫盖: "no day of its own, the days of 修造", and its own taboos 天火 and
    // 午日 on top of theirs.
    {kBuildYi,
     "月建 土府 月破 平日 收日 闭日 劫煞 灾煞 月煞 月刑 月厌 大时 天吏 四废 五墓 土符 地囊 土王用事 天火 午日"},
    // 开市
    {"天愿 民日 满日 成日 开日 五富",
     "月破 大耗 平日 收日 闭日 劫煞 灾煞 月煞 月刑 月害 月厌 大时 天吏 小耗 四耗 四废 四穷 五墓 九空 长星 短星"},
    // 立券交易
    {"天愿 民日 三合 满日 六合 五富 五合",
     "月破 大耗 平日 收日 劫煞 灾煞 月煞 月刑 月害 月厌 大时 天吏 小耗 四耗 四废 四穷 五墓 九空 五离 长星 短星"},
    // 纳财
    {"母仓 天愿 月恩 四相 时德 民日 三合 满日 收日 六合 五富 天仓",
     "月破 大耗 平日 劫煞 灾煞 月煞 月刑 月害 月厌 大时 天吏 小耗 四耗 四废 四穷 九空 长星 短星"},
    // 破屋坏垣
    {"月破", "月建 土府 劫煞 灾煞 月煞 月刑 月厌 土符 地囊 土王用事"},
    // 栽种
    {"天德 月德 天德合 月德合 天赦 母仓 天愿 月恩 四相 时德 民日 开日 五富",
     "月建 土府 月破 平日 死神 劫煞 灾煞 月煞 月刑 月厌 地火 大时 天吏 死气 四废 五墓 九焦 土符 地囊 乙日 土王用事"},
    // 破土
    {"鸣吠 鸣吠对",
     "月建 土府 月破 平日 收日 劫煞 灾煞 月煞 月刑 月害 月厌 四废 五墓 土符 地囊 复日 重日 土王用事"},
    // 安葬
    {"天德 月德 天德合 月德合 天赦 天愿 六合 鸣吠",
     "月建 月破 平日 收日 劫煞 灾煞 月煞 月刑 月害 月厌 四废 四忌 四穷 五墓 复日 重日"},
    // 启攒
    {"鸣吠对", "月建 月破 平日 收日 劫煞 灾煞 月煞 月刑 月害 月厌 四废 五墓 复日 重日"},
}};

// The almanac's activities and the affair each takes its rules from, in the
// order of the manual's list of affairs.
//  - 斋醮 is a rite of prayer: 祈福.  开光, the opening of an image's eyes,
//    seats a spirit in it: the days of prayer and those of 要安 and 敬安.
//  - 安香, setting up the incense of a family altar, seats a spirit: 安神.
//  - 订盟, the betrothal compact, is 结婚姻; 入宅, entering a new house, is a
//    removal like 移徙.
//  - 起基 lays a foundation: 兴造动土.  安门 and 挂匾 raise wood and boards on
//    a building, as 竖柱上梁 does, but a shop's board is hung when it opens:
//    安门 follows 上梁, 挂匾 follows 开市.  盖屋 is 苫盖.  造桥 is building over
//    water, the nearest affair being 筑隄防.  拆卸 is 破屋坏垣.
//  - 修坟 and 立碑 dig at a grave: 破土.  入殓 belongs to the burial: 安葬.
//    移柩, moving a coffin from where it waits, is 启攒.
struct ActivityRule {
  std::string_view name;
  Affair affair;
  std::string_view extraYi;
};
constexpr std::array<ActivityRule, kActivityCount> kActivities = {{
    {"祭祀", kJiSi, ""},      {"祈福", kQiFu, ""},       {"斋醮", kQiFu, ""},
    {"开光", kQiFu, "要安 敬安"}, {"安香", kAnShen, ""},   {"求嗣", kQiuSi, ""},
    {"冠笄", kGuanDai, ""},   {"出行", kChuXing, ""},    {"赴任", kShangGuan, ""},
    {"订盟", kJieHunYin, ""}, {"纳采", kNaCaiWenMing, ""}, {"嫁娶", kJiaQu, ""},
    {"移徙", kBanYi, ""},     {"入宅", kBanYi, ""},      {"安床", kAnChuang, ""},
    {"解除", kJieChu, ""},    {"沐浴", kMuYu, ""},       {"理发", kTiTou, ""},
    {"求医", kQiuYi, ""},     {"造桥", kZhuDiFang, ""},  {"修造", kXingZao, ""},
    {"动土", kXingZao, ""},   {"起基", kXingZao, ""},    {"上梁", kShuZhu, ""},
    {"安门", kShuZhu, ""},    {"盖屋", kShanGai, ""},    {"开市", kKaiShi, ""},
    {"挂匾", kKaiShi, ""},    {"立券", kLiQuan, ""},     {"交易", kLiQuan, ""},
    {"纳财", kNaCai, ""},     {"拆卸", kPoWu, ""},       {"栽种", kZaiZhong, ""},
    {"破土", kPoTu, ""},      {"修坟", kPoTu, ""},       {"立碑", kPoTu, ""},
    {"安葬", kAnZang, ""},    {"入殓", kAnZang, ""},     {"移柩", kQiZan, ""},
}};

AffairSet Affairs(std::initializer_list<Affair> list) {
  AffairSet out;
  for (Affair a : list) out.set(a);
  return out;
}

// Affairs named by the rules below.
const AffairSet kHealing = Affairs({kQiuYi});
// What 月建 still forbids when a virtue stands on it: the works of earth.
const AffairSet kEarthWorks = Affairs({kZhuDiFang, kXingZao, kPoWu, kZaiZhong, kPoTu});
// What 月厌 still forbids when a virtue stands on its 成 or 开 day.
const AffairSet kYanKeeps = Affairs({kChuXing, kShangGuan, kJieHunYin, kNaCaiWenMing, kJiaQu, kQiuYi, kBanYi, kZaiZhong});
// What 月破 still forbids beyond its own list when a virtue lets the rites
// through on its worst days.
const AffairSet kBreakKeeps = Affairs({kJieChu, kQiuYi, kPoWu});
// The only affairs left on 上朔, 四离, 四绝, 晦日 and 无禄 days: rites and
// clearing away.
const AffairSet kRitesOnly = Affairs({kJiSi, kJieChu, kMuYu, kTiTou, kPoWu});
// The only affairs noted on the 月忌 days (初五, 十四, 廿三).
const AffairSet kMonthTabooNotes = Affairs({kJiSi, kMuYu, kTiTou, kQiuYi});
// Not noted as favourable on the days of the equinoxes and solstices.
const AffairSet kNotOnSolarTurns =
    Affairs({kChuXing, kShangGuan, kJieHunYin, kNaCaiWenMing, kJiaQu, kBanYi, kKaiShi, kLiQuan});
const AffairSet kBurial = Affairs({kPoTu, kAnZang, kQiZan});
// Not noted as unfavourable on a day of the virtues when good and bad
// balance.
const AffairSet kUnmarkedOnVirtueDays = Affairs({kAnChuang, kKaiShi, kLiQuan, kNaCai});

// Affairs that go together where good and bad balance: when the first is
// left unnoted, so are the others (铺注条例).
struct AffairGroup {
  Affair lead;
  AffairSet with;
};
const AffairGroup kTogether[] = {
    {kQiFu, Affairs({kQiuSi, kAnShen})},
    {kJieHunYin, Affairs({kGuanDai, kNaCaiWenMing, kJiaQu})},
    {kJiaQu, Affairs({kGuanDai, kJieHunYin, kNaCaiWenMing, kBanYi, kAnChuang})},
    {kBanYi, Affairs({kAnChuang})},
    {kAnChuang, Affairs({kBanYi})},
    {kJieChu, Affairs({kTiTou})},
    {kXingZao, Affairs({kShuZhu, kZhuDiFang, kShanGai, kPoWu})},
    {kKaiShi, Affairs({kLiQuan, kNaCai})},
    {kLiQuan, Affairs({kKaiShi, kNaCai})},
    {kNaCai, Affairs({kKaiShi, kLiQuan})},
};

// The unlucky spirits judged together by grade (the marks 平日 收日 满日 闭日
// among them).
SpiritSet GreatSpirits() {
  SpiritSet out;
  for (std::string_view n : {"月建", "土府", "月破", "大耗", "平日", "死神", "收日", "满日", "闭日", "劫煞",
                             "灾煞", "天火", "月煞", "月虚", "月刑", "月害", "月厌", "地火", "大时", "天吏"})
    out.set(static_cast<std::size_t>(SpiritOfName(n)));
  return out;
}

SpiritSet Names(std::string_view names) {
  SpiritSet out;
  std::size_t pos = 0;
  while (pos < names.size()) {
    std::size_t end = names.find(' ', pos);
    if (end == std::string_view::npos) end = names.size();
    if (end > pos) out.set(static_cast<std::size_t>(SpiritOfName(names.substr(pos, end - pos))));
    pos = end + 1;
  }
  return out;
}

struct RuleSets {
  std::array<SpiritSet, kAffairCount> affairYi, affairJi;
  std::array<SpiritSet, kActivityCount> extraYi;
  SpiritSet great;
  AffairSet yanForbids;  // the affairs 月厌 forbids
};

const RuleSets& Sets() {
  static const RuleSets sets = [] {
    RuleSets s;
    s.great = GreatSpirits();
    for (int f = 0; f < kAffairCount; ++f) {
      s.affairYi[f] = Names(kAffairs[f].yi);
      s.affairJi[f] = Names(kAffairs[f].ji);
      if (s.affairJi[f][static_cast<std::size_t>(S::kYueYan)]) s.yanForbids.set(f);
    }
    for (int a = 0; a < kActivityCount; ++a) s.extraYi[a] = Names(kActivities[a].extraYi);
    return s;
  }();
  return sets;
}

bool Has(const SpiritSet& s, Spirit x) { return s[static_cast<std::size_t>(x)]; }
void Drop(SpiritSet& s, Spirit x) { s.reset(static_cast<std::size_t>(x)); }

enum class Mode {
  kNone,       // no great unlucky spirit on the day
  kNormal,     // the taboos hold over the favours (常例: 从忌不从宜)
  kKeep,       // the favours hold; only the affairs in `keep` stay forbidden
  kBalance,    // where favour and taboo meet, neither is noted
  kBreak,      // 月破 on its worst days with a virtue: as kNormal, and kBreakKeeps too
  kLifted,     // the taboos of the great spirits lapse
  kAll,        // every affair is forbidden
};

struct Grade {
  Mode mode = Mode::kNone;
  AffairSet keep;
  bool deathOrDefeatLifted = false;  // a favour won over 天吏 or 大时
};

Grade Normal() { return {Mode::kNormal, {}, false}; }
Grade Keep(const AffairSet& keep) { return {Mode::kKeep, keep, false}; }
Grade Balance() { return {Mode::kBalance, {}, false}; }
Grade All() { return {Mode::kAll, {}, false}; }
Grade Lifted() { return {Mode::kLifted, {}, false}; }
Grade If(bool cond, Grade yes, Grade no) { return cond ? yes : no; }

// The grade of the great unlucky spirits on a day, by the officer and the
// month, following the chapter of favours and taboos paragraph by paragraph.
// `s` holds the spirits that count: on a day where the virtues count as
// the 建 (阳错, 阴错) they are already taken out.
Grade GradeOfGreatSpirits(const DayFacts& d, const SpiritSet& s) {
  const int mb = MonthBranch(d.month);
  const int officer = JianChu(mb, BranchOf(d.pillar));
  const bool tianDe = Has(s, S::kTianDe), yueDe = Has(s, S::kYueDe);
  const bool tianDeHe = Has(s, S::kTianDeHe), yueDeHe = Has(s, S::kYueDeHe);
  const bool she = Has(s, S::kTianShe), yuan = Has(s, S::kTianYuan);
  const bool de = tianDe || yueDe || tianDeHe || yueDeHe;  // 德合
  const bool de2 = tianDe || yueDe;                          // 二德
  const bool meng = mb % 3 == 2, zhong = mb % 3 == 0, ji = mb % 3 == 1;
  auto is = [mb](std::initializer_list<int> branches) {
    for (int b : branches)
      if (b == mb) return true;
    return false;
  };
  constexpr int zi = 0, chou = 1, yin = 2, mao = 3, chen = 4, si = 5, wu = 6, wei = 7, shen = 8, you = 9,
                xu = 10, hai = 11;

  // The meetings and crossings of the two 建: every affair is forbidden.
  for (Spirit x : {S::kDaHui, S::kXiaoHui, S::kDanYin, S::kChunYin, S::kGuYang, S::kChunYang, S::kJiaoPo,
                   S::kJiChong, S::kYangPoYinChong, S::kYinDaoChongYang, S::kYinWei, S::kSanYin, S::kJuCuo,
                   S::kJueYin, S::kJueYang})
    if (Has(s, x)) return All();
  // Where a virtue meets 天赦 or 天愿, or 天赦 meets 天愿, no taboo of theirs
  // holds (二月甲戌, 四月丙申, 六月甲午, 七月戊申, 八月庚辰, 九月辛卯, 十月甲子,
  // 十二月甲子; the manual's list prints 六月甲子 for the one 甲午).
  if ((de && (she || yuan)) || (she && yuan)) return Lifted();

  Grade g;
  switch (officer) {
    case 0:  // 建
      if (is({zi, wu})) return If(she, Normal(), All());  // 月厌 on 月建
      if (is({chen, you, hai})) return If(de, Balance(), Normal());  // 月刑 on 月建
      if (Has(s, S::kYangCuo)) return Normal();
      return If(de || she || Has(s, S::kYueEn) || Has(s, S::kSiXiang), Keep(kEarthWorks), Normal());
    case 1:  // 除
      if (meng) {  // 大时 on 官日
        g = Keep({});
        g.deathOrDefeatLifted = true;
        return g;
      }
      if (is({mao, you})) return If(de2, Keep(kHealing), Normal());  // 月害 on 守日
      if (ji) return If(de, Keep(kHealing), Balance());            // 劫煞 on 相日
      return {};
    case 2:  // 满
      if (is({si, hai})) return If(de, Balance(), Normal());          // 月厌
      if (ji) return If(de, Keep(kHealing), Normal());                // 灾煞
      // 守日 (寅 申) or 相日 (仲 months)
      return If(yueDe || tianDeHe || yueDeHe || Has(s, S::kYueEn) || Has(s, S::kSiXiang), Lifted(), Normal());
    case 3:  // 平
      if (is({yin})) return If(de, Balance(), Normal());              // 月刑, 相日, 六害
      if (is({si})) return If(de || she || yuan, Keep(kHealing), Balance());  // 月刑, 相日, 六合
      if (is({shen})) return If(de, Keep(kHealing), Normal());        // 月害
      if (is({hai})) return Keep(kHealing);                           // 相日, 时德, 六合
      if (is({zi})) return If(de, Normal(), All());                   // 月刑 and 天吏
      if (zhong) return If(de, Balance(), Normal());                  // 天吏
      return If(de, Normal(), All());                                 // 月煞
    case 4:  // 定
      if (is({chen, xu})) return If(de, Balance(), Normal());         // 月厌
      return {};
    case 5:  // 执
      if (zhong) return If(yueDe || yueDeHe, Balance(), Normal());    // 劫煞 (天德 stands here in these months but does not count)
      if (is({chou, wei})) {                                          // 大时 and 月害
        g = If(de2, Keep(kHealing), Normal());
        g.deathOrDefeatLifted = g.mode == Mode::kKeep;
        return g;
      }
      if (is({chen, xu})) {  // 大时 on 六合
        g = Keep({});
        g.deathOrDefeatLifted = true;
        return g;
      }
      return {};
    case 6:  // 破
      if (is({mao, you})) return All();                               // with 灾煞 and 月厌
      if (is({zi, wu, wei, shen})) return If(yueDe || tianDeHe || yueDeHe, Grade{Mode::kBreak, {}, false}, All());
      return Normal();
    case 7:  // 危
      if (meng) {  // 天吏
        g = If(de, Keep(kHealing), Normal());
        g.deathOrDefeatLifted = g.mode == Mode::kKeep;
        return g;
      }
      if (is({mao, you})) return If(yueDe || yuan, Keep(kHealing), Balance());  // 月煞 on 六合
      if (is({zi, wu})) return If(de, Balance(), Normal());                      // 月煞 and 月害
      return {};
    case 8:  // 成
      if (is({yin, shen})) return If(de, Keep(kYanKeeps), Normal());  // 月厌
      return {};
    case 9:  // 收
      if (is({yin, shen})) return Keep(kHealing);                     // 劫煞 on 长生 and 六合
      if (is({si, hai})) return If(de, Keep(kHealing), Normal());     // 劫煞 and 月害
      if (is({mao})) return If(de, Normal(), All());                  // 月刑 and 大时
      if (zhong) return If(de, Balance(), Normal());                  // 大时
      if (is({chou, xu})) return If(de, Balance(), Normal());         // 月刑
      return If(de, Keep(kHealing), Normal());                        // 辰 未
    case 10:  // 开
      if (meng) return If(de, Keep(kHealing), Balance());             // 灾煞
      if (is({chou, wei})) return If(de, Keep(kYanKeeps), Normal());  // 月厌
      return {};
    default:  // 闭
      if (meng) return If(de, Normal(), All());                       // 月煞
      return If(de || she || yuan, Balance(), Normal());              // 王日; 官日 and 天吏
  }
}

}  // namespace

std::string_view ActivityName(int activity) {
  if (activity < 0 || activity >= kActivityCount) return {};
  return kActivities[activity].name;
}

int ActivityOfName(std::string_view name) {
  for (int a = 0; a < kActivityCount; ++a)
    if (kActivities[a].name == name) return a;
  return -1;
}

std::string ActivityList(const ActivitySet& activities) {
  std::string out;
  for (int a = 0; a < kActivityCount; ++a) {
    if (!activities[a]) continue;
    if (!out.empty()) out += ' ';
    out += kActivities[a].name;
  }
  return out;
}

namespace {

// Every step of the weighing of a day, kept for the reasons.
struct Weighing {
  SpiritSet s;       // the spirits that count
  Grade grade;
  SpiritSet great;   // the great unlucky spirits of the day
  SpiritSet lesser;  // the lesser ones whose taboos hold
  SpiritSet lifted;  // the lesser ones whose taboos a virtue lifts
  bool endsOfThings = false;
  bool siQiHealingOnly = false;  // 死气 with a virtue: it forbids healing only
  AffairSet mayFavour, favoured, forbidden, balanced, greatForbids, unnoted;
  std::array<const char*, kAffairCount> notNoted{};  // why an affair may not be favoured today
  Verdict verdict;
};

Weighing Weigh(const DayFacts& d, const SpiritSet& all) {
  const RuleSets& sets = Sets();
  Weighing w;
  const int mb = MonthBranch(d.month);

  // The virtues count as the 建 on 阳错 and 阴错 days and give nothing; on
  // 岁薄 and 逐阵 neither they nor 天愿 are followed.
  SpiritSet s = all;
  if (Has(s, S::kYangCuo) || Has(s, S::kYinCuo) || Has(s, S::kSuiBo) || Has(s, S::kZhuZhen)) {
    for (Spirit x : {S::kTianDe, S::kYueDe, S::kTianDeHe, S::kYueDeHe}) Drop(s, x);
    if (Has(s, S::kSuiBo) || Has(s, S::kZhuZhen)) Drop(s, S::kTianYuan);
  }
  const bool de = Has(s, S::kTianDe) || Has(s, S::kYueDe) || Has(s, S::kTianDeHe) || Has(s, S::kYueDeHe);
  const bool she = Has(s, S::kTianShe), yuan = Has(s, S::kTianYuan);

  Grade grade = GradeOfGreatSpirits(d, s);
  // A favour that won over 天吏 or 大时 fails on 四废, 岁薄 and 逐阵 days.
  if (grade.deathOrDefeatLifted && (Has(s, S::kSiFei) || Has(s, S::kSuiBo) || Has(s, S::kZhuZhen)))
    grade = Normal();
  if (Has(s, S::kSiFei) && Has(s, S::kYuePo)) grade = All();

  // The lesser unlucky spirits whose taboos a named virtue lifts.  The rest
  // hold whatever stands with them.
  SpiritSet lifted;
  bool siQiHealingOnly = false;
  if (Has(s, S::kSiQi) && de && !Has(s, S::kYueYan)) {
    lifted.set(static_cast<std::size_t>(S::kSiQi));
    siQiHealingOnly = true;  // 死气 with a virtue forbids healing only
  }
  const bool zhongMonth = mb % 3 == 0;
  if ((de || yuan) && !(zhongMonth && Has(s, S::kJieSha))) lifted.set(static_cast<std::size_t>(S::kXiaoHao));
  if (de || (mb % 3 == 1 && Has(s, S::kSanHe))) lifted.set(static_cast<std::size_t>(S::kSiHao));
  if (yuan) {
    lifted.set(static_cast<std::size_t>(S::kSiJiDay));
    lifted.set(static_cast<std::size_t>(S::kSiQiong));
    lifted.set(static_cast<std::size_t>(S::kBaZhuan));
  }
  if ((mb == 0 || mb == 6) && Has(s, S::kYueDe)) lifted.set(static_cast<std::size_t>(S::kWuMu));
  {
    const int officer = JianChu(mb, BranchOf(d.pillar));
    const bool fullOrOpen = ((mb == 2 || mb == 8) && officer == 2) || (zhongMonth && officer == 10);
    if (fullOrOpen && (Has(s, S::kYueDe) || Has(s, S::kTianDeHe) || Has(s, S::kYueDeHe)))
      lifted.set(static_cast<std::size_t>(S::kJiuKong));
  }
  // 复日 and 重日 with a virtue, 天赦 or 六合 neither forbid nor favour the
  // burials.
  const bool doubledLifted = de || she || yuan || Has(s, S::kLiuHe);
  if (doubledLifted) {
    lifted.set(static_cast<std::size_t>(S::kFuRi));
    lifted.set(static_cast<std::size_t>(S::kChongRi));
  }
  if (de || she || Has(s, S::kSanHe) || Has(s, S::kLiuHe)) lifted.set(static_cast<std::size_t>(S::kWuLi));
  if (de || she) lifted.set(static_cast<std::size_t>(S::kYanDui));

  const bool virtueDay = de || she || yuan || Has(s, S::kYueEn) || Has(s, S::kSiXiang) || Has(s, S::kShiDe);
  const bool endsOfThings = Has(s, S::kShangShuo) || Has(s, S::kSiLi) || Has(s, S::kSiJue);

  // Affairs that may be noted as favourable today, and why the others may
  // not.
  AffairSet& mayFavour = w.mayFavour;
  mayFavour.set();
  auto only = [&](const AffairSet& allowed, const char* why) {
    for (int f = 0; f < kAffairCount; ++f)
      if (mayFavour[f] && !allowed[f]) w.notNoted[f] = why;
    mayFavour &= allowed;
  };
  if (Has(s, S::kWuLu) || Has(s, S::kHuiRi)) only(kRitesOnly, "无禄、晦日只注祭祀、解除、沐浴、剃头、破屋");
  if (Has(s, S::kYueJiRi)) only(kMonthTabooNotes, "月忌日只注祭祀、沐浴、剃头、求医");
  if (Has(s, S::kFenZhi)) only(~kNotOnSolarTurns, "二分二至之日不注出行、赴任、婚姻、移徙、开市、立券");
  if (Has(s, S::kKaiDay)) only(~kBurial, "开日不注安葬、破土、启攒");  // the burials are left unnoted on 开日
  if (Has(s, S::kSiJiDay) || Has(s, S::kSiQiong)) only(~Affairs({kPoTu, kQiZan}), "四忌、四穷之日不注破土、启攒");
  if (doubledLifted && (Has(s, S::kFuRi) || Has(s, S::kChongRi)))
    only(~kBurial, "复日、重日得德神而解，亦不注安葬");
  if (Has(s, S::kTianGou) || Has(s, S::kYinBranchDay))  // 祭祀 forbidden: no prayers either
    only(~Affairs({kQiFu, kQiuSi}), "忌祭祀之日亦不注祈福、求嗣");
  if (Has(s, S::kSuiBo) || Has(s, S::kZhuZhen)) only(~sets.yanForbids, "岁薄、逐阵之日不注月厌所忌之事");

  // Each affair: forbidden outright, or forbidden only where good and bad
  // balance, or favoured.
  const SpiritSet great = s & sets.great;
  const SpiritSet lesser = (s & ~sets.great) & ~lifted;
  AffairSet &favoured = w.favoured, &forbidden = w.forbidden, &balanced = w.balanced,
            &greatForbids = w.greatForbids;
  for (int f = 0; f < kAffairCount; ++f) {
    favoured[f] = (sets.affairYi[f] & s).any() && mayFavour[f];
    greatForbids[f] = (sets.affairJi[f] & great).any();
    forbidden[f] = (sets.affairJi[f] & lesser).any() ||
                   (siQiHealingOnly && f == kQiuYi && sets.affairJi[f][static_cast<std::size_t>(S::kSiQi)]) ||
                   (endsOfThings && !kRitesOnly[f]);
    switch (grade.mode) {
      case Mode::kNone:
      case Mode::kNormal:
      case Mode::kAll:
        forbidden[f] = forbidden[f] || greatForbids[f];
        break;
      case Mode::kKeep:
        forbidden[f] = forbidden[f] || (greatForbids[f] && grade.keep[f]);
        break;
      case Mode::kBalance:
        balanced[f] = greatForbids[f] && !forbidden[f];
        break;
      case Mode::kBreak:
        forbidden[f] = forbidden[f] || greatForbids[f] || kBreakKeeps[f];
        break;
      case Mode::kLifted:
        break;
    }
  }
  // Where good and bad balance, 凡所忌者则不注宜, 所宜者亦不注忌: an affair
  // favoured by a spirit is noted neither way, and so are trade and the bed
  // on the days of the virtues; the affairs of a kind go together.
  AffairSet& unnoted = w.unnoted;
  for (int f = 0; f < kAffairCount; ++f)
    unnoted[f] = balanced[f] && (favoured[f] || (virtueDay && kUnmarkedOnVirtueDays[f]));
  if (grade.mode == Mode::kBalance) {
    // 嫁娶 left unnoted by 不将 alone carries nothing with it.
    const bool marriageByMoreThanBuJiang =
        unnoted[kJiaQu] && ((sets.affairYi[kJiaQu] & s).count() > (Has(s, S::kBuJiang) ? 1u : 0u));
    for (int pass = 0; pass < 2; ++pass) {
      for (const AffairGroup& g : kTogether) {
        const bool lead = g.lead == kJiaQu ? marriageByMoreThanBuJiang : unnoted[g.lead];
        if (lead) unnoted |= g.with & balanced;
      }
    }
    // 有宜安葬不注忌启攒, 有宜启攒不注忌安葬.
    if (favoured[kAnZang] && !forbidden[kAnZang] && !balanced[kAnZang]) unnoted[kQiZan] = unnoted[kQiZan] || balanced[kQiZan];
    if (favoured[kQiZan] && !forbidden[kQiZan] && !balanced[kQiZan]) unnoted[kAnZang] = unnoted[kAnZang] || balanced[kAnZang];
  }

  Verdict& v = w.verdict;
  v.allForbidden = grade.mode == Mode::kAll;
  for (int a = 0; a < kActivityCount; ++a) {
    const Affair f = kActivities[a].affair;
    const bool favouredHere = favoured[f] || ((sets.extraYi[a] & s).any() && mayFavour[f]);
    if (v.allForbidden) {
      if (forbidden[f] || greatForbids[f]) v.ji.set(a);
    } else if (forbidden[f]) {
      v.ji.set(a);
    } else if (balanced[f]) {
      if (!favouredHere && !unnoted[f]) v.ji.set(a);
    } else if (favouredHere) {
      v.yi.set(a);
    }
  }
  w.s = s;
  w.grade = grade;
  w.great = great;
  w.lesser = lesser;
  w.lifted = lifted;
  w.endsOfThings = endsOfThings;
  w.siQiHealingOnly = siQiHealingOnly;
  return w;
}

// The names of every spirit and mark of a set, in list order.
std::string AllNames(const SpiritSet& set) {
  std::string out;
  for (int i = 0; i < kSpiritCount; ++i) {
    if (!set[i]) continue;
    if (!out.empty()) out += ' ';
    out += SpiritName(static_cast<Spirit>(i));
  }
  return out;
}

// The precedence of the great unlucky spirits on the day, as the chapter of
// favours and taboos states it.
const char* GradeRule(Mode mode) {
  switch (mode) {
    case Mode::kNone: return "月中无大凶神：有宜神则注宜，有忌神则注忌";
    case Mode::kNormal: return "常例：宜忌并见，从忌不从宜";
    case Mode::kKeep: return "凶神得德神所制：从宜不从忌";
    case Mode::kBalance: return "吉凶相抵：凡所忌者则不注宜，所宜者亦不注忌";
    case Mode::kBreak: return "月破逢德合：祭祀之类可用，余事从忌";
    case Mode::kLifted: return "德神与天赦、天愿相会：大凶神之忌皆不论";
    case Mode::kAll: return "最下之日：诸事皆忌";
  }
  return "";
}

}  // namespace

Verdict Judge(const DayFacts& d, const SpiritSet& spirits) { return Weigh(d, spirits).verdict; }

Reason Explain(const DayFacts& d, const SpiritSet& spirits, int activity) {
  Reason r;
  if (activity < 0 || activity >= kActivityCount) return r;
  const RuleSets& sets = Sets();
  const Weighing w = Weigh(d, spirits);
  const Affair f = kActivities[activity].affair;
  r.officer = JianChu(MonthBranch(d.month), BranchOf(d.pillar));
  r.note = w.verdict.yi[activity] ? Reason::Note::kYi : w.verdict.ji[activity] ? Reason::Note::kJi : Reason::Note::kNone;

  const SpiritSet favouring = (sets.affairYi[f] | sets.extraYi[activity]) & w.s;
  const SpiritSet against = sets.affairJi[f] & w.s;
  SpiritSet holding = against & w.lesser;
  SpiritSet lapsing = against & w.lifted;
  // Where good and bad balance, the great spirits' taboo holds only for an
  // affair that nothing favours.
  const bool greatHold = w.verdict.allForbidden || w.grade.mode == Mode::kNone || w.grade.mode == Mode::kNormal ||
                         w.grade.mode == Mode::kBreak || (w.grade.mode == Mode::kKeep && w.grade.keep[f]) ||
                         (w.balanced[f] && r.note == Reason::Note::kJi);
  (greatHold ? holding : lapsing) |= against & w.great;
  const bool siQi = w.siQiHealingOnly && f == kQiuYi && Has(against, S::kSiQi);
  if (siQi) {
    holding.set(static_cast<std::size_t>(S::kSiQi));
    lapsing.reset(static_cast<std::size_t>(S::kSiQi));
  }
  if (w.endsOfThings && !kRitesOnly[f])
    for (Spirit x : {S::kShangShuo, S::kSiLi, S::kSiJue})
      if (Has(w.s, x)) holding.set(static_cast<std::size_t>(x));
  r.favouring = AllNames(favouring);
  r.forbidding = AllNames(holding);
  r.lifted = AllNames(lapsing);

  const bool lesserForbids = (against & w.lesser).any();
  if (w.verdict.allForbidden) {
    r.rule = GradeRule(Mode::kAll);
  } else if (w.forbidden[f]) {
    if (lesserForbids)
      r.rule = "小凶神之忌，德神不能解（德犹忌）";
    else if (siQi)
      r.rule = "死气逢德神，余事不忌，唯忌求医疗病";
    else if (w.endsOfThings && !kRitesOnly[f])
      r.rule = "上朔、四离、四绝之日，唯祭祀、解除、沐浴、剃头、破屋可用";
    else if (w.grade.mode == Mode::kKeep)
      r.rule = "凶神得德神所制，而此事仍忌";
    else
      r.rule = GradeRule(w.grade.mode);
  } else if (w.balanced[f]) {
    if (r.note != Reason::Note::kJi)
      r.rule = GradeRule(Mode::kBalance);
    else if (favouring.any() && w.notNoted[f])
      r.rule = std::string(w.notNoted[f]) + "，宜神不作数；吉凶相抵而无宜：注忌";
    else
      r.rule = "吉凶相抵而无宜神：注忌";
  } else if (r.note == Reason::Note::kYi) {
    if ((against & w.great).any())
      r.rule = GradeRule(w.grade.mode);
    else if (lapsing.any())
      r.rule = "有宜神，其忌神得德神而解";
    else
      r.rule = "有宜神而无忌神：注宜";
  } else if (favouring.any() && !w.mayFavour[f] && w.notNoted[f]) {
    r.rule = w.notNoted[f];
  } else {
    r.rule = "无宜神，亦无忌神：不注";
  }
  return r;
}

}  // namespace almanac

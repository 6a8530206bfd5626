// The rules of the almanac day, as the imperial manual of 1741 (欽定協紀辨方書)
// states them: the twelve 建除 officers, the twelve day spirits of the
// yellow and black paths, the foetus spirit, the clash, the Pengzu taboos,
// the lucky and unlucky spirits of the day, and the activities those spirits
// make favourable (宜) or unfavourable (忌).
//
// Every function is pure: it reads its arguments and constant tables.  The
// facts a day's rules need from the sky and the lunar calendar (its jie
// month, the year by 立春, the lunar date, the term days near it) arrive
// in a DayFacts; tools/almanac/almanac_days.h computes them.
//
// Numbering: a pillar of the sixty-day cycle is 0 (甲子) … 59 (癸亥), a stem
// 0 (甲) … 9 (癸), a branch 0 (子) … 11 (亥).  A month is a jie month,
// 1 = 寅月 (opened by 立春) … 11 = 子月 (大雪), 12 = 丑月 (小寒).  Names are
// GBK text.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace almanac {

// --- The sixty-day cycle.

constexpr int StemOf(int pillar) { return pillar % 10; }
constexpr int BranchOf(int pillar) { return pillar % 12; }
// The pillar of a stem and branch, -1 when their parities differ.
int PillarOf(int stem, int branch);
// 甲子 … 癸亥.
std::string PillarName(int pillar);
// The pillar of a whole day number of the platform's date value
// (1900-01-01, day 2, is 甲戌).
int DayPillar(int dayNumber);

// --- Months and seasons.

constexpr int MonthBranch(int month) { return (month + 1) % 12; }
// 0 spring (months 1-3), 1 summer, 2 autumn, 3 winter.
constexpr int SeasonOf(int month) { return (month - 1) / 3; }
// The pillar of jie month `month` of the year whose 立春 opens `jieYear`.
int MonthPillar(int jieYear, int month);

// --- The officers and the day spirits.

// 建除十二神: 0 建, 1 除, 2 满, 3 平, 4 定, 5 执, 6 破, 7 危, 8 成, 9 收, 10 开,
// 11 闭.  The officer of a day counts from the month branch: the day whose
// branch is the month's own is 建.
constexpr int JianChu(int monthBranch, int dayBranch) { return ((dayBranch - monthBranch) % 12 + 12) % 12; }
std::string_view JianChuName(int officer);

// The twelve day spirits: 0 青龙, 1 明堂, 2 天刑, 3 朱雀, 4 金匮, 5 天德, 6 白虎,
// 7 玉堂, 8 天牢, 9 玄武, 10 司命, 11 勾陈.  青龙 stands on 子 in the first
// month and moves two branches a month; the others follow in order.
int DaySpirit(int month, int dayBranch);
std::string_view DaySpiritName(int spirit);
// 青龙 明堂 金匮 天德 玉堂 司命 walk the yellow path, the rest the black.
constexpr bool IsYellowPath(int spirit) {
  return spirit == 0 || spirit == 1 || spirit == 4 || spirit == 5 || spirit == 7 || spirit == 10;
}

// --- The day's fixed texts.

// The foetus spirit's place and direction of the day, e.g. 占门碓 外东南.
std::string TaiShen(int pillar);
// 冲 + animal + (clashed pillar) + 煞 + direction, e.g. 冲马(戊午)煞南 for 甲子.
std::string ClashText(int pillar);
// The stem saying and the branch saying of the Pengzu taboos, a blank
// between them.
std::string PengZu(int pillar);

// --- Spirits of the day.

enum class SpiritKind : std::uint8_t {
  kLucky,    // listed among the lucky spirits (吉神宜趋)
  kUnlucky,  // listed among the unlucky spirits (凶神宜忌)
  kMark,     // a property of the day the rules test, never listed
};

// Every spirit and mark, in the order they are listed: the lucky spirits and
// then the unlucky ones in the order of the manual's chapter of favours and
// taboos, then the marks.
#define ZORVATH_ALMANAC_SPIRITS(X)                                          \
  X(TianDe, "天德", kLucky) X(YueDe, "月德", kLucky)                        \
  X(TianDeHe, "天德合", kLucky) X(YueDeHe, "月德合", kLucky)                \
  X(YueKong, "月空", kLucky) X(TianEn, "天恩", kLucky)                      \
  X(TianShe, "天赦", kLucky) X(MuCang, "母仓", kLucky)                      \
  X(TianYuan, "天愿", kLucky) X(YueEn, "月恩", kLucky)                      \
  X(SiXiang, "四相", kLucky) X(ShiDe, "时德", kLucky)                       \
  X(YangDe, "阳德", kLucky) X(YinDe, "阴德", kLucky)                        \
  X(WangRi, "王日", kLucky) X(GuanRi, "官日", kLucky)                       \
  X(ShouRi, "守日", kLucky) X(XiangRi, "相日", kLucky)                      \
  X(MinRi, "民日", kLucky) X(SanHe, "三合", kLucky)                         \
  X(LinRi, "临日", kLucky) X(YiMa, "驿马", kLucky)                          \
  X(TianHou, "天后", kLucky) X(TianMa, "天马", kLucky)                      \
  X(BingFu, "兵福", kLucky) X(JiQi, "吉期", kLucky)                         \
  X(BingBao, "兵宝", kLucky) X(TianWu, "天巫", kLucky)                      \
  X(FuDe, "福德", kLucky) X(ShiYin, "时阴", kLucky)                         \
  X(TianXi, "天喜", kLucky) X(TianYi, "天医", kLucky)                       \
  X(ShiYang, "时阳", kLucky) X(ShengQi, "生气", kLucky)                     \
  X(BingJi, "兵吉", kLucky) X(LiuHe, "六合", kLucky)                        \
  X(LiuYi, "六仪", kLucky) X(WuFu, "五富", kLucky)                          \
  X(TianCang, "天仓", kLucky) X(BuJiang, "不将", kLucky)                    \
  X(YaoAn, "要安", kLucky) X(JingAn, "敬安", kLucky)                        \
  X(YuYu, "玉宇", kLucky) X(JinTang, "金堂", kLucky)                        \
  X(PuHu, "普护", kLucky) X(FuSheng, "福生", kLucky)                        \
  X(ShengXin, "圣心", kLucky) X(YiHou, "益后", kLucky)                      \
  X(XuShi, "续世", kLucky) X(JieShen, "解神", kLucky)                       \
  X(ChuShen, "除神", kLucky) X(WuHe, "五合", kLucky)                        \
  X(MingFei, "鸣吠", kLucky) X(MingFeiDui, "鸣吠对", kLucky)                \
  X(YueJian, "月建", kUnlucky) X(XiaoShi, "小时", kUnlucky)                 \
  X(TuFuHouse, "土府", kUnlucky) X(YuePo, "月破", kUnlucky)                      \
  X(DaHao, "大耗", kUnlucky) X(SiShen, "死神", kUnlucky)                    \
  X(TianGang, "天罡", kUnlucky) X(HeKui, "河魁", kUnlucky)                  \
  X(TianGou, "天狗", kUnlucky) X(XueZhi, "血支", kUnlucky)                  \
  X(JieSha, "劫煞", kUnlucky) X(ZaiSha, "灾煞", kUnlucky)                   \
  X(TianHuo, "天火", kUnlucky) X(YueSha, "月煞", kUnlucky)                  \
  X(YueXu, "月虚", kUnlucky) X(YueXing, "月刑", kUnlucky)                   \
  X(YueHai, "月害", kUnlucky) X(YueYan, "月厌", kUnlucky)                   \
  X(DiHuo, "地火", kUnlucky) X(YanDui, "厌对", kUnlucky)                    \
  X(ZhaoYao, "招摇", kUnlucky) X(DaShi, "大时", kUnlucky)                   \
  X(DaBai, "大败", kUnlucky) X(XianChi, "咸池", kUnlucky)                   \
  X(YouHuo, "游祸", kUnlucky) X(TianLi, "天吏", kUnlucky)                   \
  X(ZhiSi, "致死", kUnlucky) X(SiQi, "死气", kUnlucky)                      \
  X(XiaoHao, "小耗", kUnlucky) X(TianZei, "天贼", kUnlucky)                 \
  X(SiJi, "四击", kUnlucky) X(SiHao, "四耗", kUnlucky)                      \
  X(SiFei, "四废", kUnlucky) X(SiJiDay, "四忌", kUnlucky)                   \
  X(SiQiong, "四穷", kUnlucky) X(BaLong, "八龙", kUnlucky)                  \
  X(QiNiao, "七鸟", kUnlucky) X(JiuHu, "九虎", kUnlucky)                    \
  X(LiuShe, "六蛇", kUnlucky) X(WuXu, "五虚", kUnlucky)                     \
  X(BaFeng, "八风", kUnlucky) X(WuMu, "五墓", kUnlucky)                     \
  X(JiuKong, "九空", kUnlucky) X(JiuKan, "九坎", kUnlucky)                  \
  X(JiuJiao, "九焦", kUnlucky) X(TuFuTally, "土符", kUnlucky)                   \
  X(DiNang, "地囊", kUnlucky) X(BingJin, "兵禁", kUnlucky)                  \
  X(DaSha, "大煞", kUnlucky) X(GuiJi, "归忌", kUnlucky)                     \
  X(XueJi, "血忌", kUnlucky) X(WangWang, "往亡", kUnlucky)                  \
  X(QiWangWang, "气往亡", kUnlucky) X(FuRi, "复日", kUnlucky)               \
  X(ChongRi, "重日", kUnlucky) X(WuLi, "五离", kUnlucky)                    \
  X(BaZhuan, "八专", kUnlucky) X(ChuShuiLong, "触水龙", kUnlucky)           \
  X(WuLu, "无禄", kUnlucky) X(FanZhi, "反支", kUnlucky)                     \
  X(ShangShuo, "上朔", kUnlucky) X(SiLi, "四离", kUnlucky)                  \
  X(SiJue, "四绝", kUnlucky) X(ChangXing, "长星", kUnlucky)                 \
  X(DuanXing, "短星", kUnlucky) X(DaHui, "阴阳大会", kUnlucky)              \
  X(XiaoHui, "阴阳小会", kUnlucky) X(DanYin, "单阴", kUnlucky)              \
  X(ChunYin, "纯阴", kUnlucky) X(GuYang, "孤阳", kUnlucky)                  \
  X(ChunYang, "纯阳", kUnlucky) X(SuiBo, "岁薄", kUnlucky)                  \
  X(ZhuZhen, "逐阵", kUnlucky) X(JiaoPo, "阴阳交破", kUnlucky)              \
  X(JiChong, "阴阳击冲", kUnlucky) X(YangPoYinChong, "阳破阴冲", kUnlucky)  \
  X(YinDaoChongYang, "阴道冲阳", kUnlucky) X(YinWei, "阴位", kUnlucky)      \
  X(SanYin, "三阴", kUnlucky) X(YangCuo, "阳错", kUnlucky)                  \
  X(YinCuo, "阴错", kUnlucky) X(JuCuo, "阴阳俱错", kUnlucky)                \
  X(JueYin, "绝阴", kUnlucky) X(JueYang, "绝阳", kUnlucky)                  \
  X(JianDay, "建日", kMark) X(ChuDay, "除日", kMark)                        \
  X(ManDay, "满日", kMark) X(PingDay, "平日", kMark)                        \
  X(DingDay, "定日", kMark) X(ZhiDay, "执日", kMark)                        \
  X(PoDay, "破日", kMark) X(WeiDay, "危日", kMark)                          \
  X(ChengDay, "成日", kMark) X(ShouDay, "收日", kMark)                      \
  X(KaiDay, "开日", kMark) X(BiDay, "闭日", kMark)                          \
  X(HaiZiDay, "亥子日", kMark) X(YiStemDay, "乙日", kMark)                  \
  X(DingStemDay, "丁日", kMark) X(ChouBranchDay, "丑日", kMark)             \
  X(YinBranchDay, "寅日", kMark) X(SiBranchDay, "巳日", kMark)              \
  X(WuBranchDay, "午日", kMark) X(WeiBranchDay, "未日", kMark)              \
  X(ShenBranchDay, "申日", kMark) X(HaiBranchDay, "亥日", kMark)            \
  X(Day12, "十二日", kMark) X(Day15, "十五日", kMark)                       \
  X(ShuoXianWang, "朔弦望日", kMark) X(FuShe, "伏社日", kMark)              \
  X(TuWang, "土王用事", kMark) X(FenZhi, "分至", kMark)                     \
  X(HuiRi, "晦日", kMark) X(YueJiRi, "月忌日", kMark)

enum class Spirit : std::uint8_t {
#define ZORVATH_ALMANAC_ENUM(id, name, kind) k##id,
  ZORVATH_ALMANAC_SPIRITS(ZORVATH_ALMANAC_ENUM)
#undef ZORVATH_ALMANAC_ENUM
  kCount
};
inline constexpr int kSpiritCount = static_cast<int>(Spirit::kCount);

using SpiritSet = std::bitset<kSpiritCount>;

std::string_view SpiritName(Spirit s);
SpiritKind KindOf(Spirit s);
// The spirit of a GBK name; std::invalid_argument for a name that is none.
Spirit SpiritOfName(std::string_view name);

// What a day's spirits depend on besides its pillar.
struct DayFacts {
  int pillar = 0;          // the day's pillar
  int month = 1;           // jie month 1-12
  int daysIntoMonth = 1;   // 1 on the day of the month's jie term
  int jieYear = 0;         // the year whose 立春 opened the day's year
  int lunarYear = 0;
  bool lunarLeap = false;
  int lunarMonth = 1;      // 1-12 (a leap month keeps the number of its namesake)
  int lunarDay = 1;        // 1-30
  int lunarMonthDays = 30; // 29 or 30
  int sunBranch = 0;       // the branch the sun stands in (月将), changing at each zhongqi
  bool earthRule = false;  // inside a 土王用事 span (the eighteen-odd days before a 立 term)
  bool equinoxOrSolstice = false;  // 春分, 夏至, 秋分 or 冬至 falls on the day
  bool eveOfEquinoxOrSolstice = false;  // the day before one of those (四离)
  bool eveOfSeasonStart = false;        // the day before 立春, 立夏, 立秋 or 立冬 (四绝)
  bool fuShe = false;      // the first day of a 伏 span, or a 社 day
};

// Every spirit and mark of the day.
SpiritSet SpiritsOf(const DayFacts& day);

// A set as table huangdao stores it (column xieji): one hexadecimal digit for
// each four spirits in list order, the first digit holding the first four
// (its lowest bit the first spirit).  Reading gives nothing for text that is
// not exactly such digits.
std::string SpiritsText(const SpiritSet& spirits);
std::optional<SpiritSet> SpiritsOfText(std::string_view text);

// The listed names of a set (lucky or unlucky), in list order, separated by
// single blanks.
std::string SpiritList(const SpiritSet& spirits, SpiritKind kind);

// --- Activities.

// The activities the almanac names, in the order the manual's list of
// affairs (用事) gives their classical counterparts.
inline constexpr int kActivityCount = 39;
std::string_view ActivityName(int activity);
// The activity of a GBK name, -1 for a text that names none.
int ActivityOfName(std::string_view name);

using ActivitySet = std::bitset<kActivityCount>;

struct Verdict {
  ActivitySet yi;          // favourable
  ActivitySet ji;          // unfavourable; never shares an activity with yi
  bool allForbidden = false;  // a day on which every affair is forbidden (诸事皆忌)
};

// The favourable and unfavourable activities of a day with these spirits.
Verdict Judge(const DayFacts& day, const SpiritSet& spirits);

// The names of a set, in list order, separated by single blanks.
std::string ActivityList(const ActivitySet& activities);

// Why the rules note an activity as they do on a day.
struct Reason {
  enum class Note : std::uint8_t { kYi, kJi, kNone };
  Note note = Note::kNone;
  int officer = 0;         // the day's 建除 officer
  std::string favouring;   // the day's spirits (and marks) that favour it
  std::string forbidding;  // those that forbid it and whose taboo holds
  std::string lifted;      // those that forbid it but whose taboo lapses today
  std::string rule;        // the rule of precedence that decided it
};
// The reason of an activity (ActivityOfName) on a day with these spirits;
// a Reason with nothing in it for a number that is no activity.
Reason Explain(const DayFacts& day, const SpiritSet& spirits, int activity);

}  // namespace almanac

/*
 * Builds the eighty-one number verdicts and maps a number to one of them by its remainder modulo
 * 81. It also derives the mobile lookup key. Ratings and personality types are given as lists of
 * verdict indexes. GroupTable turns each list at compile time into an index-to-group array, and
 * static_asserts require every index 0 to 80 to belong to exactly one group of each list. The
 * joined strings are built once, on the first call of NumberVerdicts. StrToInt64 supplies the
 * parsing numberinfostr needs.
 */
#include "numbers/verdicts.h"

#include <initializer_list>

#include "platform/errors.h"

namespace numbers {

// The order must match the rows of kRatingIndexes: row g lists the verdicts rated kRatings[g].
const char* const kRatings[4] = {"吉", "凶", "吉带凶", "凶带吉"};

// Row g of kTypeIndexes uses label g here and description g of kTypeDescriptions, so the three
// must keep the same order.
const char* const kTypeLabels[9] = {
    "做事喜好凭直觉型",   "独断独行/吸引人型", "热情/善变梦想家型",
    "自我牺牲/性格被动型", "要面包不要爱情型",  "不善表达/疑心大型",
    "大胆行事冲动派型",   "高度戒备难交心型",  "好奇心旺求知欲强型",
};

const char* const kTypeDescriptions[9] = {
    "凡事相信第一感觉，判断来得快，常能抢得先机；不爱繁琐的推算与论证，兴致来时全力以赴，兴致一过便容易松懈，宜学会冷静复核。",
    "主见极强，不喜欢受人指挥，做决定往往一人拍板；言谈举止自带一股魅力，身边总有人愿意追随，但过于自我时容易忽略旁人的感受。",
    "热情洋溢，脑中总有新的计划与憧憬，感染力强，人缘不错；只是兴趣转换太快，今天的梦想明天便换了模样，需要脚踏实地去完成。",
    "心地善良，习惯把别人的需要放在自己前面，宁可吃亏也不愿争执；遇事较少主动争取，常等机会上门，久而久之容易委屈了自己。",
    "为人务实，看重物质基础与生活保障，做事讲求回报，理财有道；在感情上偏于理性，常把现实条件放在浪漫之前，显得不够温情。",
    "内心感受丰富，却不善于用言语表达，常把心事藏在心底；对人对事戒心较重，容易多想多疑，若能敞开心扉，人际关系会顺畅许多。",
    "胆量过人，敢想敢做，遇到机会便立即出手，不怕失败；缺点是性子急，考虑不够周全，常因一时冲动而事后懊悔，宜三思而后行。",
    "防备心强，初识之人很难走进其内心，待人客气却保持距离；一旦认定是知己便极为忠诚，只是这样的朋友为数不多，难免有些孤单。",
    "对新事物充满好奇，喜欢追根问底，学习能力强，涉猎广泛；常因兴趣太多而分散精力，若能选定方向深入钻研，必有不凡的成就。",
};

const char* const kNotCoveredText = "对不起,此号不在分解之类。";

namespace {

// Verdict of the number r + 1 of the cycle of eighty-one, at index r.
constexpr const char* kPhrases[81] = {
    "大展鸿图，信用得固，名利双收，可获成功",  // 0
    "根基未稳，进退两难，劳而少功，宜守本分",
    "阴阳调和，生机勃发，名誉可期，福禄自来",
    "四面受阻，事多波折，心力交瘁，难得安宁",
    "五行周全，福寿绵长，家道兴隆，进退得宜",
    "福分深厚，根基稳固，门庭兴旺，安享余庆",
    "刚毅果决，独当一面，排除万难，必获成功",
    "意志坚定，勤勉不怠，积少成多，终成大业",
    "盛极转衰，孤立无援，徒劳少功，宜防变故",
    "诸事收尾，空虚无依，劳苦难成，须守正道",
    "草木逢春，稳步向上，重振家声，富贵荣达",  // 10
    "力薄势孤，表面安稳，内里辛苦，谋事难成",
    "智略过人，才艺出众，博学多能，天赋好运",
    "亲缘淡薄，聚少离多，劳而无获，浮沉不定",
    "慈祥有德，上下和睦，福寿双全，富贵荣华",
    "厚德载物，贵人相助，众望所归，成就大业",
    "刚强不屈，突破重围，权柄在握，功成名就",
    "有志竟成，百折不挠，坚持到底，必得利达",
    "乌云遮日，辛苦重重，虽有智谋，难免挫折",
    "家底空虚，财来财去，进退失据，灾厄频生",
    "明月当空，独立自主，光明磊落，万事有成",  // 20
    "霜打秋草，怀才不遇，志气难伸，忧愁困苦",
    "朝阳初升，气象宏大，声势渐旺，功名显达",
    "家门余庆，白手起家，财源广进，步步高升",
    "资质聪敏，才能出众，克己修身，可成大业",
    "风波迭起，变幻莫测，纵有豪情，多历艰辛",
    "欲望无边，毁誉参半，中途受挫，守成可安",
    "亲族疏离，孤身奔走，遭逢不测，起落无常",
    "智谋优长，财力汇聚，声名远播，成就大业",
    "吉凶难辨，浮沉不定，孤注一掷，得失难料",
    "智勇兼备，意志坚定，统率群伦，名利双收",  // 30
    "时来运转，贵人提携，财帛充裕，繁荣昌盛",
    "鸾凤和鸣，家业兴隆，名扬四方，隆昌至极",
    "见识短浅，家业难保，辛劳困顿，祸患连连",
    "性情温和，才思通达，文艺技能，皆可有成",
    "波涛起伏，沉浮万状，重义轻财，舍己为人",
    "热诚忠信，权威显达，雅量容人，一生荣富",
    "意志薄弱，刻苦经营，才识不凡，技艺有成",
    "财帛丰盈，富贵荣华，德泽四方，福禄绵长",
    "才智过人，胆识有余，投机取巧，成败难定",
    "德高望重，和顺畅达，众人敬服，博得名利",  // 40
    "博而不精，才多心散，专心一志，方可有成",
    "外表风光，内里空虚，财来财去，守成为上",
    "烦闷苦楚，事不遂心，暗藏惨淡，须防家变",
    "顺风扬帆，诸事通泰，经纬万端，大业可成",
    "满载沉舟，坎坷不平，辛劳难免，终须坚守",
    "点石成金，花开满枝，万事如意，吉庆盈门",
    "松柏长青，智德兼备，德量服众，威望可师",
    "吉凶参半，遇险则危，反复难测，宜慎行止",
    "一成一败，先得后失，小舟出海，宜防风浪",
    "盛衰交替，浮沉未定，早年得意，晚景需防",  // 50
    "先见之明，乘时而起，卓识远谋，志在必得",
    "外观荣华，内藏忧患，半吉半凶，先甘后苦",
    "多难少成，忧闷频来，辛苦不绝，进退维艰",
    "外观隆昌，内隐祸患，克服难关，方得安稳",
    "事与愿违，缺乏实行，进取无力，终难有成",
    "傲雪青松，坚毅不拔，历经磨难，终享繁荣",
    "先苦后甜，沉浮多端，宽宏扬名，晚景渐佳",
    "意志消沉，缺乏忍耐，凄风苦雨，难成大事",
    "心迷意乱，摇摆不定，前路晦暗，难有所成",
    "名利双收，内有隐忧，修身养德，可保福泽",  // 60
    "基础虚弱，内外不和，志望难达，衰败渐现",
    "万物化育，荣显富贵，子孙兴旺，福泽绵长",
    "骨肉分离，孤独悲愁，浮沉不定，难得安宁",
    "富贵长寿，家运隆昌，事事顺遂，美满吉祥",
    "进退失据，内外不和，信用缺失，艰难重重",
    "天赋幸运，事事通达，独营大业，功成名就",
    "思虑周详，发明创造，勤勉力行，兴家立业",
    "坐立难安，常陷逆境，病弱困苦，难有作为",
    "家运衰微，惨淡经营，忧愁不断，晚景凄凉",
    "吉凶参半，贯彻力行，勇于担当，方能有成",  // 70
    "外表吉祥，内藏凶患，得而复失，劳多功少",
    "志高力微，守成有余，安乐自来，平稳吉祥",
    "沉沦逆境，无谋少智，坐吃山空，孤寂萧条",
    "守成则吉，妄动招凶，欲速不达，进退宜慎",
    "倾覆离散，内外不和，虽劳无功，骨肉疏远",
    "前半安乐，后半辛劳，吉凶相随，宜早筹谋",
    "祸福参半，早年得意，中年以后，渐趋平淡",
    "前途无光，精神不振，身疲力竭，诸事难成",
    "辛苦不绝，退隐自守，安心立命，化凶为吉",
    "最极之数，还本归元，能得繁荣，发达成功",  // 80
};

// Indexes of each rating and of each personality type.
constexpr std::initializer_list<int> kRatingIndexes[4] = {
    {0,  2,  4,  5,  6,  7,  10, 12, 14, 15, 16, 17, 20, 22, 23, 24, 28, 30,
     31, 32, 34, 36, 38, 40, 44, 46, 47, 51, 56, 62, 64, 66, 67, 72, 80},
    {1,  3,  8,  9,  11, 13, 18, 19, 21, 25, 27, 29, 33, 35, 43,
     45, 48, 53, 55, 58, 59, 61, 63, 65, 68, 69, 71, 73, 75, 78},
    {39, 41, 42, 49, 50, 52, 54, 60, 70, 74, 76, 77, 79},
    {26, 37, 57},
};

constexpr std::initializer_list<int> kTypeIndexes[9] = {
    {0, 9, 18, 26, 28, 36, 51, 59, 71, 80},
    {1, 10, 19, 29, 37, 52, 60, 72, 73},
    {2, 11, 20, 30, 38, 44, 53, 61, 74},
    {3, 12, 21, 31, 39, 45, 62, 75},
    {4, 13, 22, 32, 40, 46, 54, 63, 76},
    {5, 14, 23, 33, 41, 47, 55, 64, 67, 77},
    {6, 15, 24, 34, 42, 48, 56, 65, 68, 78},
    {7, 16, 43, 49, 57, 69},
    {8, 17, 25, 27, 35, 50, 58, 66, 70, 79},
};

// Index -> group for one of the two lists; -1 where an index is missing or
// named twice.
template <std::size_t N>
constexpr std::array<int, 81> GroupTable(const std::initializer_list<int> (&groups)[N]) {
  // Every entry starts at -1. Each listed index records its group and counts how often it was
  // named. An index outside 0 to 80 would be an out-of-bounds access during constant evaluation
  // and stop compilation.
  std::array<int, 81> table{};
  for (int& t : table) t = -1;
  std::array<int, 81> seen{};
  for (std::size_t g = 0; g < N; ++g)
    for (int i : groups[g]) {
      table[static_cast<std::size_t>(i)] = static_cast<int>(g);
      ++seen[static_cast<std::size_t>(i)];
    }
  // An index named in two groups, or in none, ends as -1. That is the value Complete rejects.
  for (std::size_t i = 0; i < 81; ++i)
    if (seen[i] != 1) table[i] = -1;
  return table;
}

constexpr std::array<int, 81> kRatingOf = GroupTable(kRatingIndexes);
constexpr std::array<int, 81> kTypeOf = GroupTable(kTypeIndexes);

constexpr bool Complete(const std::array<int, 81>& table) {
  for (int v : table)
    if (v < 0) return false;
  return true;
}
static_assert(Complete(kRatingOf), "every verdict has exactly one rating");
static_assert(Complete(kTypeOf), "every verdict has exactly one personality type");

// Index 0 is rating row 0 and type row 0, so verdict 0 is its phrase +
// "|吉|主人性格类型：[做事喜好凭直觉型]，其具体表现为：" + the first description.
std::array<std::string, 81> BuildVerdicts() {
  std::array<std::string, 81> v;
  for (std::size_t i = 0; i < 81; ++i)
    v[i] = std::string(kPhrases[i]) + "|" + kRatings[kRatingOf[i]] + "|" + "主人性格类型：[" +
           kTypeLabels[kTypeOf[i]] + "]，其具体表现为：" + kTypeDescriptions[kTypeOf[i]];
  return v;
}

[[noreturn]] void NotAnInteger(const std::string& text) {
  throw platform::ConvertError::NotAnInteger(text);
}

}  // namespace

const std::array<std::string, 81>& NumberVerdicts() {
  // A function-local static is initialized once, on the first call. Every later caller gets the
  // same array.
  static const std::array<std::string, 81> verdicts = BuildVerdicts();
  return verdicts;
}

// Both lookups return -1 outside 0 to 80 instead of indexing past the table.
int RatingOf(int index) { return index >= 0 && index < 81 ? kRatingOf[static_cast<std::size_t>(index)] : -1; }
int TypeOf(int index) { return index >= 0 && index < 81 ? kTypeOf[static_cast<std::size_t>(index)] : -1; }

// Bytes up to 0x20 are trimmed from both ends, then an optional sign and a $ or 0x prefix are
// read. For example, " -$1F " reads base 16, digits 1 and F, giving -31. A sign or prefix with no
// digits after it throws.
std::int64_t StrToInt64(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= 0x20) ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= 0x20) --e;
  std::size_t i = b;
  bool negative = false;
  if (i < e && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  unsigned base = 10;
  if (i < e && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < e && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i == e) NotAnInteger(text);
  // Magnitude limit: 2^63 - 1, or 2^63 for a negative number.
  const std::uint64_t limit = negative ? (std::uint64_t{1} << 63) : (std::uint64_t{1} << 63) - 1;
  std::uint64_t value = 0;
  for (; i < e; ++i) {
    const char c = text[i];
    unsigned d;
    if (c >= '0' && c <= '9') d = static_cast<unsigned>(c - '0');
    else if (base == 16 && c >= 'a' && c <= 'f') d = static_cast<unsigned>(c - 'a' + 10);
    else if (base == 16 && c >= 'A' && c <= 'F') d = static_cast<unsigned>(c - 'A' + 10);
    else NotAnInteger(text);
    // This tests value * base + d > limit without overflowing. In decimal, with value
    // 922337203685477580, digit 7 passes because (limit - 7) / 10 equals value. Digit 8 throws
    // because (limit - 8) / 10 is one less.
    if (value > (limit - d) / base) NotAnInteger(text);
    value = value * base + d;
  }
  if (!negative) return static_cast<std::int64_t>(value);
  // 2^63 has no positive int64 form to negate, so INT64_MIN is returned directly.
  return value == (std::uint64_t{1} << 63) ? INT64_MIN : -static_cast<std::int64_t>(value);
}

std::string numberinfostr(const std::string& text) {
  // C++ % truncates toward zero. So -5 gives -5 and the not-covered text, -81 gives 0 and verdict
  // 0, and 163 gives 1.
  const std::int64_t remainder = StrToInt64(text) % 81;  // sign of the number
  if (remainder < 0) return kNotCoveredText;
  return NumberVerdicts()[static_cast<std::size_t>(remainder)];
}

std::string shoujiinfostr(const std::string& text) {
  // The tail starts at the eighth byte. Text of seven bytes or fewer leaves it empty, and StrToInt
  // rejects that. For example, "13812345678" has tail 2345678, and 2345678 % 80 = 78 gives key
  // "78".
  const std::string tail = text.size() > 7 ? text.substr(7) : std::string();
  return std::to_string(platform::StrToInt(tail) % 80);
}

}  // namespace numbers

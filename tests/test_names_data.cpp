// The shipped tables of the name readings: stroke counts in table bihua,
// read with the statements the name readings run, the pinyin table of net
// names, and the surname origins of table xing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "names/name_change.h"
#include "names/numerology.h"
#include "names/surname_origin.h"
#include "platform/gbk.h"
#include "platform/pinyin_table.h"
#include "textdb/connection.h"
#include "textdb/query.h"

namespace {

// Literals here are GBK, like every narrow literal of the program.
std::string Show(const std::string& text) { return gbk::ToUtf8(text); }

// num of the first row whose hanzi contains the character, 0 when none.
int Strokes(const std::string& c) {
  textdb::Query q(textdb::MainDbConnection());
  q.SetSql(names::StrokeStatement(c));
  q.Open();
  return q.Eof() ? 0 : std::stoi(q.Fields(0).AsString());
}

struct Row {
  int num;
  std::string hanzi;  // GBK
};

std::vector<Row> AllRows() {
  textdb::Query q(textdb::MainDbConnection());
  q.SetSql("select num, hanzi from bihua");
  q.Open();
  std::vector<Row> rows;
  for (; !q.Eof(); q.Next()) rows.push_back({std::stoi(q.Fields(0).AsString()), q.Fields(1).AsString()});
  return rows;
}

// The characters of a GBK text, two bytes each.
std::vector<std::string> Chars(const std::string& gbkText) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < gbkText.size(); i += gbk::CharLength(gbkText, i))
    out.push_back(gbkText.substr(i, gbk::CharLength(gbkText, i)));
  return out;
}

TEST(StrokeTable, CommonSurnamesAndNameCharacters) {
  const std::map<std::string, int> expected = {
      {"张", 11}, {"王", 4},  {"李", 7},  {"刘", 15}, {"陈", 16}, {"杨", 13}, {"赵", 14},
      {"黄", 12}, {"周", 8},  {"吴", 7},  {"孙", 10}, {"胡", 11}, {"郭", 15}, {"马", 10},
      {"罗", 20}, {"郑", 19}, {"谢", 17}, {"韩", 17}, {"冯", 12}, {"董", 15}, {"苏", 22},
      {"卢", 16}, {"叶", 15}, {"潘", 16}, {"沈", 8},  {"于", 3},  {"余", 7},  {"范", 11},
      {"海", 11}, {"华", 14}, {"明", 8},  {"四", 4},  {"五", 5},  {"九", 9},  {"万", 15},
  };
  for (const auto& [c, n] : expected) EXPECT_EQ(Strokes(c), n) << Show(c);
}

// Each radical counts in its full form, whatever it looks like in the
// character; a plain 月 (moon) and 王 standing alone keep their own strokes.
TEST(StrokeTable, RadicalsCountInFullForm) {
  const struct {
    const char* c;
    int n;
    const char* why;
  } cases[] = {
      {"江", 7, "氵 as 水"},      {"打", 6, "扌 as 手"},      {"情", 12, "忄 as 心"},
      {"狗", 9, "犭 as 犬"},      {"福", 14, "礻 as 示"},     {"珍", 10, "王 as 玉"},
      {"被", 11, "衤 as 衣"},     {"花", 10, "艹 as 艸"},     {"育", 10, "月 as 肉"},
      {"朋", 8, "月 the moon"},   {"远", 17, "辶 as 辵"},     {"阳", 17, "阝 left as 阜"},
      {"邦", 11, "阝 right as 邑"}, {"罚", 15, "罒 as 网"},   {"建", 9, "廴 counts 3"},
      {"魁", 14, "鬼 counts 10"}, {"王", 4, "王 itself"},     {"谷", 7, "kept as written"},
  };
  for (const auto& t : cases) EXPECT_EQ(Strokes(t.c), t.n) << Show(t.c) << " " << Show(t.why);
}

TEST(StrokeTable, NumeralsCountByValue) {
  const char* numerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
  for (int v = 1; v <= 10; ++v) EXPECT_EQ(Strokes(numerals[v - 1]), v) << Show(numerals[v - 1]);
}

TEST(StrokeTable, UnlistedTextCountsZero) {
  EXPECT_EQ(Strokes("A"), 0);
  EXPECT_EQ(Strokes("，"), 0);
}

// Every GB2312 ideograph is in exactly one row; rows come in ascending
// counts, and a count's first row is its list of characters good for names.
TEST(StrokeTable, EveryCharacterOnceAndGoodRowFirst) {
  const auto rows = AllRows();
  ASSERT_FALSE(rows.empty());
  std::map<std::string, int> countOf;
  std::map<int, int> rowsOfCount;
  int last = 0;
  for (const Row& r : rows) {
    EXPECT_GE(r.num, last) << "rows out of order at " << r.num;
    last = r.num;
    EXPECT_LE(++rowsOfCount[r.num], 2) << r.num;
    for (const std::string& c : Chars(r.hanzi)) {
      ASSERT_EQ(c.size(), 2u) << "a single byte in the row of " << r.num;
      EXPECT_TRUE(countOf.emplace(c, r.num).second) << Show(c) << " twice";
    }
  }
  int missing = 0;
  for (int lead = 0xB0; lead <= 0xF7; ++lead)
    for (int trail = 0xA1; trail <= 0xFE; ++trail) {
      if (lead == 0xD7 && trail >= 0xFA) continue;  // unassigned end of level 1
      std::string c{char(lead), char(trail)};
      if (!countOf.count(c)) ++missing;
    }
  EXPECT_EQ(missing, 0);

  // What the name-change dialog offers for 11 strokes: common characters.
  textdb::Query q(textdb::MainDbConnection());
  q.SetSql(names::CharactersStatement(11));
  q.Open();
  ASSERT_FALSE(q.Eof());
  const std::string good = gbk::Trim(q.Fields(0).AsString());
  EXPECT_TRUE(gbk::Contains(good, "海"));
  EXPECT_TRUE(gbk::Contains(good, "婉"));
  EXPECT_FALSE(gbk::Contains(good, "蛆"));  // unpleasant
  EXPECT_FALSE(gbk::Contains(good, "偰"));  // rare
  q.Next();
  ASSERT_FALSE(q.Eof());
  EXPECT_TRUE(gbk::Contains(q.Fields(0).AsString(), "蛆"));
}

// The name-change dialog shows the first row of a stroke count: never an
// empty one (a count without good characters offers the rest), and never a
// character unfit for a given name.
TEST(StrokeTable, NameDialogOffersCharactersFitForNames) {
  const auto firstRow = [](int num) {
    textdb::Query q(textdb::MainDbConnection());
    q.SetSql(names::CharactersStatement(num));
    q.Open();
    return q.Eof() ? std::string("(no row)") : gbk::Trim(q.Fields(0).AsString());
  };
  std::set<int> counts;
  for (const Row& r : AllRows()) {
    EXPECT_FALSE(gbk::Trim(r.hanzi).empty()) << "an empty row for " << r.num;
    counts.insert(r.num);
  }
  for (int num : counts) EXPECT_FALSE(firstRow(num).empty()) << num;

  // Illness, death and misfortune; body and its functions; kinship; crude
  // or negative words; grammatical words; measure words; odd everyday words.
  for (const char* c : {"咎", "昏", "炕", "爸", "姥", "娩", "娠", "耗", "弱", "冤", "缺", "寂", "痉", "窘",
                        "闷", "荒", "弃", "愁", "烦", "乱", "输", "撕", "奠", "碑", "魂", "手", "眼", "父",
                        "姐", "孙", "又", "其", "是", "嘿", "斤", "件", "桶", "钞", "巾", "市"}) {
    const int n = Strokes(c);
    ASSERT_GT(n, 0) << Show(c);
    EXPECT_FALSE(gbk::Contains(firstRow(n), c)) << Show(c) << " offered for " << n;
  }
  // Names still find plenty: some of those the dialog keeps, the classical
  // name characters among them (松龄, 伯温, 叔夜, 耀祖).
  // So do the common name characters whose English gloss misleads (飞 and
  // 腾 "fly", 雪 "wipe away shame", 孝 "mourning") and those outside the
  // most common level (馨 倩 懿 铎 璨 曜).
  for (const char* c : {"明", "华", "婉", "涛", "静", "鑫", "骥", "艳", "鸾", "龄", "伯", "叔", "祖", "飞", "雪",
                        "思", "逸", "馨", "倩", "懿", "孝", "腾", "凌", "鸣", "默", "羡", "铎", "璨", "曜", "霆"})
    EXPECT_TRUE(gbk::Contains(firstRow(Strokes(c)), c)) << Show(c);
}

// The name-change dialog on the shipped tables: a common surname of every
// heaven element finds two-character patterns, and each pattern makes a
// name whose three talents are of the best grade.
TEST(NameChangePatterns, EveryHeavenElementFindsBestPatterns) {
  const struct {
    const char* surname;
    const char* element;
  } cases[] = {{"孙", "木"}, {"杨", "火"}, {"王", "土"}, {"李", "金"}, {"周", "水"}};
  textdb::Query query(textdb::MainDbConnection());
  for (const auto& c : cases) {
    const int s1 = names::StrokeCount(c.surname);
    ASSERT_EQ(names::ElementOfNumber(s1 + 1), c.element) << Show(c.surname);
    const auto patterns = names::CandidateSearch(c.surname, 2, query);
    EXPECT_FALSE(patterns.empty()) << Show(c.surname);
    for (const names::StrokePattern& g : patterns) {
      const std::string key = names::ThreeTalentKey(s1 + 1, s1 + g.first, g.first + g.second);
      EXPECT_EQ(names::ThreeTalentScore(key), 20) << Show(c.surname) << " " << g.first << "+" << g.second;
    }
  }
}

// Common surnames whose heaven grid leads to large stroke counts: every
// proposed count has characters good for names, and the dialog shows them.
TEST(NameChangePatterns, EveryProposedCountHasNameCharacters) {
  textdb::Query query(textdb::MainDbConnection());
  textdb::Query rows(textdb::MainDbConnection());
  for (const char* surname : {"王", "孔", "方", "张", "欧阳"})
    for (int length : {1, 2}) {
      std::set<int> counts;
      for (const names::StrokePattern& g : names::CandidateSearch(surname, length, query)) {
        counts.insert(g.first);
        if (length == 2) counts.insert(g.second);
      }
      for (int n : counts) {
        rows.SetSql("select top 1 mingzi, hanzi from bihua where num = '" + std::to_string(n) + "'");
        rows.Open();
        ASSERT_FALSE(rows.Eof()) << Show(surname) << " " << n;
        EXPECT_EQ(rows.Fields(0).AsInteger(), 1)
            << Show(surname) << " " << n << " " << Show(rows.Fields(1).AsString());
        for (const char* rare : {"讟", "爨", "齉", "龖", "鱻"})
          EXPECT_FALSE(gbk::Contains(rows.Fields(1).AsString(), rare)) << Show(surname) << " " << n;
        rows.Close();
      }
    }
}

// Reading of one double-byte character.
std::string Pinyin(const std::string& g) {
  const char* s = gbk::PinyinOf(static_cast<unsigned char>(g[0]), static_cast<unsigned char>(g[1]));
  return s ? s : "(none)";
}

TEST(PinyinTable, Readings) {
  const struct {
    const char* c;
    const char* pinyin;
  } cases[] = {
      {"明", "ming"}, {"张", "zhang"}, {"绿", "lv"},  {"女", "nv"},    {"略", "lve"},
      {"啊", "a"},    {"齄", "zha"},   {"丂", "kao"}, {"亍", "chu"},   {"張", "zhang"},
      {"，", "(none)"}, {"①", "(none)"}, {"Ａ", "(none)"}, {"α", "(none)"},
  };
  for (const auto& t : cases) EXPECT_EQ(Pinyin(t.c), t.pinyin) << Show(t.c);
}

TEST(PinyinTable, IndexStaysInsideTheSyllableList) {
  std::set<std::string> seen;
  for (int i = 1; i <= gbk::kPinyinSyllableCount; ++i) {
    const std::string s = gbk::PinyinSyllables[i];
    EXPECT_FALSE(s.empty());
    EXPECT_EQ(s.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << s;
    EXPECT_TRUE(seen.insert(s).second) << s;
    if (i > 1) {
      EXPECT_LT(std::string(gbk::PinyinSyllables[i - 1]), s);
    }
  }
  int withReading = 0;
  for (int lead = 0x81; lead <= 0xFE; ++lead)
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const int i = gbk::PinyinIndex(lead, trail);
      EXPECT_LE(i, gbk::kPinyinSyllableCount);
      if (i) ++withReading;
    }
  EXPECT_EQ(withReading, gbk::kCharactersWithReading);
  EXPECT_EQ(gbk::PinyinIndex(0x41, 0x41), 0);
  EXPECT_EQ(gbk::PinyinIndex(0xFF, 0xA1), 0);
  EXPECT_EQ(gbk::PinyinIndex(0xB0, 0xFF), 0);
}

TEST(PinyinTable, SpecialRows) {
  const struct {
    int lead, trail;
    const char* text;
  } cases[] = {
      {0xA2, 0xA1, "1"},  {0xA2, 0xAA, "10"}, {0xA2, 0xB1, "1"},  {0xA2, 0xC4, "20"},
      {0xA2, 0xC5, "1"},  {0xA2, 0xD8, "20"}, {0xA2, 0xD9, "1"},  {0xA2, 0xE2, "10"},
      {0xA2, 0xE5, "1"},  {0xA2, 0xEE, "10"}, {0xA2, 0xF1, "1"},  {0xA2, 0xFC, "12"},
      {0xA6, 0xA1, "A"},  {0xA6, 0xA8, "TH"}, {0xA6, 0xB5, "PH"}, {0xA6, 0xB8, "O"},
      {0xA6, 0xC1, "A"},  {0xA6, 0xD7, "PS"}, {0xA6, 0xD8, "O"},
  };
  for (const auto& t : cases) {
    const char* s = gbk::SpecialRowText(t.lead, t.trail);
    ASSERT_NE(s, nullptr) << std::hex << t.lead << " " << t.trail;
    EXPECT_STREQ(s, t.text) << std::hex << t.lead << " " << t.trail;
  }
  // Between the ranges, and outside these rows: nothing of their own.
  for (auto [lead, trail] : {std::pair{0xA2, 0xAB}, {0xA2, 0xE3}, {0xA2, 0xFD}, {0xA2, 0x80},
                             {0xA6, 0xB9}, {0xA6, 0xD9}, {0xA3, 0xC1}, {0xB0, 0xA1}})
    EXPECT_EQ(gbk::SpecialRowText(lead, trail), nullptr) << std::hex << lead << " " << trail;
}

// The surname-origin table: every surname of the classic Hundred Family
// Surnames and the common surnames of today outside it, each with one row
// whose origin text is two paragraphs, the second naming notable bearers.
// Read through the dialog's own list and look-up.

// The classic list in its order, single and compound surnames; 郁 and 后
// each stand twice (two traditional characters that simplify alike).
const char* const kClassicSurnames =
      "赵 钱 孙 李 周 吴 郑 王 冯 陈 褚 卫 蒋 沈 韩 杨 朱 秦 尤 许 何 吕 施 张 孔 曹 严 华 金 魏 "
      "陶 姜 戚 谢 邹 喻 柏 水 窦 章 云 苏 潘 葛 奚 范 彭 郎 鲁 韦 昌 马 苗 凤 花 方 俞 任 袁 柳 "
      "酆 鲍 史 唐 费 廉 岑 薛 雷 贺 倪 汤 滕 殷 罗 毕 郝 邬 安 常 乐 于 时 傅 皮 卞 齐 康 伍 余 "
      "元 卜 顾 孟 平 黄 和 穆 萧 尹 姚 邵 湛 汪 祁 毛 禹 狄 米 贝 明 臧 计 伏 成 戴 谈 宋 茅 庞 "
      "熊 纪 舒 屈 项 祝 董 梁 杜 阮 蓝 闵 席 季 麻 强 贾 路 娄 危 江 童 颜 郭 梅 盛 林 刁 钟 徐 "
      "邱 骆 高 夏 蔡 田 樊 胡 凌 霍 虞 万 支 柯 昝 管 卢 莫 经 房 裘 缪 干 解 应 宗 丁 宣 贲 邓 "
      "郁 单 杭 洪 包 诸 左 石 崔 吉 钮 龚 程 嵇 邢 滑 裴 陆 荣 翁 荀 羊 於 惠 甄 麴 家 封 芮 羿 "
      "储 靳 汲 邴 糜 松 井 段 富 巫 乌 焦 巴 弓 牧 隗 山 谷 车 侯 宓 蓬 全 郗 班 仰 秋 仲 伊 宫 "
      "宁 仇 栾 暴 甘 钭 厉 戎 祖 武 符 刘 景 詹 束 龙 叶 幸 司 韶 郜 黎 蓟 薄 印 宿 白 怀 蒲 邰 "
      "从 鄂 索 咸 籍 赖 卓 蔺 屠 蒙 池 乔 阴 郁 胥 能 苍 双 闻 莘 党 翟 谭 贡 劳 逄 姬 申 扶 堵 "
      "冉 宰 郦 雍 郤 璩 桑 桂 濮 牛 寿 通 边 扈 燕 冀 郏 浦 尚 农 温 别 庄 晏 柴 瞿 阎 充 慕 连 "
      "茹 习 宦 艾 鱼 容 向 古 易 慎 戈 廖 庾 终 暨 居 衡 步 都 耿 满 弘 匡 国 文 寇 广 禄 阙 东 "
      "欧 殳 沃 利 蔚 越 夔 隆 师 巩 厍 聂 晁 勾 敖 融 冷 訾 辛 阚 那 简 饶 空 曾 毋 沙 乜 养 鞠 "
      "须 丰 巢 关 蒯 相 查 后 荆 红 游 竺 权 逯 盖 益 桓 公 万俟 司马 上官 欧阳 夏侯 诸葛 闻人 东方 "
      "赫连 皇甫 尉迟 公羊 澹台 公冶 宗政 濮阳 淳于 单于 太叔 申屠 公孙 仲孙 轩辕 令狐 钟离 宇文 长孙 慕容 "
      "鲜于 闾丘 司徒 司空 亓官 司寇 仉督 子车 颛孙 端木 巫马 公西 漆雕 乐正 壤驷 公良 拓跋 夹谷 宰父 谷梁 "
      "晋 楚 闫 法 汝 鄢 涂 钦 段干 百里 东郭 南门 呼延 归 海 羊舌 微生 岳 帅 缑 亢 况 后 有 琴 梁丘 "
      "左丘 东门 西门 商 牟 佘 佴 伯赏 南宫 墨 哈 谯 笪 年 爱 阳 佟 第五 言 福 ";

// Among the most common surnames today, outside the classic list.
const char* const kCommonSurnamesOutsideClassic = "付 肖 闫 代 覃 兰 芦 苟 隋 丛 苑 粟 谌 初 练 盘 卿 仝";

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

TEST(SurnameTable, ListsEverySurnameOnce) {
  names::SurnameOriginForm form;
  form.Open();
  const std::set<std::string> listed(form.Surnames().begin(), form.Surnames().end());
  EXPECT_EQ(listed.size(), form.Surnames().size()) << "a surname listed twice";
  const auto classic = Words(kClassicSurnames);
  EXPECT_EQ(classic.size(), 502u);
  for (const std::string& s : classic) EXPECT_TRUE(listed.count(s)) << Show(s);
  for (const std::string& s : Words(kCommonSurnamesOutsideClassic)) EXPECT_TRUE(listed.count(s)) << Show(s);
}

// The dialog's list is in pinyin order, surnames of one reading by strokes.
// Each row: known neighbours, in the order the list must show them, with
// at most a few surnames between them.
TEST(SurnameTable, TheListIsInPinyinOrder) {
  names::SurnameOriginForm form;
  form.Open();
  const std::vector<std::string>& list = form.Surnames();
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.front(), "艾");
  const std::vector<std::vector<std::string>> rows = {
      {"艾", "爱", "安", "敖", "巴"},
      {"曲", "屈", "瞿", "权"},      // qu 6, 8, 18 strokes
      {"曹", "岑"},                  // cao, cen
      {"车", "陈", "谌", "成", "程"},  // che, chen 7, 11 strokes, cheng 6, 12
      {"卢", "鲁", "栾", "罗"},      // lu 5, 12 strokes; luan; luo
      {"顾", "毌丘", "关", "官"},    // 毌 reads guan with 4 strokes: under G, not first
      {"欧", "欧阳", "潘"},
      {"左", "左丘"},                // the end of the list
  };
  auto at = [&](const std::string& s) {
    return static_cast<long>(std::find(list.begin(), list.end(), s) - list.begin());
  };
  for (const auto& row : rows) {
    for (std::size_t i = 1; i < row.size(); ++i) {
      const long from = at(row[i - 1]), to = at(row[i]);
      EXPECT_LT(from, to) << Show(row[i - 1]) << " / " << Show(row[i]);
      EXPECT_LE(to - from, 5) << Show(row[i - 1]) << " / " << Show(row[i]);
    }
  }
  EXPECT_EQ(list.back(), "左丘");
}

TEST(SurnameTable, EveryOriginIsTwoParagraphsWithNotableBearers) {
  names::SurnameOriginForm form;
  form.Open();
  ASSERT_FALSE(form.Surnames().empty());
  const std::string label = "历代名人：";
  for (const std::string& s : form.Surnames()) {
    form.Search(s);
    const auto& text = form.Text();
    ASSERT_EQ(text.size(), 2u) << Show(s);
    EXPECT_TRUE(gbk::Contains(text[0], s)) << Show(s) << ": the origin does not name its surname";
    EXPECT_EQ(text[1].compare(0, label.size(), label), 0) << Show(s);
    const std::size_t n = gbk::CharCount(text[0]) + gbk::CharCount(text[1]);
    EXPECT_TRUE(n >= 80 && n <= 300) << Show(s) << ": " << n << " characters";
  }
}

// Entries a reader of the tradition checks first: the two surnames that
// simplified script writes alike, and a date.
TEST(SurnameTable, KnownFacts) {
  names::SurnameOriginForm form;
  form.Open();
  const struct {
    const char *surname, *fact;
  } cases[] = {{"郁", "鬱"}, {"干", "乾"}, {"干", "干解应宗"}, {"柏", "咸丰九年被处斩"}};
  for (const auto& c : cases) {
    form.Search(c.surname);
    ASSERT_FALSE(form.Text().empty()) << Show(c.surname);
    std::string text;
    for (const std::string& line : form.Text()) text += line;
    EXPECT_TRUE(gbk::Contains(text, c.fact)) << Show(c.surname) << " " << Show(c.fact);
  }
}

}  // namespace

// The shipped texts of the coin hexagram (every id and every code draws the
// hexagram its title names) and of the fingerprint reading (every five-finger
// code has a reading of its own), read with the statements the dialogs run.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "divination/fingerprint.h"
#include "divination/hexagram.h"
#include "platform/gbk.h"
#include "textdb/connection.h"
#include "textdb/query.h"
#include "textdb/scramble.h"

namespace {

// Literals here are GBK, like every narrow literal of the program.
std::string Show(const std::string& text) { return gbk::ToUtf8(text); }

std::string Char(const std::string& text, std::size_t i) { return text.substr(2 * i, 2); }

bool CleanGbk(const std::string& text) {
  return !text.empty() && gbk::Representable(gbk::ToUtf8(text)) && gbk::FromUtf8(gbk::ToUtf8(text)) == text;
}

// King Wen order: upper image, lower image, name; a doubled trigram is "X为Y".
const char* const kNames[64] = {
    "乾为天",   "坤为地",   "水雷屯",   "山水蒙",   "水天需",   "天水讼",   "地水师",   "水地比",
    "风天小畜", "天泽履",   "地天泰",   "天地否",   "天火同人", "火天大有", "地山谦",   "雷地豫",
    "泽雷随",   "山风蛊",   "地泽临",   "风地观",   "火雷噬嗑", "山火贲",   "山地剥",   "地雷复",
    "天雷无妄", "山天大畜", "山雷颐",   "泽风大过", "坎为水",   "离为火",   "泽山咸",   "雷风恒",
    "天山遁",   "雷天大壮", "火地晋",   "地火明夷", "风火家人", "火泽睽",   "水山蹇",   "雷水解",
    "山泽损",   "风雷益",   "泽天夬",   "天风姤",   "泽地萃",   "地风升",   "泽水困",   "水风井",
    "泽火革",   "火风鼎",   "震为雷",   "艮为山",   "风山渐",   "雷泽归妹", "雷火丰",   "火山旅",
    "巽为风",   "兑为泽",   "风水涣",   "水泽节",   "风泽中孚", "雷山小过", "水火既济", "火水未济",
};

// The image of three lines read from the bottom, "0" yang and "1" yin:
// 000 乾 天, 001 兑 泽, 010 离 火, 011 震 雷, 100 巽 风, 101 坎 水, 110 艮 山, 111 坤 地.
std::string Image(const std::string& lines) {
  const std::string images = "天泽火雷风水山地";
  int n = 0;
  for (char c : lines) n = n * 2 + (c == '1');
  return Char(images, static_cast<std::size_t>(n));
}

std::string Numeral(int n) {
  const std::string digits = "零一二三四五六七八九";
  const int tens = n / 10, units = n % 10;
  std::string text;
  if (tens > 1) text += Char(digits, static_cast<std::size_t>(tens));
  if (tens > 0) text += "十";
  if (units > 0) text += Char(digits, static_cast<std::size_t>(units));
  return text;
}

divination::Hexagram ById(textdb::Query& q, int id) {
  return divination::HexagramById(q, id).value_or(divination::Hexagram{});
}

TEST(HexagramTable, EveryIdDrawsTheHexagramItsTitleNames) {
  textdb::Query q(textdb::StemBranchDbConnection());
  std::set<std::string> codes;
  for (int id = 0; id < 64; ++id) {
    const divination::Hexagram h = ById(q, id);
    const std::string name = kNames[id];
    ASSERT_EQ(h.title, "第" + Numeral(id + 1) + "卦 " + name) << id;
    ASSERT_EQ(h.code.size(), 6u) << id;
    ASSERT_EQ(h.code.find_first_not_of("01"), std::string::npos) << id;
    const std::string lower = Image(h.code.substr(0, 3)), upper = Image(h.code.substr(3, 3));
    if (Char(name, 1) == "为")
      EXPECT_TRUE(lower == Char(name, 2) && upper == lower) << Show(name) << " " << h.code;
    else
      EXPECT_TRUE(upper == Char(name, 0) && lower == Char(name, 1)) << Show(name) << " " << h.code;
    codes.insert(h.code);
    // Judgment, image, then the reading in paragraphs.
    EXPECT_EQ(h.reading.rfind("卦辞：", 0), 0u) << id;
    EXPECT_NE(h.reading.find("\n象曰："), std::string::npos) << id;
    EXPECT_NE(h.reading.find("\n【健康】"), std::string::npos) << id;
    EXPECT_TRUE(CleanGbk(h.reading)) << id;
  }
  EXPECT_EQ(codes.size(), 64u);
  for (int id : {-1, 64}) EXPECT_TRUE(ById(q, id).code.empty()) << id;
}

TEST(HexagramTable, TossedCodesFindTheirHexagram) {
  const struct {
    const char* code;
    const char* title;
  } cases[] = {
      {"000000", "第一卦 乾为天"},     {"111111", "第二卦 坤为地"},
      {"011111", "第二十四卦 地雷复"}, {"111110", "第二十三卦 山地剥"},
      {"011101", "第三卦 水雷屯"},     {"010101", "第六十三卦 水火既济"},
      {"101010", "第六十四卦 火水未济"},
  };
  textdb::Query q(textdb::StemBranchDbConnection());
  for (const auto& c : cases) {
    q.SetSql(divination::HexagramByCodeStatement(c.code));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1) << c.code;
    EXPECT_EQ(gbk::Trim(q.FieldByName("GuaTite").AsString()), c.title) << c.code;
  }
}

TEST(FingerprintTable, EveryCodeHasAReadingOfItsOwn) {
  textdb::Query q(textdb::MainDbConnection());
  std::set<std::string> readings;
  for (int bits = 0; bits < 32; ++bits) {
    std::string code;
    for (int finger = 4; finger >= 0; --finger) code += (bits >> finger & 1) ? 'x' : 'o';
    q.SetSql(divination::ZhiwenStatement(code));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1) << code;
    std::string text;
    textdb::DescrambleText(gbk::Trim(q.Fields(0).AsString()), textdb::kScrambleKey, textdb::kScrambleCycles, text);
    EXPECT_TRUE(CleanGbk(text)) << code;
    EXPECT_GE(gbk::CharCount(text), 100u) << code;
    EXPECT_LE(gbk::CharCount(text), 250u) << code;
    readings.insert(text);
  }
  EXPECT_EQ(readings.size(), 32u);
  // A code cut short finds nothing: the dialog shows the label alone.
  for (const char* code : {"ooxx", "o", ""}) {
    q.SetSql(divination::ZhiwenStatement(code));
    q.Open();
    EXPECT_TRUE(q.Eof()) << code;
  }
}

}  // namespace

// The divination cores on small fixture databases: the coin hexagram's
// casts, prompts and saving, the Zhuge keys and report, the fingerprint
// look-up, the omen pages and the boy-or-girl chart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "birth/report_pane.h"
#include "divination/boygirl.h"
#include "divination/fingerprint.h"
#include "divination/hexagram.h"
#include "divination/omen_pages.h"
#include "divination/omen_texts.h"
#include "divination/zhuge.h"
#include "platform/gbk.h"
#include "platform/system.h"
#include "tests/textdb_fixture.h"
#include "textdb/lookup.h"
#include "textdb/scramble.h"

namespace {

// Draws answered from a script, one value a draw.
class ScriptedDraws {
 public:
  // Each draw the code under test makes is answered with the next scripted value. The hook passes
  // the bound `n` it asks for, and the value must be below it. For example, the script {33, 5}
  // answers 33 to the first draw and 5 to the second. A third draw fails the test.
  explicit ScriptedDraws(std::vector<int> values)
      : values_(std::move(values)), scope_([this](int n) {
          // Running past the script records a failure but still returns 0, so the vector is never
          // read beyond its end.
          EXPECT_LT(next_, values_.size()) << "more draws than scripted";
          const int v = next_ < values_.size() ? values_[next_++] : 0;
          // A value at or above `n` is one the real draw could never give, so it is flagged rather
          // than passed on silently.
          EXPECT_LT(v, n);
          return v;
        }) {}

 private:
  std::vector<int> values_;
  std::size_t next_ = 0;
  // Declared last, so it is built after `values_` and `next_`, which its callback reads, and
  // destroyed before them.
  platform::ScopedDraws scope_;
};

// Encodes fixture text with the key and cycle count that stored contents use. The reports below
// read `Scrambled("签文")` back as 签文.
std::string Scrambled(const std::string& text) {
  return textdb::ScrambleText(text, textdb::kScrambleKey, textdb::kScrambleCycles);
}

// Three rows of [64gua]: IDs 0, 1 and 33, with codes 000000, 111111 and 011111. The first row's
// padding spaces and embedded char(10) let the tests check that title and text come back trimmed,
// with the line break kept.
void WriteHexagrams(const textdb_test::DbFolder& dir) {
  dir.Exec("Tgcode.dll",
           "create table [64gua] (ID integer, GuaCode text, GuaTite text, GuaValue text);"
           "insert into [64gua] values (0, '000000', ' 第一卦 乾为天 ', ' 乾卦读法' || char(10) || '第二行 ');"
           "insert into [64gua] values (1, '111111', '第二卦 坤为地', '坤卦读法');"
           "insert into [64gua] values (33, '011111', '第三十四卦 雷天大壮', '大壮读法');");
}

// ---------------------------------------------------------------------------
// Coin hexagram

TEST(Hexagram, SixTossesGiveTheCodeOfTheirFaces) {
  textdb_test::DbFolder dir;
  WriteHexagrams(dir);
  // A draw of 1 is the front (face 0), a draw of 0 the back (face 1).
  struct Case {
    std::vector<int> draws;
    std::string code, title;
  } const cases[] = {
      {{1, 1, 1, 1, 1, 1}, "000000", "第一卦 乾为天"},
      {{0, 0, 0, 0, 0, 0}, "111111", "第二卦 坤为地"},
      {{1, 0, 0, 0, 0, 0}, "011111", "第三十四卦 雷天大壮"},
  };
  // A fresh script and dialog each case, so no coin keeps a face from the previous case.
  for (const Case& c : cases) {
    ScriptedDraws draws(c.draws);
    divination::HexagramDialog d;
    // In coin mode each `Toss(k)` makes one draw for coin k.
    d.SetMode(divination::CastMode::Coins);
    // With draws {1, 0, 0, 0, 0, 0}, coin 0 shows the front (digit 0) and the other five the back
    // (digit 1), giving 011111. That is the row with ID 33.
    for (int k = 0; k < divination::kCoins; ++k) d.Toss(k);
    EXPECT_EQ(d.FaceCode(), c.code);
    for (int k = 0; k < divination::kCoins; ++k)
      EXPECT_EQ(d.Picture(k), c.code[static_cast<std::size_t>(k)] == '0' ? divination::CoinPicture::Front
                                                                       : divination::CoinPicture::Back);
    // With every coin tossed, `ViewCast` returns no coin index and shows the hexagram instead.
    EXPECT_EQ(d.ViewCast(), std::nullopt);
    EXPECT_EQ(d.brief, c.title) << c.code;
    // Pressing again before a reset shows the same hexagram; nothing is drawn.
    EXPECT_EQ(d.ViewCast(), std::nullopt);
    // A second draw here would overrun the six-value script and fail inside `ScriptedDraws`.
    EXPECT_EQ(d.brief, c.title);
  }
}

// `ViewCast` reports the lowest coin index not yet tossed. Tossing 0, 1 and 3 leaves 2, which the
// prompt and caption number from 1 as 第3币.
TEST(Hexagram, CoinModeNamesTheFirstCoinStillToToss) {
  textdb_test::DbFolder dir;
  WriteHexagrams(dir);
  ScriptedDraws draws({1, 1, 1, 1, 1, 1});
  divination::HexagramDialog d;
  // A fresh dialog starts in automatic mode, where no single coin can be tossed.
  for (int k = 0; k < divination::kCoins; ++k) EXPECT_FALSE(d.TossEnabled(k));  // the automatic mode at start
  d.SetMode(divination::CastMode::Coins);
  for (int k : {0, 1, 3}) d.Toss(k);
  const std::optional<int> next = d.ViewCast();
  ASSERT_EQ(next, 2);
  EXPECT_EQ(divination::TossPrompt(*next), "请投第3币！");
  EXPECT_EQ(divination::TossCaption(*next), "投第3币");
  // Until all six coins are down, the title keeps its untouched text.
  EXPECT_EQ(d.brief, "未起卦");

  // A tossed coin stays tossed: its button is disabled and a second press
  // draws nothing (the script would run out).
  EXPECT_FALSE(d.TossEnabled(0));
  // The script has exactly six values, so a redraw for an already tossed coin would be caught. Its
  // front face stays as it was.
  d.Toss(0);
  EXPECT_EQ(d.Picture(0), divination::CoinPicture::Front);

  for (int k : {2, 4, 5}) d.Toss(k);
  EXPECT_EQ(d.ViewCast(), std::nullopt);
  EXPECT_EQ(d.brief, "第一卦 乾为天");
  // The title's padding is trimmed and the stored newline stays inside the text.
  EXPECT_EQ(d.memo, "乾卦读法\n第二行");

  // Casting anew, and switching the mode, reset everything.
  d.CastAnew();
  // `CastAnew` clears the title and text, re-enables every coin and sets each picture to None and
  // each face value to 0.
  EXPECT_EQ(d.brief, "未起卦");
  EXPECT_EQ(d.memo, "");
  for (int k = 0; k < divination::kCoins; ++k) {
    EXPECT_TRUE(d.TossEnabled(k));
    EXPECT_EQ(d.Picture(k), divination::CoinPicture::None);
    EXPECT_EQ(d.FaceValue(k), 0);
  }
  // Back in automatic mode, all toss buttons are disabled again.
  d.SetMode(divination::CastMode::Auto);
  for (int k = 0; k < divination::kCoins; ++k) EXPECT_FALSE(d.TossEnabled(k));
}

// In automatic mode `ViewCast` draws a row ID. Here it is 33, and the coin pictures follow that
// row's code 011111: coin 0 front, coin 1 back.
TEST(Hexagram, AutomaticCastLooksTheDrawnIdUp) {
  textdb_test::DbFolder dir;
  WriteHexagrams(dir);
  ScriptedDraws draws({33, 5});
  // Records the SQL text sent to the database. The expected strings below include the trailing
  // space and the unbracketed table name.
  textdb::StatementRecorder rec;
  divination::HexagramDialog d;
  EXPECT_EQ(d.ViewCast(), std::nullopt);
  EXPECT_EQ(d.brief, "第三十四卦 雷天大壮");
  EXPECT_EQ(d.memo, "大壮读法");
  EXPECT_EQ(d.Picture(0), divination::CoinPicture::Front);
  EXPECT_EQ(d.Picture(1), divination::CoinPicture::Back);

  // An id without a row changes nothing.
  d.ViewCast();
  EXPECT_EQ(d.brief, "第三十四卦 雷天大壮");
  EXPECT_EQ(d.Picture(0), divination::CoinPicture::Front);
  // Both look-ups are recorded, even the one for ID 5 that found no row.
  EXPECT_EQ(rec.Statements(), (std::vector<std::string>{
                                  "select ID,GuaCode,GuaTite,GuaValue from 64gua where ID = 33 ",
                                  "select ID,GuaCode,GuaTite,GuaValue from 64gua where ID = 5 ",
                              }));

  // Cleared so that only the code look-up is compared.
  rec.Clear();
  d.ShowGuaByCode("111111");
  EXPECT_EQ(d.brief, "第二卦 坤为地");
  // Looking up by code changes the title but leaves the coin pictures from the last cast.
  EXPECT_EQ(d.Picture(0), divination::CoinPicture::Front);  // the coin places stay
  EXPECT_EQ(rec.Statements(), std::vector<std::string>{
                                  "select ID,GuaCode,GuaTite,GuaValue from 64gua where GuaCode = '111111' "});
}

TEST(Hexagram, DatabaseFailureRaisesAndChangesNothing) {
  // One draw is scripted for the ID. The failing look-up throws `DbError` before the title or text
  // are touched.
  textdb_test::DbFolder dir;  // no Tgcode.dll
  ScriptedDraws draws({3});
  divination::HexagramDialog d;
  EXPECT_THROW(d.ViewCast(), textdb::DbError);
  EXPECT_EQ(d.brief, "未起卦");
  EXPECT_EQ(d.memo, "");
}

TEST(HexagramSave, NamesContentAndFailures) {
  // Only text with something besides spaces and line breaks counts as worth saving.
  EXPECT_FALSE(divination::HasTextToSave(""));
  EXPECT_FALSE(divination::HasTextToSave(" \r\n "));
  EXPECT_TRUE(divination::HasTextToSave("乾"));

  textdb_test::DbFolder dir;
  namespace fs = std::filesystem;
  struct Case {
    std::string chosen, written;
  } const cases[] = {
      {"金钱卦", "金钱卦.txt"},
      {"reading.txt", "reading.txt"},  // one ".txt", not two
  };
  for (const Case& c : cases) {
    // The chosen name is converted with `gbk::ToUtf8` for the file system. The memo content is
    // passed as it stands.
    const std::string chosen = dir.Path() + gbk::ToUtf8(c.chosen);
    // A chosen name without `.txt` gets it appended. One that already ends in `.txt` is used
    // unchanged.
    ASSERT_TRUE(divination::SaveMemo("卦辞\n象曰", chosen));
    std::ifstream in(dir.Path() + gbk::ToUtf8(c.written), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Every line, the last included, ends in CR LF.
    EXPECT_EQ(bytes, std::string("卦辞\r\n象曰\r\n")) << gbk::ToUtf8(c.written);  // GBK bytes
  }
  // A folder that does not exist: false, and nothing left anywhere.
  EXPECT_FALSE(divination::SaveMemo("卦辞", dir.Path() + "missing/x"));
  // A name that is a folder: false, the folder untouched, no stray file.
  fs::create_directory(dir.Path() + "taken.txt");
  // Entries are counted before the failing save, so a stray file left behind would change the
  // count.
  const auto before = std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator());
  // `taken` becomes `taken.txt`, which is a folder, so the save must fail.
  EXPECT_FALSE(divination::SaveMemo("卦辞", dir.Path() + "taken"));
  EXPECT_TRUE(fs::is_directory(dir.Path() + "taken.txt"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), before);
}

TEST(HexagramSave, LinesEndInCarriageReturnLineFeed) {
  const struct {
    std::string memo, content;
  } cases[] = {
      {"a", "a\r\n"},
      {"a\nb", "a\r\nb\r\n"},
      {"a\r\nb\n", "a\r\nb\r\n"},
      {"a\n\nb", "a\r\n\r\nb\r\n"},
  };
  // LF becomes CR LF and an existing CR LF is not doubled. Empty lines are kept, and a final
  // newline does not add an empty line.
  for (const auto& c : cases) EXPECT_EQ(divination::SavedContent(c.memo), c.content) << c.memo;
}

// ---------------------------------------------------------------------------
// Zhuge divination

TEST(Zhuge, StrokeCountsFoldIntoTheKey) {
  const struct {
    int s1, s2, s3;
    const char* key;
  } cases[] = {
      {12, 7, 25, "275"}, {9, 9, 9, "231"}, {4, 18, 10, "097"},
      {10, 20, 30, "111"}, {3, 8, 4, "000"}, {0, 0, 0, "111"},  // no row: 0 strokes, digit 1
  };
  // The cases fit the in-file notes. For 4, 18, 10 the digits are 4, 8, 1, since a count ending in
  // 0 reads as 1, and 481 - 384 = 97 gives "097". For 9, 9, 9, 999 less 384 twice is 231.
  for (const auto& c : cases) EXPECT_EQ(divination::ZhugeKeyOfStrokes(c.s1, c.s2, c.s3), c.key);

  std::set<std::string> keys;
  for (int a = 1; a <= 9; ++a)
    for (int b = 1; b <= 9; ++b)
      for (int c = 1; c <= 9; ++c) keys.insert(divination::ZhugeKeyOfStrokes(a, b, c));
  for (const char* never : {"022", "036", "306", "320"}) EXPECT_EQ(keys.count(never), 0u) << never;
  // The 729 stroke triples of 1 to 9 yield 380 distinct keys out of 000 to 383. Only the four keys
  // listed above never occur.
  EXPECT_EQ(keys.size(), 380u);  // every other key of 000 .. 383 can be drawn
  EXPECT_EQ(*keys.begin(), "000");
  EXPECT_EQ(*keys.rbegin(), "383");
}

// Builds VelFile.dll with a stroke table and a zhuge table of scrambled contents. Row '482' holds
// the unreduced number, so a key left without its 384 step would show 未折之数.
class ZhugeReport : public ::testing::Test {
 protected:
  ZhugeReport() {
    dir_.Exec("VelFile.dll",
              "create table bihua (hanzi text, num integer);"
              "insert into bihua values ('天', 4), ('雨', 8), ('人', 2), ('三', 3);"
              "create table zhuge (id text, title text, content text);"
              "insert into zhuge values ('482', '未折之数', '" + Scrambled("x") + "');"
              "insert into zhuge values ('098', ' 第九十八签 ', '" + Scrambled("签文") + "');"
              "insert into zhuge values ('000', '第零签', '" + Scrambled("零签文") + "');");
  }
  textdb_test::DbFolder dir_;
  // Collects the report's lines and whether the pane was shown.
  birth::MemoryPane pane_;
};

TEST_F(ZhugeReport, FiveLinesOfTheDrawnEntry) {
  const struct {
    std::string text, key, title, oracle;
  } cases[] = {
      {"天雨人", "098", "第九十八签", "签文"},  // 4 8 2: 482 - 384
      {"三雨天", "000", "第零签", "零签文"},     // 3 8 4: 384 - 384
      {"龘龘龘", "111", "", ""},                 // no stroke row: digits 1, and no entry
      {"天雨", "", "", ""},                      // a box left empty
      {"", "", "", ""},                          // the dialog cancelled
  };
  for (const auto& c : cases) {
    // Pre-filling "old" and clearing `shown` checks that each report replaces earlier lines and
    // shows the pane again.
    pane_.Append("old");
    pane_.shown = false;
    textdb::StatementRecorder rec;
    divination::WriteZhugeReport(c.text, pane_);
    EXPECT_EQ(pane_.lines, (std::vector<std::string>{"你测算的三个字是:" + c.text + " 解析如下...", "",
                                                      "    " + c.title, "", "    " + c.oracle}))
        << gbk::ToUtf8(c.text);
    EXPECT_TRUE(pane_.shown);
    // Even with an empty key (two characters, or none) the look-up is still sent, with id ''.
    EXPECT_EQ(rec.Statements().back(), "Select top 1 title,content from zhuge where id ='" + c.key + "'");
    // Splitting the text into three characters and keying them gives the same key the report used.
    EXPECT_EQ(divination::ZhugeKey(divination::SplitThreeChars(c.text)[0], divination::SplitThreeChars(c.text)[1],
                                   divination::SplitThreeChars(c.text)[2]),
              c.key);
  }
}

TEST_F(ZhugeReport, DatabaseErrorStopsSilentlyKeepingTheHeading) {
  dir_.Exec("VelFile.dll", "drop table zhuge;");
  // The heading and its blank line are already written when the zhuge look-up fails, so they
  // remain. The pane is never shown.
  EXPECT_THROW(divination::WriteZhugeReport("天雨人", pane_), textdb::SilentAbort);
  EXPECT_EQ(pane_.lines, (std::vector<std::string>{"你测算的三个字是:天雨人 解析如下...", ""}));
  EXPECT_FALSE(pane_.shown);

  dir_.Exec("VelFile.dll", "drop table bihua;");
  // With the stroke table gone, computing a key alone also aborts silently.
  EXPECT_THROW(divination::ZhugeKey("天", "雨", "人"), textdb::SilentAbort);
}

TEST(Zhuge, KeyFilterPassesDoubleByteCharacters) {
  // Bytes 127 and above pass, which lets double-byte characters through, along with backspace (8)
  // and carriage return (13). Every other byte is rejected.
  for (int b = 0; b < 256; ++b)
    EXPECT_EQ(divination::CezhiKeyPasses(static_cast<unsigned char>(b)), b >= 127 || b == 8 || b == 13) << b;
}

// ---------------------------------------------------------------------------
// Fingerprint

TEST(Fingerprint, KeyFilter) {
  // Only lowercase o and x, backspace and carriage return pass. Capitals, digits, letters and
  // spaces do not.
  for (char c : std::string("ox\b\r")) EXPECT_TRUE(divination::ZhiwenKeyPasses(c)) << int(c);
  for (char c : std::string("OX0a1 \t")) EXPECT_FALSE(divination::ZhiwenKeyPasses(c)) << c;
}

TEST(Fingerprint, ResultLabel) {
  textdb_test::DbFolder dir;
  dir.Exec("VelFile.dll",
           "create table zhiwen (zhiwen text, content text);"
           "insert into zhiwen values ('oxoxx', '" + Scrambled("斗箕相间") + "');");
  textdb::StatementRecorder rec;
  divination::FingerprintDialog d;
  const struct {
    std::string code, result;
  } cases[] = {
      {" oxoxx ", "测算结果:斗箕相间"},
      {"ox", "测算结果:"},  // the length is not tested: no row
      {"", "测算结果:"},
  };
  for (const auto& c : cases) {
    d.code = c.code;
    d.Run();
    EXPECT_EQ(d.result, c.result) << c.code;
  }
  // The first statement shows the trimmed code inside the quotes.
  EXPECT_EQ(rec.Statements().front(), "Select content from zhiwen where zhiwen ='oxoxx'");

  // A failing look-up empties the label and stops silently.
  dir.Exec("VelFile.dll", "drop table zhiwen;");
  d.code = "oxoxx";
  // A failing look-up first empties the result, then throws `SilentAbort`.
  EXPECT_THROW(d.Run(), textdb::SilentAbort);
  EXPECT_EQ(d.result, "");
}

// ---------------------------------------------------------------------------
// Omens

// The byte column where the second period of a line starts ("午时：" ...).
std::size_t SecondColumn(const std::string& line) {
  // In GBK, "时：" is four bytes. The second search starts past the first match, and subtracting 2
  // backs up over the one double-byte branch character before it.
  const std::size_t first = gbk::Find(line, "时：");
  const std::size_t second = gbk::Find(line, "时：", first + 4);
  return second == std::string::npos ? std::string::npos : second - 2;
}

TEST(Omens, EyeTwitchingPage) {
  EXPECT_EQ(divination::OmenMenuItem(4), "眼跳测占卜");
  EXPECT_EQ(divination::OmenCaption(4), "眼跳测吉凶");
  const std::vector<std::string> lines = divination::OmenPageLines(4);
  // Six pairs give 12 lines, plus 5 separating empty lines, for 17.
  ASSERT_EQ(lines.size(), 17u);  // six pairs of two lines, an empty line between pairs
  const std::size_t column = SecondColumn(lines[0]);
  const char* const kPairs[6][2] = {{"子", "午"}, {"丑", "未"}, {"寅", "申"},
                                    {"卯", "酉"}, {"辰", "戌"}, {"巳", "亥"}};
  for (std::size_t i = 0; i < 6; ++i) {
    const std::string& left = lines[3 * i];
    const std::string& right = lines[3 * i + 1];
    EXPECT_EQ(left.rfind(std::string(kPairs[i][0]) + "时：左", 0), 0u) << gbk::ToUtf8(left);
    // Eight bytes are four double-byte characters, e.g. 午时：左, starting at the same column as on
    // the first line.
    EXPECT_EQ(left.substr(column, 8), std::string(kPairs[i][1]) + "时：左") << gbk::ToUtf8(left);
    EXPECT_EQ(right.rfind("      右", 0), 0u) << gbk::ToUtf8(right);
    // The right-ear line pads its second half with the same six spaces, so 右 lines up under 左.
    EXPECT_EQ(right.substr(column, 8), "      右") << gbk::ToUtf8(right);
    if (i < 5) {
      EXPECT_EQ(lines[3 * i + 2], "");
    }
  }
}

TEST(Omens, EveryPageKeepsItsLayout) {
  // `block`: lines of readings between two empty lines.
  const struct {
    int page;
    std::size_t lines, block;
    const char* first;
  } cases[] = {
      {0, 23, 1, "凌晨1 点-凌晨3点 "}, {1, 11, 1, "子时："}, {2, 11, 1, "子时："}, {3, 11, 1, "子时："},
      {5, 11, 1, "子时："},            {6, 17, 2, "子时：左"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> lines = divination::OmenPageLines(c.page);
    ASSERT_EQ(lines.size(), c.lines) << c.page;
    EXPECT_EQ(lines[0].rfind(c.first, 0), 0u) << c.page;
    for (std::size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(lines[i].empty(), (i + 1) % (c.block + 1) == 0) << c.page << " " << i;
    // Page 0 labels its lines by clock hours, not by branch, so it has no second column to check.
    if (c.page == 0) {
      EXPECT_EQ(lines[22].rfind("晚上11点-凌晨1点 ", 0), 0u);
      continue;
    }
    const std::size_t column = SecondColumn(lines[0]);
    for (const std::string& line : lines) {
      if (gbk::Contains(line, "时：")) {
        EXPECT_EQ(SecondColumn(line), column) << c.page << " " << gbk::ToUtf8(line);
      }
    }
  }
  EXPECT_EQ(divination::OmenPageLines(6)[3].rfind("寅时：左", 0), 0u);
  // Page 7 lies past the last page and yields no lines.
  EXPECT_TRUE(divination::OmenPageLines(7).empty());
  EXPECT_EQ(divination::OmenLegendLines(),
            (std::vector<std::string>{"说明：", "   子时为23点-1点 丑时为1点-3点 寅时为3点-5点 卯时为5点-7点",
                                      "   辰时为7点-9点 巳时为9点-11点 午时11点-13点 未时13点-15点",
                                      "   申时15点-17点 酉时17点-19点 戌时19点-21点 亥时为21点-23点"}));
}

// The ear-ringing and sneezing pages follow the almanac's hour tables: a
// warning opens with 恐, a good reading does not, and the left ear at 亥
// keeps 主.
TEST(Omens, EarRingingAndSneezingFollowTheHourTables) {
  const struct {
    int period;
    bool right, warning;
  } cases[] = {
      {1, false, true},  {2, false, true},  {5, false, true},  {9, false, true},  {5, true, false},
      {9, true, false},  {0, false, false}, {0, true, true},   {3, true, true},   {10, true, true},
  };
  // Page 6 holds a left and a right reading for each of the twelve periods, from 0 (子) to 11 (亥).
  const auto& page = divination::OmenReadings()[6];
  for (const auto& c : cases) {
    const std::string text(c.right ? page[c.period].right : page[c.period].left);
    EXPECT_EQ(text.rfind("恐", 0) == 0, c.warning)
        << c.period << (c.right ? " right " : " left ") << gbk::ToUtf8(text);
  }
  EXPECT_EQ(std::string(page[11].left).rfind("主家人平安", 0), 0u);

  // Sneezing: every hour an omen of company, food or news, 戌 of words.
  const auto& sneezing = divination::OmenReadings()[0];
  // Period 10 is 戌, the eleventh branch in the legend's order.
  for (int period = 0; period < 12; ++period)
    EXPECT_EQ(std::string(sneezing[period].left).rfind(period == 10 ? "恐有口舌" : "主有", 0), 0u) << period;
}

// ---------------------------------------------------------------------------
// Boy or girl

TEST(BoyGirl, ChartLinesAndColumns) {
  const std::vector<std::string> lines = divination::BoyGirlChartLines();
  // One heading line and 28 ages, 18 to 45, make 29 lines.
  ASSERT_EQ(lines.size(), 29u);  // the heading and ages 18 .. 45
  const std::string& heading = lines[0];
  EXPECT_EQ(heading.rfind("年龄", 0), 0u);
  // Every entry stands under the "月" of its month.
  std::vector<std::size_t> months;
  // Each "月" is two bytes, so the next search starts two bytes past the last match.
  for (std::size_t at = gbk::Find(heading, "月"); at != std::string::npos; at = gbk::Find(heading, "月", at + 2))
    months.push_back(at);
  ASSERT_EQ(months.size(), 12u);
  for (int age = 18; age <= 45; ++age) {
    // Age 18 sits at index 1, right after the heading.
    const std::string& line = lines[static_cast<std::size_t>(age - 17)];
    EXPECT_EQ(gbk::Trim(line.substr(0, 4)), std::to_string(age));
    // Each row ends right after the two-byte entry of month 12.
    EXPECT_EQ(line.size(), months.back() + 2) << age;
    for (int m = 1; m <= 12; ++m)
      EXPECT_EQ(line.substr(months[static_cast<std::size_t>(m - 1)], 2), divination::BoyGirlEntry(age, m));
  }
  // Age 21: every month but the first reads 女.
  EXPECT_EQ(lines[4], "  21    男    女    女    女    女    女    女    女    女    女    女    女");
  // Ages outside 18 to 45, and months past 12, have no entry and give an empty string.
  EXPECT_EQ(divination::BoyGirlEntry(17, 1), "");
  EXPECT_EQ(divination::BoyGirlEntry(46, 1), "");
  EXPECT_EQ(divination::BoyGirlEntry(30, 13), "");
}

}  // namespace

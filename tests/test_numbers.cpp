/*
 * Tests the 81-entry number verdict table and the dialogs built on it. Each table entry holds
 * three '|'-separated fields: the verdict text, the rating and the character-type line.
 * numberinfostr turns whole-number text into an entry, and shoujiinfostr turns a mobile number
 * into a shouji key. The QQ, other-number, mobile and QQ-pairing dialogs read an edit text and
 * fill their output lines. Dialog tests record notices instead of showing them, and they create
 * DbFolder objects to choose whether a database exists. A missing database then shows up either as
 * a thrown DbError or as output lines left unchanged.
 */
#include <gtest/gtest.h>

#include "numbers/dialogs.h"
#include "numbers/verdicts.h"
#include "platform/errors.h"
#include "platform/gbk.h"
#include "tests/textdb_fixture.h"
#include "textdb/notice.h"
#include "textdb/query.h"

namespace {

using numbers::NumberDialog;
using numbers::NumberDialogKind;
using numbers::NumberVerdicts;
using textdb_test::DbFolder;

// Returns field n of an entry by skipping n separators. For "a|b|c" and n = 1, from becomes 2 and
// the result is "b". For the last field, find returns npos and substr clamps the length to the end
// of the text.
std::string Field(const std::string& entry, int n) {
  std::size_t from = 0;
  for (int i = 0; i < n; ++i) from = entry.find('|', from) + 1;
  return entry.substr(from, entry.find('|', from) - from);
}

TEST(NumberVerdicts, EveryEntryIsWellFormed) {
  EXPECT_EQ(NumberVerdicts()[0].substr(0, NumberVerdicts()[0].find('|')), "大展鸿图，信用得固，名利双收，可获成功");
  EXPECT_EQ(Field(NumberVerdicts()[80], 0), "最极之数，还本归元，能得繁荣，发达成功");
  // Indexed by RatingOf, which matches the four names in kRatings. The counts 35 + 30 + 13 + 3
  // make 81, so every entry has a rating.
  int perRating[4] = {};
  for (int i = 0; i < 81; ++i) {
    const std::string& e = NumberVerdicts()[static_cast<std::size_t>(i)];
    const int rating = numbers::RatingOf(i);
    const int type = numbers::TypeOf(i);
    ASSERT_TRUE(rating >= 0 && type >= 0) << i;
    ++perRating[rating];
    EXPECT_EQ(Field(e, 1), numbers::kRatings[rating]) << i;
    EXPECT_EQ(Field(e, 2), std::string("主人性格类型：[") + numbers::kTypeLabels[type] + "]，其具体表现为：" +
                               numbers::kTypeDescriptions[type]) << i;
    EXPECT_FALSE(Field(e, 0).empty()) << i;
  }
  EXPECT_EQ(perRating[0], 35);
  EXPECT_EQ(perRating[1], 30);
  EXPECT_EQ(perRating[2], 13);
  EXPECT_EQ(perRating[3], 3);
  for (const char* d : numbers::kTypeDescriptions) {
    // Lengths are counted in GBK characters, not bytes.
    EXPECT_GE(gbk::CharCount(d), 49u) << d;
    EXPECT_LE(gbk::CharCount(d), 77u) << d;
  }
  // A sample of the fixed ratings and types.
  struct Case { int index; const char* rating; const char* type; } cases[] = {
      {1, "凶", "独断独行/吸引人型"}, {26, "凶带吉", "做事喜好凭直觉型"}, {42, "吉带凶", "大胆行事冲动派型"},
      {57, "凶带吉", "高度戒备难交心型"}, {67, "吉", "不善表达/疑心大型"}, {79, "吉带凶", "好奇心旺求知欲强型"},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(numbers::kRatings[numbers::RatingOf(c.index)], c.rating) << c.index;
    EXPECT_STREQ(numbers::kTypeLabels[numbers::TypeOf(c.index)], c.type) << c.index;
  }
}

TEST(NumberVerdicts, WholeNumberIsReduced) {
  // The expected entries fit the remainder by 81 with its sign kept: 82 gives 1, 000123 gives 42
  // and -81 gives 0. The text -5 leaves -5, and the lowest 64-bit value also leaves a negative
  // remainder; both get kNotCoveredText.
  struct Case { const char* text; int entry; } cases[] = {
      {"0", 0}, {"81", 0}, {"80", 80}, {"82", 1}, {"999999999999999999", 0},
      {"000123", 42}, {"-81", 0}, {" 7 ", 7}, {"9223372036854775807", 25}, {"-9223372036854775808", -1},
      {"-5", -1},
  };
  for (const auto& c : cases) {
    const std::string want = c.entry < 0 ? std::string(numbers::kNotCoveredText)
                                         : NumberVerdicts()[static_cast<std::size_t>(c.entry)];
    EXPECT_EQ(numbers::numberinfostr(c.text), want) << c.text;
  }
  EXPECT_EQ(Field(numbers::numberinfostr("82"), 1), "凶");
  EXPECT_EQ(Field(numbers::numberinfostr("000123"), 1), "吉带凶");
  // Empty or blank text, a stray letter or inner space, a lone minus and values beyond the signed
  // 64-bit range all fail to convert.
  for (const char* bad : {"", " ", "12a", "1 2", "-", "9223372036854775808", "99999999999999999999"})
    EXPECT_THROW(numbers::numberinfostr(bad), platform::ConvertError) << bad;
}

TEST(NumberVerdicts, MobileKeyFromTheTail) {
  // The keys fit reading the text from its eighth character on and taking the remainder by 80.
  // 13812345678 gives 5678 and then 78, 123456789 gives 89 and then 9, and 13800009920 gives 9920
  // and then 0.
  struct Case { const char* text; const char* key; } cases[] = {
      {"13812345678", "78"}, {"13800000000", "0"}, {"13800000080", "0"},
      {"13800009920", "0"},  {"123456789", "9"},   {"13800000079", "79"},
  };
  for (const auto& c : cases) EXPECT_EQ(numbers::shoujiinfostr(c.text), c.key) << c.text;
  // Seven characters leave an empty tail, and letters in the tail do not convert, so both throw.
  for (const char* bad : {"1380000", "", "1380000ab12"})
    EXPECT_THROW(numbers::shoujiinfostr(bad), platform::ConvertError) << bad;
}

class Dialogs : public ::testing::Test {
 protected:
  textdb::RecordingNotifier notices_;
  textdb::ScopedNotifier scope_{&notices_};
};

// Marks all four output lines with a sentinel, so a test can see which lines a run left untouched.
void Fill(NumberDialog& d) { d.number = d.status = d.rating = d.detail = "旧"; }

TEST_F(Dialogs, VerdictDialogsFillTheFourLines) {
  NumberDialog qq(NumberDialogKind::QQ);
  // The padded text is trimmed, and entry 1 (82 less 81) is split across the status, rating and
  // detail lines.
  qq.edit = " 82 ";
  qq.Run();
  EXPECT_EQ(qq.number, "82");
  EXPECT_EQ(qq.status, Field(NumberVerdicts()[1], 0));
  EXPECT_EQ(qq.rating, "凶");
  EXPECT_EQ(qq.detail, Field(NumberVerdicts()[1], 2));

  // A pasted negative number: the not-covered text lands in the last line.
  NumberDialog other(NumberDialogKind::Other);
  Fill(other);
  other.edit = "-5";
  other.Run();
  // A negative number clears the status and rating lines and puts the not-covered text in the
  // detail line, without a notice.
  EXPECT_EQ(other.number, "-5");
  EXPECT_EQ(other.status, "");
  EXPECT_EQ(other.rating, "");
  EXPECT_EQ(other.detail, numbers::kNotCoveredText);
  EXPECT_TRUE(notices_.notices.empty());
}

TEST_F(Dialogs, EmptyAndPastedTextLeaveTheLines) {
  struct Case { NumberDialogKind kind; const char* message; } cases[] = {
      {NumberDialogKind::QQ, "请输入你的QQ号码！"},
      {NumberDialogKind::Other, "请输入你的号码！"},
      {NumberDialogKind::Mobile, "请输入11位手机号码！"},
  };
  // With no database, the mobile dialog's conversion error must come before any lookup.
  DbFolder dir;  // no database: the mobile dialog must not get that far
  for (const auto& c : cases) {
    notices_.notices.clear();
    NumberDialog d(c.kind);
    Fill(d);
    d.edit = "   ";
    d.Run();
    EXPECT_EQ(notices_.notices, std::vector<std::string>{c.message});
    d.edit = c.kind == NumberDialogKind::Mobile ? "1380000ab" : "12ab";
    EXPECT_THROW(d.Run(), platform::ConvertError);
    // A failed conversion leaves every line with its sentinel.
    EXPECT_EQ(d.number + d.status + d.rating + d.detail, "旧旧旧旧");
  }
  NumberDialog mobile(NumberDialogKind::Mobile);
  mobile.edit = "1380000";  // fewer than 8 characters: empty tail
  EXPECT_THROW(mobile.Run(), platform::ConvertError);
}

TEST_F(Dialogs, KeyFilters) {
  for (char c : {'0', '5', '9', '\b'}) EXPECT_TRUE(numbers::NumberKeyPasses(c)) << int(c);
  for (char c : {'a', ' ', '-', '+', '.', '\t', '\x1b'}) EXPECT_FALSE(numbers::NumberKeyPasses(c)) << int(c);
  // Enter runs the number dialogs but not the pairing dialog.
  NumberDialog d(NumberDialogKind::Other);
  d.edit = "80";
  // Enter runs the number dialog at once: 80 is read, and its rating 吉 is written.
  EXPECT_TRUE(d.KeyPress('\r'));
  EXPECT_EQ(d.rating, "吉");
  numbers::QQPairDialog pair;
  pair.own = "";
  // In the pairing dialog, Enter is taken but runs no check: an empty own number raises no notice
  // and moves no focus.
  EXPECT_TRUE(pair.KeyPress('\r'));
  EXPECT_TRUE(notices_.notices.empty());
  EXPECT_EQ(pair.focus, numbers::QQPairDialog::Box::None);
}

TEST_F(Dialogs, MobileDialogReadsShouji) {
  DbFolder dir;
  NumberDialog d(NumberDialogKind::Mobile);
  Fill(d);
  d.edit = "13812345678";
  // Without dream.dll, the lookup fails silently and the lines keep their sentinels.
  d.Run();  // no database: silent, lines unchanged
  EXPECT_EQ(d.number + d.status + d.rating + d.detail, "旧旧旧旧");
  EXPECT_TRUE(notices_.notices.empty());

  dir.Exec("dream.dll",
           "create table shouji (num text, title text, jx text, content text);"
           "insert into shouji values ('78', ' 稳中求进 ', '吉 ', ' 详解\r\n');"
           "insert into shouji values ('0', '归零', '凶', '零');");
  textdb::StatementRecorder rec;
  d.Run();
  // The key from the tail is quoted into the select, and the stored fields come back trimmed of
  // spaces and CR LF.
  EXPECT_EQ(rec.Statements(), std::vector<std::string>{"select title,jx,content from shouji where num = '78'"});
  EXPECT_EQ(d.number, "13812345678");
  EXPECT_EQ(d.status, "稳中求进");
  EXPECT_EQ(d.rating, "吉");
  EXPECT_EQ(d.detail, "详解");
  d.edit = "13800009920";
  d.Run();
  EXPECT_EQ(d.status, "归零");
  // Key 1 has no row, so the three reading lines are emptied while the number line still shows the
  // input.
  d.edit = "13800000001";  // key 1: no row
  d.Run();
  EXPECT_EQ(d.number, "13800000001");
  EXPECT_EQ(d.status + d.rating + d.detail, "");
}

TEST_F(Dialogs, PairSums) {
  // The sum adds every digit of both numbers and takes 100 off a total above 100. 9999999999 with
  // 55000 gives 90 + 10 = 100 and stays 100, while 56000 gives 101 and so 1. Both orders give the
  // same sum.
  struct Case { const char* a; const char* b; int sum; } cases[] = {
      {"12345", "67890", 45},       {"9999999999", "9999999999", 80},
      {"9999999999", "55000", 100}, {"9999999999", "56000", 1},
      {"10000", "00000", 1},        {"00000", "00000", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(numbers::QQPairSum(c.a, c.b), c.sum) << c.a << "+" << c.b;
    EXPECT_EQ(numbers::QQPairSum(c.b, c.a), c.sum);
  }
  EXPECT_THROW(numbers::QQPairSum("123a5", "12345"), platform::ConvertError);
}

TEST_F(Dialogs, PairTextFromQQpd) {
  DbFolder dir;
  dir.Exec("VelBirth.dll",
           "create table QQpd (bihua text, intro text);"
           "insert into QQpd values (',45,80,', '相知相惜');"
           "insert into QQpd values (',100,', '百年好合');"
           "insert into QQpd values (',1,10,', '一见如故');");
  textdb::StatementRecorder rec;
  EXPECT_EQ(numbers::QQPairText("12345", "67890"), "相知相惜");
  // bihua holds a comma-wrapped list, so the sum is matched between commas and only the first
  // matching row is read.
  EXPECT_EQ(rec.Statements().back(), "select top 1 * from QQpd where bihua like '%,45,%'");
  EXPECT_EQ(numbers::QQPairText("67890", "12345"), "相知相惜");
  EXPECT_EQ(numbers::QQPairText("9999999999", "9999999999"), "相知相惜");  // 180 -> 80
  EXPECT_EQ(numbers::QQPairText("9999999999", "55000"), "百年好合");
  EXPECT_EQ(numbers::QQPairText("9999999999", "56000"), "一见如故");      // 101 -> 1
  // The sum 10 matches ',1,10,' but not ',100,', because the commas bound each number; the sum 0
  // matches no row and gives an empty text.
  EXPECT_EQ(numbers::QQPairText("11111", "11111"), "一见如故");              // 10, not 100
  EXPECT_EQ(numbers::QQPairText("00000", "00000"), "");                     // 0 is not inside 80 or 100
}

TEST_F(Dialogs, PairDialogChecksAndFocus) {
  using Box = numbers::QQPairDialog::Box;
  // Each box needs 5 to 10 characters after trimming. The first failing box gets the focus, and
  // the own number is checked before the other.
  struct Case { const char* own; const char* other; const char* message; Box focus; } cases[] = {
      {"  ", "12345", "请输入自己的QQ号码！", Box::Own},
      {"1234", "12345", "请输入正确的QQ号码！", Box::Own},
      {"12345678901", "12345", "请输入正确的QQ号码！", Box::Own},
      {"12345", "", "请输入对方的QQ号码！", Box::Other},
      {"12345", "1234", "请输入正确的QQ号码！", Box::Other},
      {"1234567890", "12345678901", "请输入正确的QQ号码！", Box::Other},
  };
  DbFolder dir;  // no database: a check that lets a case through would throw
  for (const auto& c : cases) {
    notices_.notices.clear();
    numbers::QQPairDialog d;
    d.own = c.own;
    d.other = c.other;
    d.result = "旧";
    // No database exists, so any case that passed the checks would throw; no throw proves the
    // checks stopped each run.
    EXPECT_NO_THROW(d.Run()) << c.own << "/" << c.other;
    EXPECT_EQ(notices_.notices, std::vector<std::string>{c.message});
    EXPECT_EQ(d.focus, c.focus);
    EXPECT_EQ(d.result, "旧");
  }
  numbers::QQPairDialog d;
  d.own = "12345";
  d.other = "67890";
  d.result = "旧";
  // Valid numbers reach the lookup, which throws for the missing table and leaves the result
  // untouched.
  EXPECT_THROW(d.Run(), textdb::DbError);  // the lookup fails with an error box
  EXPECT_EQ(d.result, "旧");
  dir.Exec("VelBirth.dll", "create table QQpd (bihua text, intro text);"
                           "insert into QQpd values (',45,', '相知相惜');");
  d.other = "12a45";
  EXPECT_THROW(d.Run(), platform::ConvertError);
  EXPECT_EQ(d.result, "旧");
  // The padded number is trimmed, 12345 + 67890 sums to 45, and the fixture's single row is read.
  d.other = " 67890 ";
  d.Run();
  EXPECT_EQ(d.result, "相知相惜");
  d.other = "67891";  // sum 46: no row empties the label
  d.Run();
  EXPECT_EQ(d.result, "");
}

}  // namespace

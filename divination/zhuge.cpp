/*
 * Turns three typed characters into an oracle key and fetches that entry's title and text from
 * table zhuge. WriteZhugeReport splits the dialog's text into three two-byte characters. Each
 * ZhugeLookup call rebuilds the key through ZhugeKey (stroke counts from names::StrokeCount),
 * ZhugeKeyOfStrokes and ZhugeStatement. The title comes back trimmed and the text descrambled;
 * since the report asks twice, the strokes are counted twice.
 */
#include "divination/zhuge.h"

#include "names/numerology.h"
#include "platform/gbk.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"
#include "textdb/scramble.h"

namespace divination {

const char* const kCezhiCaption = "测字算命";
const char* const kCezhiIntro =
    "诸葛神数相传出自三国诸葛武侯，共三百八十四签，与《周易》三百八十四爻之数相合。"
    "测算之前，请先静下心来，默想所问之事，然后随手写下最先想到的三个汉字，不必刻意挑选。"
    "系统取每个字的笔画数，以其个位数为一位（个位为零的作一），三位依次相连成数，"
    "超过三百八十四的减去三百八十四的倍数，所得便是签号，据此取出签题与签文。"
    "签文多是古语，寓意含蓄，宜反复体会，取其劝诫之意，不必拘泥字面。\n"
    "注意：输入简体中文还是繁体中文，笔画数均按繁体笔画数计算。";
const char* const kCezhiPrompt = "请输入你测试的三个字:";
const char* const kZhugeThreeCharsNotice = "请输入三个汉字!";

// Bytes 127 and above pass, which lets through both bytes of a double-byte character, while every
// other ASCII byte but Backspace and Enter is refused.
bool CezhiKeyPasses(unsigned char byte) { return byte >= 127 || byte == 8 || byte == 13; }

int ZhugeDigit(int strokes) {
  const int d = strokes % 10;
  // A last digit of 0 becomes 1, and a negative count yields its positive digit: -13 % 10 is -3,
  // read as 3.
  return d == 0 ? 1 : d < 0 ? -d : d;
}

std::string ZhugeKeyOfStrokes(int s1, int s2, int s3) {
  // Each digit is 1 to 9, so n lies in 111 to 999, and at most 768 (twice 384) needs taking off.
  // For example, 9,9,9 gives 999 - 768 = 231, and 4,5,6 gives 456 - 384 = 72.
  int n = 100 * ZhugeDigit(s1) + 10 * ZhugeDigit(s2) + ZhugeDigit(s3);
  if (n >= 768)
    n -= 768;
  else if (n >= 384)
    n -= 384;
  std::string key = std::to_string(n);
  // Pads to three digits, so 72 becomes "072".
  return std::string(3 - key.size(), '0') + key;
}

std::string ZhugeKey(std::string_view c1, std::string_view c2, std::string_view c3) {
  const std::string a = gbk::Trim(c1), b = gbk::Trim(c2), c = gbk::Trim(c3);
  // Empty text comes back without counting any strokes when a character is missing.
  if (a.empty() || b.empty() || c.empty()) return std::string();
  const int s1 = names::StrokeCount(a);
  const int s2 = names::StrokeCount(b);
  return ZhugeKeyOfStrokes(s1, s2, names::StrokeCount(c));
}

std::string ZhugeStatement(const std::string& key) {
  return "Select top 1 title,content from zhuge where id =" + textdb::Quoted(key);
}

std::string ZhugeLookup(std::string_view c1, std::string_view c2, std::string_view c3, bool wantText) {
  return textdb::Lookup<std::string>(
      textdb::MainDbConnection(), ZhugeStatement(ZhugeKey(c1, c2, c3)), textdb::FailStyle::Stop, std::string(),
      [wantText](const textdb::Query& q) -> std::string {
        // No row leaves the empty text, so the report line shows only its indent.
        if (q.Eof()) return std::string();
        if (!wantText) return gbk::Trim(q.FieldByName("title").AsString());
        std::string text;
        textdb::DescrambleText(gbk::Trim(q.FieldByName("content").AsString()), textdb::kScrambleKey,
                               textdb::kScrambleCycles, text);
        return text;
      });
}

std::array<std::string, 3> SplitThreeChars(std::string_view text) {
  std::array<std::string, 3> chars;
  // Character k is bytes 2k and 2k+1; a 4-byte text leaves the third empty, and a lone final byte
  // becomes a one-byte character.
  for (std::size_t k = 0; k < 3 && 2 * k < text.size(); ++k) chars[k] = std::string(text.substr(2 * k, 2));
  return chars;
}

void WriteZhugeReport(const std::string& text, birth::ReportPane& pane) {
  // The pane is cleared before writing, and it is shown only after both lookups have appended
  // their lines.
  pane.Clear();
  pane.Append("你测算的三个字是:" + text + " 解析如下...");
  pane.Append("");
  const std::array<std::string, 3> c = SplitThreeChars(text);
  pane.Append("    " + ZhugeLookup(c[0], c[1], c[2], false));
  pane.Append("");
  pane.Append("    " + ZhugeLookup(c[0], c[1], c[2], true));
  pane.ShowPane();
}

}  // namespace divination

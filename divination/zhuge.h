// Zhuge divination: three characters the user writes give three digits
// (the last digit of each stroke count, 0 read as 1), which make a number
// folded into 0 .. 383: the key of one of the 384 oracle entries of table
// zhuge in the main text database.
//
// The stroke and oracle lookups stop the running command silently when
// their query fails (textdb::SilentAbort); what the report had written stays.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "birth/report_pane.h"
#include "divination/captions.h"

namespace divination {

extern const char* const kCezhiCaption;  // 测字算命
// The introduction of the three-character dialog; it ends with the note on
// traditional stroke counts.
extern const char* const kCezhiIntro;
extern const char* const kCezhiPrompt;  // 请输入你测试的三个字:
// The notice when the dialog closes with fewer than three characters: no
// reading is written then.
extern const char* const kZhugeThreeCharsNotice;  // 请输入三个汉字!
// Each box of the dialog holds one double-byte character.
inline constexpr int kCezhiBoxBytes = 2;

// Typed bytes of the three boxes: below 127 only Backspace (8) and Enter
// (13) pass, so only double-byte characters can be entered.
bool CezhiKeyPasses(unsigned char byte);

// The digit of a stroke count: its last decimal digit, 0 read as 1.
int ZhugeDigit(int strokes);
// The key of three stroke counts: "000" .. "383".
std::string ZhugeKeyOfStrokes(int s1, int s2, int s3);
// The key of three characters (each counted by names::StrokeCount; a
// character without a row counts 0 strokes); the empty text when any of
// them is empty after trimming.
std::string ZhugeKey(std::string_view c1, std::string_view c2, std::string_view c3);
// The statement of the oracle entry of a key.
std::string ZhugeStatement(const std::string& key);
// The entry of the three characters: its trimmed title, or (wantText) its
// descrambled trimmed oracle text; the empty text when no row has the key.
std::string ZhugeLookup(std::string_view c1, std::string_view c2, std::string_view c3, bool wantText);

// The three characters of the dialog's text: bytes 1-2, 3-4 and 5-6; a
// shorter text gives empty characters.
std::array<std::string, 3> SplitThreeChars(std::string_view text);

// The report of the command shared by "测字论命", "诸葛算命" and "诸葛神数 "
// for the text the dialog returned (empty when it was cancelled): the pane is
// cleared and gets five lines, the heading, an empty line, the indented
// title, an empty line and the indented oracle text; then it is shown.
void WriteZhugeReport(const std::string& text, birth::ReportPane& pane);

}  // namespace divination

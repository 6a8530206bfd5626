/*
 * Looks up a fingerprint reading in table zhiwen of the main text database and keeps the dialog's
 * code and result as plain state. FingerprintDialog::Run trims the typed code and calls
 * ZhiwenLookup. That builds the statement with ZhiwenStatement and descrambles the first row's
 * trimmed content with the shared scramble key and cycle count.
 */
#include "divination/fingerprint.h"

#include "platform/gbk.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"
#include "textdb/scramble.h"

namespace divination {

const char* const kZhiwenCaption = "指纹算命";
const char* const kZhiwenIntro =
    "男看左手，女看右手。从大拇指起，依次看拇指、食指、中指、无名指和小指的指纹："
    "纹路一圈圈回旋、形如螺旋的是“斗”，用字母 o 表示（是字母O，不是数字零）；"
    "纹路像簸箕、一侧开口流出的是“箕”，用字母 x 表示。两个字母都用小写。\n"
    "五个手指的代码依次输入完毕，再按“测算”即可看到结果。"
    "例如拇指和中指是斗、其余三指是箕，就输入 oxoxx。";
const char* const kZhiwenPrompt = "请输入您的指纹代码：";
const char* const kZhiwenResultPrefix = "测算结果:";

// Any other character, including upper-case "O" and digits, is rejected.
bool ZhiwenKeyPasses(char key) { return key == 'o' || key == 'x' || key == 8 || key == 13; }

std::string ZhiwenStatement(const std::string& code) {
  return "Select content from zhiwen where zhiwen =" + textdb::Quoted(code);
}

std::string ZhiwenLookup(const std::string& code) {
  return textdb::Lookup<std::string>(textdb::MainDbConnection(), ZhiwenStatement(code), textdb::FailStyle::Stop,
                                     std::string(), [](const textdb::Query& q) -> std::string {
                                       std::string text;
                                       // Without a row the reading is empty, so the label shows
                                       // only the prefix.
                                       if (q.Eof()) return text;
                                       textdb::DescrambleText(gbk::Trim(q.Fields(0).AsString()),
                                                              textdb::kScrambleKey, textdb::kScrambleCycles,
                                                              text);
                                       return text;
                                     });
}

void FingerprintDialog::Run() {
  // Cleared first, so a lookup that stops the command leaves the label empty instead of showing
  // the previous result.
  result.clear();
  result = kZhiwenResultPrefix + ZhiwenLookup(gbk::Trim(code));
}

}  // namespace divination

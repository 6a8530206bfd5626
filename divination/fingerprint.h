// The fingerprint reading: the pattern of five fingers, thumb first, written
// "o" for a whorl and "x" for a loop, is the key of table zhiwen in the main
// text database.  The dialog is kept here as plain state with handlers.
#pragma once

#include <string>

#include "divination/captions.h"

namespace divination {

extern const char* const kZhiwenCaption;       // 指纹算命
extern const char* const kZhiwenIntro;         // how to read and write the code
extern const char* const kZhiwenPrompt;        // 请输入您的指纹代码：
extern const char* const kZhiwenResultPrefix;  // 测算结果:
inline constexpr int kZhiwenCodeMax = 5;

// Typed characters of the code box: only "o", "x" (lower case), Backspace
// (8) and Enter (13) pass.
bool ZhiwenKeyPasses(char key);

// The statement of the reading of a code.
std::string ZhiwenStatement(const std::string& code);
// The descrambled reading of the code as typed (trimmed); the empty text
// when no row has it.  A failing query stops the command silently.
std::string ZhiwenLookup(const std::string& code);

class FingerprintDialog {
 public:
  // 测算: the result label becomes "测算结果:" and the reading of the trimmed
  // code, whatever its length.  The label is emptied first, so a failing
  // lookup leaves it empty.
  void Run();
  // 清除: empties the code box.
  void Clear() { code.clear(); }

  std::string code;    // RzEditOX
  std::string result;  // RzLabel2
};

}  // namespace divination

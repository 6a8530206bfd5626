// Net names (online nicknames): the letter string of a name, Chinese
// characters standing for the initial of their pinyin, and the character
// trait of its last letter.
#pragma once

#include <string>

namespace names {

// The letters of a GBK name, at most 255 characters: ASCII letters and
// digits in upper case, the pinyin initial of a double-byte character ("?"
// when it has none), the numbers of the number row (Ⅻ gives "12"), full-width
// letters and digits, and Greek letters transliterated (Θ gives "TH").
// Other single bytes are skipped.
std::string PinyinLetters(const std::string& name);

// The trait phrase of the name's last letter (digits read as letters: 1 as
// A ... 9 as I, 0 as J); empty text for an empty name or a last character
// that is no letter.
std::string NetNameTrait(const std::string& name);

// The text the dialog's input box holds for typed text: ASCII letters in
// upper case, at most 18 bytes, never cutting a double-byte character.
std::string NetNameBoxText(const std::string& typed);

// The result of "测算".
struct NetNameReading {
  bool ok = false;       // false: the notice was shown, the labels unchanged
  std::string nameLine;  // "你的网名：" + the trimmed input
  std::string traitLine; // "你的性格：" + the trait
};

// "测算" with the text of the input box.  An empty input shows the notice
// "请输入你的网名！" and gives ok = false.
NetNameReading ReadNetName(const std::string& input);

}  // namespace names

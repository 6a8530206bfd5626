/*
 * Turns a GBK nickname into a string of letters, one per character or symbol, and picks a trait
 * phrase by its last letter. PinyinLetters walks the bytes, and NetNameTrait maps digits onto
 * letters and indexes kLetterTraits. ReadNetName wraps the trait into the dialog's two label lines
 * and catches any exception the conversion raises. NetNameBoxText is separate: it shapes what the
 * input box holds.
 */
#include "names/net_name.h"

#include <exception>

#include "platform/gbk.h"
#include "platform/pinyin_table.h"
#include "textdb/notice.h"

namespace names {

namespace {

// The cap is in bytes and is applied after every append, so a multi-letter symbol near the end can
// be cut short.
constexpr std::size_t kMaxLetters = 255;
constexpr std::size_t kBoxBytes = 18;

// The trait of each letter a to z.
const char* const kLetterTraits[26] = {
    "好奇心强，专一",
    "老实，沉默",
    "可爱，较明显的自恋",
    "温柔，乖巧",
    "会拍马屁，攀关系",
    "有抱负，志气高",
    "大丈夫主义者",
    "自立，自强，可依靠",
    "有点懒惰",
    "煽情高手",
    "古怪，求新",
    "圆滑",
    "反复无常，喜欢模仿神秘人物举动的小孩子性格，但是常常被宠爱",
    "不贪图安逸，能想到别人想不到的东西",
    "勤劳肯干，活跃",
    "认为朋友和恋人是最重要的，是他们的特点",
    "超级赶时髦者，无敌扫旧派",
    "固执，略有才气",
    "心胸宽大，有深藏不露的自恋",
    "热爱青春，喜欢活力",
    "不耻下问",
    "好静，有点表里不一",
    "比较糊涂，容易感情用事",
    "有恒心，害怕做重复的事情，哪怕是别人重复他做过的事",
    "乐天派呀！非同一般的乐天",
    "老实，想问题容易兜圈子",
};

bool IsAsciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }
char Upper(unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c); }

}  // namespace

std::string PinyinLetters(const std::string& name) {
  std::string out;
  const std::size_t n = name.size();
  std::size_t i = 0;
  while (i < n) {
    const auto c = static_cast<unsigned char>(name[i]);
    // A lead byte at the very end has no partner and counts as one byte.
    const auto next = i + 1 < n ? static_cast<unsigned char>(name[i + 1]) : 0;
    // Bytes below 0x81 count as one byte, and so does a lead byte followed by a byte under 0x40;
    // that following byte is then read on its own at the next step.
    if (c < 0x81 || next < 0x40) {
      if (IsAsciiLetter(c) || IsAsciiDigit(c)) out += Upper(c);
      i += 1;
      continue;
    }
    i += 2;
    if (c == 0xA2) {
      if (next < 0xA1) {
        out += '?';
      } else if (const char* text = gbk::SpecialRowText(c, next)) {
        out += text;
      }
    } else if (c == 0xA3) {
      // Subtracting 0x80 from the trail byte gives the ASCII code: 0xC1 gives 0x41, 'A'.
      const auto ascii = static_cast<unsigned char>(next - 0x80);
      if (next >= 0x80 && (IsAsciiLetter(ascii) || IsAsciiDigit(ascii))) out += static_cast<char>(ascii);
    } else if (c == 0xA6) {
      const char* text = gbk::SpecialRowText(c, next);
      out += text ? text : "?";
    } else {
      const char* syllable = c <= 0xFE ? gbk::PinyinOf(c, next) : nullptr;
      out += syllable && *syllable ? Upper(static_cast<unsigned char>(*syllable)) : '?';
    }
  }
  if (out.size() > kMaxLetters) out.resize(kMaxLetters);
  return out;
}

std::string NetNameTrait(const std::string& name) {
  if (name.empty()) return std::string();
  std::string letters = PinyinLetters(name);
  static const char kDigitLetters[] = "JABCDEFGHI";  // 0 as J, 1 as A ... 9 as I
  // Every digit is replaced, but only the last character matters: a name ending in 7 reads as G.
  for (char& ch : letters)
    if (IsAsciiDigit(static_cast<unsigned char>(ch))) ch = kDigitLetters[ch - '0'];
  if (letters.empty()) return std::string();
  const auto last = static_cast<unsigned char>(letters.back());
  if (!IsAsciiLetter(last)) return std::string();
  // Lower case is accepted as well as upper case, so 'Z' and 'z' both give index 25.
  const int index = (last >= 'a' ? last - 'a' : last - 'A');
  return kLetterTraits[index];
}

std::string NetNameBoxText(const std::string& typed) {
  std::string out;
  for (std::size_t i = 0; i < typed.size();) {
    // Stepping by gbk::CharLength keeps double-byte characters whole; only one-byte characters are
    // upper-cased.
    const std::size_t len = gbk::CharLength(typed, i);
    if (len == 1)
      out += Upper(static_cast<unsigned char>(typed[i]));
    else
      out.append(typed, i, len);
    i += len;
  }
  return gbk::Truncate(out, kBoxBytes);
}

NetNameReading ReadNetName(const std::string& input) {
  NetNameReading r;
  const std::string name = gbk::Trim(input);
  if (name.empty()) {
    textdb::ShowNotice("请输入你的网名！");
    return r;
  }
  r.ok = true;
  r.nameLine = "你的网名：" + name;
  // The trait is trimmed. An exception from the conversion leaves ok true and puts the retry text
  // in the trait line instead.
  try {
    r.traitLine = "你的性格：" + gbk::Trim(NetNameTrait(name));
  } catch (const std::exception&) {
    r.traitLine = "请重新输入网名，请不要输入特殊字符！";
  }
  return r;
}

}  // namespace names

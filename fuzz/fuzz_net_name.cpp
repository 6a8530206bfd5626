// Net names: the letter string of a typed name, the trait of its last
// letter, the text the input box keeps and the reading of "测算".
#include <set>

#include "fuzz/harness.h"
#include "names/net_name.h"
#include "platform/gbk.h"

namespace {

using fuzz::Expect;

// Full-width letters keep their case; every other letter is upper case.
bool IsLetterOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

void fuzz::FuzzOne(std::string_view input) {
  const std::string name(input);

  const std::string letters = names::PinyinLetters(name);
  Expect(letters.size() <= 255, "at most 255 letters");
  for (char c : letters) Expect(IsLetterOrDigit(c) || c == '?', "letters are letters, digits or ?");

  const std::string trait = names::NetNameTrait(name);
  if (!trait.empty()) {
    const char last = letters.back();
    Expect(IsLetterOrDigit(last), "a trait belongs to a last letter");
  }
  // The trait is one of the 26, whatever the name.
  static std::set<std::string> traits;
  if (traits.empty())
    for (char c = 'A'; c <= 'Z'; ++c) traits.insert(names::NetNameTrait(std::string(1, c)));
  Expect(traits.size() == 26, "26 different traits");
  Expect(trait.empty() || traits.count(trait) == 1, "the trait is one of the 26");

  const std::string box = names::NetNameBoxText(name);
  Expect(box.size() <= 18, "the box keeps at most 18 bytes");
  Expect(gbk::Truncate(box, box.size()) == box, "the box never keeps half a character");
  for (std::size_t i = 0; i < box.size(); i += gbk::CharLength(box, i))
    Expect(gbk::CharLength(box, i) == 2 || !(box[i] >= 'a' && box[i] <= 'z'), "the box keeps letters in upper case");

  const names::NetNameReading r = names::ReadNetName(name);
  const std::string trimmed = gbk::Trim(name);
  Expect(r.ok == !trimmed.empty(), "an empty name is refused, any other read");
  if (r.ok) Expect(r.nameLine == "你的网名：" + trimmed, "the name line repeats the trimmed name");
}

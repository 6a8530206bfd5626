// zorvath-cli pinyin TEXT: the letter string of a net name.
#include "cli/command.h"
#include "cli/json.h"
#include "names/net_name.h"

namespace {

int RunPinyin(const cli::Args& args) {
  // PinyinLetters gets the raw argument, with no trimming.
  const std::string letters = names::PinyinLetters(args.Text("TEXT"));
  if (args.Json()) {
    // The JSON form echoes the input text beside its letters; plain output writes the letters
    // alone.
    cli::OutJson(cli::Json::Object().Set("text", args.Text("TEXT")).Set("letters", letters));
    return 0;
  }
  cli::Out(letters);
  return 0;
}

// NotBlank keeps an all-blank argument from reaching PinyinLetters.
const cli::Registrar pinyin({
    .name = "pinyin",
    .summary = "网名化成的字母串",
    .description = "写出文字的字母串：汉字的拼音首字母、字母与数字；没有读音的字为“?”。",
    .positionals = {cli::GbkParam("TEXT", "文字", 0, "文字").Required().NotBlank()},
    .run = RunPinyin,
});

}  // namespace

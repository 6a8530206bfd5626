// zorvath-cli namechange SURNAME: the name-change helper's stroke patterns
// and the characters of their stroke counts.
#include "cli/command.h"
#include "cli/json.h"
#include "names/name_change.h"
#include "platform/gbk.h"

namespace {

int RunNameChange(const cli::Args& args) {
  // The surname is trimmed before use and is what the JSON echoes; --length is limited to "1" or
  // "2" by its ChoiceParam, so anything but 1 means 2.
  const std::string surname = gbk::Trim(args.Text("SURNAME"));
  names::NameChangeForm form(surname);
  form.ChooseLength(args.Int("length") == 1 ? 1 : 2);
  cli::Json patterns = cli::Json::Array();
  // Each pattern is selected and its characters taken before they are read, so FirstCharacters and
  // SecondCharacters belong to pattern i.
  for (int i = 0; i < static_cast<int>(form.PatternItems().size()); ++i) {
    form.Select(i);
    form.TakeCharacters();
    const std::string& item = form.PatternItems()[static_cast<std::size_t>(i)];
    if (args.Json()) {
      cli::Json pattern = cli::Json::Object().Set("pattern", item).Set("first", form.FirstCharacters());
      // A second list is given only for two-character names.
      if (form.Length() == 2) pattern.Set("second", form.SecondCharacters());
      patterns.Add(pattern);
      continue;
    }
    cli::Out(item);
    cli::Out("  " + form.FirstCharacters());
    if (form.Length() == 2) cli::Out("  " + form.SecondCharacters());
  }
  // The JSON object is written even with no patterns, holding an empty array, before the complaint
  // and exit 1.
  if (args.Json())
    cli::OutJson(cli::Json::Object().Set("surname", surname).Set("length", form.Length()).Set("patterns", patterns));
  if (form.PatternItems().empty()) {
    cli::Complain("没有适合这个姓的笔画组合");
    return 1;
  }
  return 0;
}

const cli::Registrar nameChange({
    .name = "namechange",
    .summary = "起名宝典的笔画组合与可用汉字",
    .description = "写出起名宝典为单字名或双字名（默认）提出的笔画组合，每个组合后面是合乎其笔画数的字。\n"
                   "没有合适的组合时退出码为 1。",
    .positionals = {cli::GbkParam("SURNAME", "姓", 4, "姓，最多两个汉字").Required().NotBlank()},
    .options = {cli::ChoiceParam("length", {"1", "2"}, "名的字数").Default("2")},
    .run = RunNameChange,
});

}  // namespace

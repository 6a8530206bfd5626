// zorvath-cli surname NAME: the origin of a surname.
#include "cli/command.h"
#include "cli/json.h"
#include "names/surname_origin.h"
#include "platform/gbk.h"

namespace {

// The name is trimmed before the test, so a NAME of only blanks is refused with exit code 2 before
// the installation check runs.
void CheckSurname(const cli::Args& args) {
  if (gbk::Trim(args.Text("NAME")).empty()) throw cli::UsageError{"姓不能为空"};
}

int RunSurname(const cli::Args& args) {
  const std::string name = gbk::Trim(args.Text("NAME"));
  names::SurnameOriginForm form;
  form.Search(name);
  // When the table lacks the surname, the form's text is empty. That counts as bad usage (exit
  // code 2), not as a failed reading.
  if (form.Text().empty()) throw cli::UsageError{"姓氏表中没有" + cli::Quoted(name)};
  if (args.Json()) {
    cli::OutJson(cli::Json::Object().Set("surname", name).Set("lines", cli::Json::Strings(form.Text())));
    return 0;
  }
  for (const std::string& line : form.Text()) cli::Out(line);
  return 0;
}

const cli::Registrar surname({
    .name = "surname",
    .summary = "姓氏的起源",
    .description = "写出姓氏表里这个姓的起源；表里没有这个姓时按命令行写错处理（退出码 2）。",
    .positionals = {cli::GbkParam("NAME", "姓", 0, "要查的姓").Required()},
    .run = RunSurname,
    .check = CheckSurname,
});

}  // namespace

// zorvath-cli sancai SURNAME GIVEN: the three-talent reading of a name.
#include "birth/birth_input.h"
#include "cli/command.h"
#include "cli/report_output.h"
#include "names/name_report.h"
#include "platform/gbk.h"
#include "textdb/connection.h"
#include "textdb/query.h"

namespace {

// Blanks are trimmed in the GBK way before the test, so an argument of spaces counts as empty;
// both parts must have something left.
void CheckNames(const cli::Args& args) {
  if (gbk::Trim(args.Text("SURNAME")).empty() || gbk::Trim(args.Text("GIVEN")).empty())
    throw cli::UsageError{"姓和名都不能为空"};
}

int RunSancai(const cli::Args& args) {
  birth::BirthRecord record;
  // The values are trimmed again here, since the check does not change the arguments.
  record.Surname = gbk::Trim(args.Text("SURNAME"));
  record.GivenName = gbk::Trim(args.Text("GIVEN"));
  birth::MemoryPane pane;
  // The reading queries the main database connection.
  textdb::Query query(textdb::MainDbConnection());
  names::WriteThreeTalentReading(record, query, pane);
  // The JSON extras carry the trimmed surname and given name beside the pane's lines.
  cli::WritePane(pane, args, cli::Json::Object().Set("surname", record.Surname).Set("given", record.GivenName));
  return 0;
}

// Each part takes at most 4, which the help gives as two Chinese characters.
const cli::Registrar sancai({
    .name = "sancai",
    .summary = "姓名的三才吉凶",
    .description = "按“三才吉凶”的写法写出姓名的三才解说。",
    .positionals = {cli::GbkParam("SURNAME", "姓", 4, "姓，最多两个汉字").Required(),
                    cli::GbkParam("GIVEN", "名", 4, "名，最多两个汉字").Required()},
    .options = {cli::PdfParam()},
    .run = RunSancai,
    .check = CheckNames,
});

}  // namespace

/*
 * Runs one constellation page for the birth in the options. The birth is checked and the record
 * filled, the clock is fixed to --today while the page runs, and the pane is written even after a
 * silent abort.
 */
#include "cli/star_pages.h"

#include "cli/birth_options.h"
#include "cli/report_output.h"
#include "platform/system.h"
#include "textdb/lookup.h"

namespace cli {

const char* const kStarBirthText =
    "年龄与流年算到 --today（不写为今天）。出生资料像窗口一样检查，不通过时写出窗口的提示，退出码为 2。\n"
    "查询失败时这一页到此为止：写出已写的各行，并说明报告不完整，退出码为 1。";

int WriteStarPage(const Args& args, Json fields,
                  const std::function<bool(birth::BirthRecord&, birth::MemoryPane&)>& page) {
  birth::BirthRecord record;
  const birth::Birth b = CheckedBirth(args, false, record);
  const platform::ScopedClock clock(TodayOf(args, b));
  birth::MemoryPane pane;
  bool wrote = false;
  try {
    wrote = page(record, pane);
  } catch (const textdb::SilentAbort& e) {
    pane.stoppedBy = e.Cause();
  }
  WritePane(pane, args, std::move(fields));
  // After a silent stop WritePane has already thrown Incomplete, so 1 here means the page returned
  // false.
  return wrote ? 0 : 1;
}

}  // namespace cli

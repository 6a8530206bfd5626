// zorvath-cli sign DATE: the western zodiac sign of a solar date.
#include "cli/command.h"
#include "calendar/sign.h"
#include "platform/datetime.h"

namespace {

// Every option is refused, since the known list is empty, and exactly one positional is required;
// a date ParseDate cannot read becomes a usage error quoting it through cli::Shown, otherwise only
// the sign name is printed.
int RunSign(const cli::Args& args) {
  if (const auto unknown = args.Unknown({}); !unknown.empty())
    throw cli::UsageError{"unknown option --" + cli::Shown(unknown.front())};
  if (args.Positional().size() != 1) throw cli::UsageError{"expected one date Y-M-D"};
  const auto date = platform::ParseDate(args.Positional().front());
  if (!date) throw cli::UsageError{"'" + cli::Shown(args.Positional().front()) + "' is not a valid date"};
  cli::Out(calendar::ConstellationOf(*date));
  return 0;
}

const cli::Registrar sign({"sign", "western zodiac sign of a solar date",
                           "usage: zorvath-cli sign Y-M-D\nPrints the sign name, e.g. 摩羯座.",
                           RunSign, /*readsData=*/false});

}  // namespace

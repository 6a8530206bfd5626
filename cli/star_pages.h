// The constellation report and its pages for a birth given as options: what
// the star, star-topic and star-outlook commands share.
#pragma once

#include <functional>

#include "birth/birth_input.h"
#include "birth/report_pane.h"
#include "cli/command.h"
#include "cli/json.h"

namespace cli {

// The description of the birth options of the constellation commands.
extern const char* const kStarBirthText;

// Checks the birth, fixes the clock to --today and runs `page` on a pane
// with the record the check filled, then writes the pane, also after a
// silent stop, which then says that the page is incomplete.
int WriteStarPage(const Args& args, Json fields,
                  const std::function<bool(birth::BirthRecord&, birth::MemoryPane&)>& page);

}  // namespace cli

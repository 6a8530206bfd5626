// The pages of the picture topics, one table per family of topics.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/core/picture_topics.h"

namespace app {

// Title (the menu item's caption, trailing blank included) and its pages.
using TopicTable = std::vector<std::pair<std::string, std::vector<PicturePage>>>;

const TopicTable& FengshuiTopics();

}  // namespace app

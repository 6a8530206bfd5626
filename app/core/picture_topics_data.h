// The pages of the picture topics of the menus 痣相 and 手相, each topic
// under its menu caption, in menu order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/core/picture_topics.h"

namespace app {

using TopicTable = std::vector<std::pair<std::string, std::vector<PicturePage>>>;

const TopicTable& MoleTopics();
const TopicTable& PalmTopics();

}  // namespace app

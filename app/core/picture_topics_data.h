// The pages of the picture topics, one table per menu family, each kept in a
// file of its own (topics_fengshui.cpp, topics_face.cpp, topics_mole.cpp,
// topics_palm.cpp).  A title is the menu item's caption byte for byte; its
// pages run in the order the page buttons show them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/core/picture_topics.h"

namespace app {

using TopicTable = std::vector<std::pair<std::string, std::vector<PicturePage>>>;

const TopicTable& FengshuiTopics();
const TopicTable& FaceTopics();
const TopicTable& MoleTopics();
const TopicTable& PalmTopics();

}  // namespace app

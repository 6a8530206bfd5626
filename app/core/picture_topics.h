// The picture topics of the menus 风水, 面相, 痣相 and 手相: the text of each
// page of a topic.  The pictures are drawn by the window for the topic's
// family.
#pragma once

#include <string>
#include <vector>

namespace app {

struct PicturePage {
  std::string picture;  // SVG file under data/topics/, e.g. "palm/life-line.svg"
  std::string text;     // the page's text, GBK
};

// The page texts of a topic (GBK), at least one page, at most fifteen.  The
// title is the menu item's caption, trailing blank included.
std::vector<std::string> PictureTopicTexts(const std::string& title);

}  // namespace app

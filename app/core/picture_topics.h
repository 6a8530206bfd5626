// The picture topics of the menus 风水, 面相, 痣相 and 手相: each topic is a
// row of pages, and each page a drawing over a text.  The drawings are SVG
// files under data/topics/, which the window embeds and renders.
#pragma once

#include <string>
#include <vector>

namespace app {

struct PicturePage {
  std::string picture;  // SVG file under data/topics/, e.g. "face/shape-guo.svg"
  std::string text;     // the page's text, GBK
};

// The pages of a topic (1 to 15), by the menu item's caption (trailing blank
// included); empty for an unknown title.
std::vector<PicturePage> PictureTopicPages(const std::string& title);

}  // namespace app

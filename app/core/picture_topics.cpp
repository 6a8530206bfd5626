/*
 * Finds a picture topic's pages by its menu caption, using an index built once over the topic
 * tables of all four families.
 */
#include "app/core/picture_topics.h"

#include <map>

#include "app/core/picture_topics_data.h"

namespace app {
namespace {

const std::map<std::string, const std::vector<PicturePage>*>& Index() {
  static const std::map<std::string, const std::vector<PicturePage>*> index = [] {
    std::map<std::string, const std::vector<PicturePage>*> all;
    // emplace keeps the first entry, so a caption repeated in a later table is ignored; the index
    // holds pointers into the tables' static storage.
    for (const TopicTable* table : {&FengshuiTopics(), &FaceTopics(), &MoleTopics(), &PalmTopics()})
      for (const auto& [title, pages] : *table) all.emplace(title, &pages);
    return all;
  }();
  return index;
}

}  // namespace

std::vector<PicturePage> PictureTopicPages(const std::string& title) {
  auto it = Index().find(title);
  // An unknown caption gives no pages.
  if (it == Index().end()) return {};
  return *it->second;
}

}  // namespace app

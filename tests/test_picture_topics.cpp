// The pages of the picture topics: every topic of the menus has its pages,
// each page a drawing that exists and a text, and no two topics look alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "app/core/command_map.h"
#include "app/core/picture_topics.h"
#include "app/core/picture_topics_data.h"
#include "platform/gbk.h"

namespace {

// The picture-topic items of the menus: title -> family (0 风水, 1 面相, 2 痣相, 3 手相).
std::map<std::string, int> MenuTopics() {
  std::map<std::string, int> topics;
  for (const auto& ref : app::AllMenuItems())
    if (ref.entry->command.action == app::Action::PictureTopic)
      topics.emplace(ref.entry->command.arg, ref.entry->command.page);
  return topics;
}

TEST(PictureTopics, EveryMenuTopicHasPicturesAndTexts) {
  static const char* const kFolders[] = {"fengshui/", "face/", "mole/", "palm/"};
  const std::filesystem::path root = std::filesystem::path(ZORVATH_TEST_SOURCE_DIR) / "data" / "topics";
  const auto menu = MenuTopics();
  ASSERT_EQ(menu.size(), 54u);

  std::map<std::set<std::string>, std::string> seen;  // a topic's pictures -> its title
  for (const auto& [title, family] : menu) {
    const std::vector<app::PicturePage> pages = app::PictureTopicPages(title);
    ASSERT_GE(pages.size(), 1u) << title;
    EXPECT_LE(pages.size(), 15u) << title;
    std::set<std::string> pictures;
    for (std::size_t k = 0; k < pages.size(); ++k) {
      const app::PicturePage& page = pages[k];
      const std::string where = title + " page " + std::to_string(k + 1);
      EXPECT_TRUE(page.picture.starts_with(kFolders[family]) && page.picture.ends_with(".svg"))
          << where << ": " << page.picture;
      EXPECT_TRUE(std::filesystem::is_regular_file(root / page.picture)) << where << ": " << page.picture;
      EXPECT_TRUE(pictures.insert(page.picture).second) << where << " repeats " << page.picture;
      ASSERT_FALSE(page.text.empty()) << where;
      // A topic of several parts gives each part a text of its own length.
      if (pages.size() > 1) {
        const std::size_t chars = gbk::CharCount(page.text);
        EXPECT_GE(chars, 150u) << where;
        EXPECT_LE(chars, 400u) << where;
      }
    }
    auto [it, fresh] = seen.emplace(pictures, title);
    EXPECT_TRUE(fresh) << title << " shows the same pictures as " << it->second;
  }
}

// Face, mole and palm reading and house lore are customs: every topic says
// so somewhere in its pages.
TEST(PictureTopics, EveryTopicRemindsThatItIsCustom) {
  for (const auto& [title, family] : MenuTopics()) {
    bool reminded = false;
    for (const app::PicturePage& page : app::PictureTopicPages(title))
      for (const char* word : {"参考", "习俗", "民俗"})
        reminded = reminded || gbk::Find(page.text, word) != std::string::npos;
    EXPECT_TRUE(reminded) << title;
  }
}

TEST(PictureTopics, EveryTopicOfTheTablesIsInTheMenus) {
  // A title that no item carries byte for byte (a lost trailing blank) would
  // leave its item with no pages.
  const auto menu = MenuTopics();
  std::size_t count = 0;
  for (const app::TopicTable* table :
       {&app::FengshuiTopics(), &app::FaceTopics(), &app::MoleTopics(), &app::PalmTopics()})
    for (const auto& [title, pages] : *table) {
      EXPECT_TRUE(menu.count(title)) << title;
      ++count;
    }
  EXPECT_EQ(count, menu.size());
  EXPECT_TRUE(app::PictureTopicPages("不存在的专题").empty());
  EXPECT_TRUE(app::PictureTopicPages("随意改房对风水影响").empty());  // the caption ends in a blank
  EXPECT_FALSE(app::PictureTopicPages("随意改房对风水影响 ").empty());
}

}  // namespace

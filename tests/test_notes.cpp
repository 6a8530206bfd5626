#include <gtest/gtest.h>

#include "app/core/notes.h"
#include "platform/gbk.h"
#include "tests/textdb_fixture.h"
#include "textdb/lookup.h"
#include "textdb/query.h"

namespace {

TEST(Notes, LookupByKey) {
  textdb_test::DbFolder folder;
  folder.Exec("VelBirth.dll",
              "create table Noter (Cid text, Tite text, content text);"
              "insert into Noter values ('a1', '  姓名原理 ', ' 姓名之学，源远流长。\r\n其理在五格。  ');"
              "insert into Noter values ('b''1', '引号', '键中有引号');");
  textdb::StatementRecorder recorder;

  app::NoteText note = app::LookupNote("a1");
  EXPECT_EQ(note.title, "姓名原理");
  EXPECT_EQ(note.text, "姓名之学，源远流长。\r\n其理在五格。");
  EXPECT_EQ(recorder.Statements().front(), "select Tite,content from Noter where Cid = 'a1'");

  // A key without a row: the window is titled 算命 and stays empty.
  note = app::LookupNote("z9");
  EXPECT_EQ(note.title, "算命");
  EXPECT_EQ(note.text, "");

  EXPECT_EQ(app::LookupNote("b'1").title, "引号");
}

TEST(Notes, AFailedLookupStopsTheCommandSilently) {
  textdb_test::DbFolder folder;  // no VelBirth.dll at all
  EXPECT_THROW(app::LookupNote("a1"), textdb::SilentAbort);
  folder.Exec("VelBirth.dll", "create table Other (x text)");
  EXPECT_THROW(app::LookupNote("a1"), textdb::SilentAbort);
}

TEST(TopicPages, Navigation) {
  app::TopicPages pages(3);
  EXPECT_EQ(pages.Current(), 1);
  pages.Previous();  // on page 1: unchanged
  EXPECT_EQ(pages.Current(), 1);
  pages.Next();
  pages.Next();
  pages.Next();  // on the last page: unchanged
  EXPECT_EQ(pages.Current(), 3);
  pages.Go(5);  // beyond the topic: refused
  EXPECT_EQ(pages.Current(), 3);
  pages.Go(2);
  EXPECT_EQ(pages.Current(), 2);
  pages.First();
  EXPECT_EQ(pages.Current(), 1);
  pages.Last();
  EXPECT_EQ(pages.Current(), 3);
  EXPECT_TRUE(pages.Enabled(3));
  EXPECT_FALSE(pages.Enabled(4));
  EXPECT_FALSE(pages.Enabled(0));

  // At least one page, at most fifteen.
  EXPECT_EQ(app::TopicPages(0).Count(), 1);
  EXPECT_EQ(app::TopicPages(40).Count(), 15);
}

}  // namespace

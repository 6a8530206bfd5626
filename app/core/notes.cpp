/*
 * Looks up a note's trimmed title and content by key in the birth database, and clamps a topic
 * page count.
 */
#include "app/core/notes.h"

#include <algorithm>

#include "platform/gbk.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"

namespace app {

std::string NoteStatement(const std::string& key) { return "select Tite,content from Noter where Cid = " + textdb::Quoted(key); }

NoteText LookupNote(const std::string& key) {
  return textdb::Lookup<NoteText>(
      textdb::BirthDbConnection(), NoteStatement(key),
      textdb::FailStyle::Stop, NoteText{}, [](const textdb::Query& q) {
        // A key with no row gives the title 算命 and an empty body.
        if (q.Eof()) return NoteText{"算命", ""};
        return NoteText{gbk::Trim(q.FieldByName("Tite").AsString()),
                        gbk::Trim(q.FieldByName("content").AsString())};
      });
}

// The count is kept between 1 and kMaxPages, so 0 becomes 1.
TopicPages::TopicPages(int count) : count_(std::clamp(count, 1, kMaxPages)) {}

}  // namespace app

/*
 * Maps each topic kind to a table name, a report heading and a command caption through one
 * constant table, and fetches a sign's topic text from the main text database. ConstellationTopic
 * resolves the kind with TopicTable, builds the select with TopicStatement, then passes the first
 * row's content through gbk::Trim and StripParagraphMarks. IqText instead reads compiled texts by
 * the sign's position in calendar::kSignNames.
 */
#include "constellation/topics.h"

#include <cstring>

#include "constellation/iq_texts.h"
#include "calendar/sign.h"
#include "platform/gbk.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"

namespace constellation {

namespace {

// One row ties a kind number to its table, report heading and caption; kinds are not positions
// (there is no kind 5), so every lookup searches by kind.
struct Topic {
  int kind;
  const char* table;
  const char* heading;
  const char* caption;
};

constexpr Topic kTopics[] = {
    {0, "ndeq", "【情商解析】:", "情商解析"},    {1, "aiqing", "【星座实力】:", "星座实力"},
    {2, "mingren", "【星座名人】:", "星座名人"}, {3, "baojian", "【身体保健】:", "身体保健"},
    {4, "qingxv", "【五大建议】:", "五大建议"},  {6, "shiye", "【星座缺陷】:", "星座缺陷"},
};

// Linear search over the six rows; the pointer refers into the static array and stays valid for
// the program's life, and a kind such as 5 or -1 gives nullptr.
const Topic* FindTopic(int kind) {
  for (const Topic& t : kTopics)
    if (t.kind == kind) return &t;
  return nullptr;
}

// Removes every occurrence of `mark`, scanning left to right once.
std::string RemoveAll(const std::string& text, std::string_view mark) {
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = gbk::Find(text, mark, from);
    if (at == std::string::npos) break;
    out.append(text, from, at - from);
    // Resuming after the whole match keeps matches from overlapping, so "<p><p>x" loses both marks
    // and leaves "x".
    from = at + mark.size();
  }
  // Appends the tail after the last match, or the whole text when nothing matched.
  out.append(text, from, std::string::npos);
  return out;
}

}  // namespace

const char* TopicTable(int kind) {
  const Topic* t = FindTopic(kind);
  return t ? t->table : nullptr;
}

const char* TopicHeading(int kind) {
  const Topic* t = FindTopic(kind);
  return t ? t->heading : nullptr;
}

const char* TopicCaption(int kind) {
  const Topic* t = FindTopic(kind);
  return t ? t->caption : nullptr;
}

int TopicKindOfCaption(const std::string& caption) {
  for (const Topic& t : kTopics)
    if (caption == t.caption) return t.kind;
  return -1;
}

std::string StripParagraphMarks(const std::string& text) {
  // The order matters only for which pass sees which mark: "<p>a</p>" becomes "a</p>" after the
  // first pass and "a" after the second.
  return RemoveAll(RemoveAll(text, "<p>"), "</p>");
}

std::string TopicStatement(const char* table, const std::string& sign) {
  return std::string("select content from ") + table + " where title = " + textdb::Quoted(sign);
}

std::string ConstellationTopic(const std::string& sign, int kind) {
  const char* table = TopicTable(kind);
  // A kind without a table ends the command here, before any statement is built or run.
  if (!table) textdb::Abort();
  return textdb::Lookup<std::string>(
      textdb::MainDbConnection(), TopicStatement(table, sign), textdb::FailStyle::Stop, std::string(),
      [](const textdb::Query& q) -> std::string {
        // No row for the sign gives the empty text rather than an error.
        if (q.Eof()) return std::string();
        return StripParagraphMarks(gbk::Trim(q.Fields(0).AsString()));
      });
}

std::string IqText(const std::string& sign) {
  // 摩羯座 reads the text of 巨蟹座.
  const std::string key = sign == "摩羯座" ? std::string("巨蟹座") : sign;
  // Index i of the twelve sign names selects kIqTexts[i], so both arrays must list the signs in
  // the same order.
  for (int i = 0; i < 12; ++i)
    if (key == calendar::kSignNames[i]) return kIqTexts[i];
  return "请听下回分解!";
}

}  // namespace constellation

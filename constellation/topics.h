// The texts keyed by a western sign: the six topic tables of the main text
// database and the compiled intelligence texts.
#pragma once

#include <string>

namespace constellation {

// Topic kinds select a table: 0 ndeq, 1 aiqing, 2 mingren, 3 baojian,
// 4 qingxv, 6 shiye.  There is no kind 5.
inline constexpr int kTopicKinds[6] = {0, 1, 2, 3, 4, 6};

// The table of a kind, or nullptr for a number that is no kind.
const char* TopicTable(int kind);
// The heading of a kind in the constellation report ("【情商解析】:" …), or
// nullptr.
const char* TopicHeading(int kind);
// The command caption of a kind ("情商解析" …), or nullptr.
const char* TopicCaption(int kind);
// The kind whose caption is `caption`, or -1.
int TopicKindOfCaption(const std::string& caption);

// Drops every "<p>" and then every "</p>" (exact, case-sensitive); nothing
// else is touched, so "<P>" stays.
std::string StripParagraphMarks(const std::string& text);

// The topic text of a sign from the table of `kind` in the main text
// database: trimmed, paragraph marks removed; empty when the table has no
// row for the sign.  A failing query (missing database or table), or a kind
// that names no table, ends the running command silently
// (textdb::SilentAbort).
std::string ConstellationTopic(const std::string& sign, int kind);
// Its statement on the table of a kind (one of TopicTable).
std::string TopicStatement(const char* table, const std::string& sign);

// The intelligence text of a sign; "请听下回分解!" for any text that is no
// sign name.
std::string IqText(const std::string& sign);

}  // namespace constellation

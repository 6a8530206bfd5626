// The statements of the program are written in the query dialect of the
// original database engine; the files are SQLite.  TranslateStatement turns
// one statement (UTF-8, already converted from GBK) into SQLite's dialect.
//
// What changes, outside quoted text only:
//   select top N ...          -> select ... LIMIT N (at the end of the same
//                                statement or parenthesised sub-statement)
//   #2024-3-5#, #3/5/2024#    -> '2024-03-05 00:00:00' COLLATE ZVDATE
//   "text"                    -> 'text' (double quotes delimit text)
//   left( right( mid( len( format( ucase( lcase(
//                             -> zv_left( zv_right( substr( length(
//                                zv_format( upper( lower(
//   a & b, a mod b            -> a || b, a % b
//   from 81, from 64gua       -> from [81], from [64gua] (names that start
//                                with a digit are quoted)
//   x = 'k', x <> 'k', ...    -> 'k' COLLATE ZVTEXT
//   x in ('a', 'b')           -> x COLLATE ZVTEXT in ('a', 'b')
//   order by x                -> order by x COLLATE ZVTEXT
//
// ZVTEXT is the comparison of text keys: letters compare without regard to
// case, trailing blanks are ignored (so jiazi = '甲子 ' finds the row 甲子),
// and Chinese text sorts as a Chinese system sorts it, by the pinyin of each
// character, then by its strokes (gbk::CompareInSortOrder); texts that differ
// otherwise never compare equal.  ZVDATE compares two
// date-time texts as moments when both read as dates.  `like` keeps its own
// rules: '%' and '_' are the wildcards and match whole characters.  Numbers
// compared with quoted text compare as numbers (the column's type decides).
//
// The functions and collations are registered on each connection by
// RegisterDialect.
#pragma once

#include <string>
#include <string_view>

struct sqlite3;

namespace textdb {

// Throws DbError (textdb/errors.h) for a malformed date literal.
std::string TranslateStatement(std::string_view utf8Statement);

// Installs ZVTEXT, ZVDATE, zv_left, zv_right and zv_format on a connection.
// Returns an SQLite result code.
int RegisterDialect(sqlite3* db);

}  // namespace textdb

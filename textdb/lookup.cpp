/*
 * Defines the silent stop, the two common text lookups built on Lookup, and statement quoting,
 * where Quoted doubles each quote inside single quotes and LikeQuoted first wraps the key in %.
 */
#include "textdb/lookup.h"

namespace textdb {

void Abort(std::string cause) { throw SilentAbort(std::move(cause)); }

std::string LookupText(const std::string& connection, const std::string& statement, FailStyle style,
                       int column, const std::string& noRow) {
  return Lookup<std::string>(connection, statement, style, noRow, [&](const Query& q) {
    // On an empty result Eof holds, so noRow serves both as the no-row value and, passed as
    // onFailure, as the swallowed result.
    return q.Eof() ? noRow : q.Fields(column).AsString();
  });
}

std::string LookupTextByName(const std::string& connection, const std::string& statement, FailStyle style,
                             const std::string& column, const std::string& noRow) {
  return Lookup<std::string>(connection, statement, style, noRow, [&](const Query& q) {
    return q.Eof() ? noRow : q.FieldByName(column).AsString();
  });
}

std::string Quoted(std::string_view text) {
  std::string out = "'";
  // A quote is a single byte in GBK and never the trail byte of a character.
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  out += '\'';
  return out;
}

std::string LikeQuoted(std::string_view text) {
  std::string pattern = "%";
  pattern += text;
  pattern += '%';
  // For example, LikeQuoted("a'b") gives '%a''b%'.
  return Quoted(pattern);
}

}  // namespace textdb

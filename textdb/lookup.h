// The one lookup pattern and its three ways of failing.
//
// Every lookup takes a query (a new one, or the one its window owns), sets
// the statement, opens it, tests for an empty result, reads the first row
// and closes the query.  A failure is any error while opening or reading:
// DbError from the query, or a conversion error from a value of the wrong
// kind.  Each lookup fails in one of three styles:
//
//   FailStyle::Stop     silent stop: SilentAbort leaves the lookup and ends
//                       the running command without a message; what it had
//                       written stays.
//   FailStyle::Swallow  the lookup yields its empty result and the command
//                       goes on.
//   FailStyle::Raise    the error leaves the command unchanged; the event
//                       loop shows its text in an error box.
//
// Whoever runs a command (the window's event loop, the command-line tool,
// a report's guard) must catch SilentAbort before any other error and show
// nothing for it.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "textdb/query.h"

namespace textdb {

enum class FailStyle { Stop, Swallow, Raise };

// Ends the running command without a message.  It keeps the text of the
// error that caused it, for a caller that must say why a report is cut
// short (the command-line tool); the window shows nothing.
class SilentAbort : public std::exception {
 public:
  SilentAbort() = default;
  explicit SilentAbort(std::string cause) : cause_(std::move(cause)) {}
  const char* what() const noexcept override { return "Operation aborted"; }
  const std::string& Cause() const { return cause_; }  // GBK; may be empty

 private:
  std::string cause_;
};

[[noreturn]] void Abort(std::string cause = std::string());

// Runs `body` (a callable returning T) under a failure style.  A SilentAbort
// raised inside always passes through untouched.
template <class T, class Body>
T RunStyled(FailStyle style, T onFailure, Body&& body) {
  try {
    return std::forward<Body>(body)();
  } catch (const SilentAbort&) {
    throw;
  } catch (const std::exception& e) {
    if (style == FailStyle::Stop) Abort(e.what());
    if (style == FailStyle::Swallow) return onFailure;
    throw;
  }
}

// The same for a body that returns nothing.
template <class Body>
void RunStyled(FailStyle style, Body&& body) {
  RunStyled<int>(style, 0, [&] {
    std::forward<Body>(body)();
    return 0;
  });
}

// One lookup on a query created for it: opens `statement` (GBK) on
// `connection` and returns read(query); the query is freed afterwards.
// `read` is called with the query on its first row, or at its end when the
// result is empty; it decides what "no row" yields.
template <class T, class Read>
T Lookup(const std::string& connection, const std::string& statement, FailStyle style, T onFailure,
         Read&& read) {
  return RunStyled<T>(style, std::move(onFailure), [&]() -> T {
    Query query(connection);
    query.SetSql(statement);
    query.Open();
    T value = std::forward<Read>(read)(static_cast<const Query&>(query));
    query.Close();
    return value;
  });
}

// The same on a query a window owns (its connection string already set).
template <class T, class Read>
T Lookup(Query& query, const std::string& statement, FailStyle style, T onFailure, Read&& read) {
  return RunStyled<T>(style, std::move(onFailure), [&]() -> T {
    query.Close();
    query.SetSql(statement);
    query.Open();
    T value = std::forward<Read>(read)(static_cast<const Query&>(query));
    query.Close();
    return value;
  });
}

// The common case: the first row's column `column` as text (GBK, untrimmed),
// or `noRow` when the result is empty.  On failure as `style` says, with
// `noRow` as the swallowed result.
std::string LookupText(const std::string& connection, const std::string& statement, FailStyle style,
                       int column = 0, const std::string& noRow = std::string());
// The same with the column named.
std::string LookupTextByName(const std::string& connection, const std::string& statement, FailStyle style,
                             const std::string& column, const std::string& noRow = std::string());

// Key quoting of the statements (GBK in, GBK out).
//   Quoted(x)      'x' with every quote inside doubled.
//   LikeQuoted(x)  Quoted("%" + x + "%"), a pattern for `like`.
// The third form of the statements puts a key between fixed quotes without
// doubling; the feature writes that concatenation itself.
std::string Quoted(std::string_view text);
std::string LikeQuoted(std::string_view text);

}  // namespace textdb

// The error of the text databases: a file that cannot be opened, a table or
// column that is missing, a statement that is malformed.  The lookup pattern
// (textdb/lookup.h) turns it into a silent stop, an empty result or an
// error box.
#pragma once

#include <stdexcept>

namespace textdb {

// A database failure; what() is GBK text.
class DbError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace textdb

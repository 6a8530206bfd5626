// The query object through which every lookup reads a text database.
//
// A Query is given a connection string (textdb/connection.h) and one
// statement, exactly as the features build it: GBK text in the dialect of
// the original engine.  Open() connects to the file read-only (the first time
// only; a query keeps its connection until it is destroyed or given another
// connection string) and as immutable, so that nothing is ever written beside
// it, not even a journal; it translates the statement to SQLite
// (textdb/translate.h) and reads the whole result, so RecordCount() is known
// at once.  Values come back as GBK text or as numbers.
//
// Every failure while opening (file missing or not a database, table or
// column missing, malformed statement) throws DbError; reading a value of the
// wrong kind throws the platform's conversion errors.  How a lookup turns
// those into a silent stop, an empty result or an error box is the business
// of textdb/lookup.h.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/datetime.h"
#include "textdb/errors.h"

struct sqlite3;

namespace textdb {

// One value of the current row.
class Field {
 public:
  enum class Type { Null, Integer, Real, Text, Blob };

  const std::string& Name() const { return name_; }  // GBK
  Type ValueType() const { return type_; }
  bool IsNull() const { return type_ == Type::Null; }
  // True for a column declared as a date-time.
  bool IsDateTimeColumn() const { return dateColumn_; }

  // GBK text; a number in decimal, a null as empty text, a date-time column
  // as "yyyy-MM-dd" (with " HH:mm:ss" when it has a time of day), a number
  // there that is no date as empty text.
  std::string AsString() const;
  // Text is converted as the platform converts (ConvertError when it is no
  // integer); a real is rounded; a null is 0.
  int AsInteger() const;
  // Text is converted (ConvertError when it is no number); a null is 0.
  double AsFloat() const;
  // Text is read as a date-time (ConvertError when it is none); a number is
  // taken as a date value (ConvertError when it is no date, see
  // platform/datetime.h); a null is 0.
  platform::DateValue AsDateTime() const;

 private:
  friend class Query;
  std::string name_;
  Type type_ = Type::Null;
  std::int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;  // GBK (text) or raw bytes (blob)
  bool dateColumn_ = false;
};

// Statements run through queries, for tests: every Open() records the exact
// GBK statement and the connection string in each recorder alive at the
// time (newest last), whether or not the statement then succeeds.
class StatementRecorder {
 public:
  struct Entry {
    std::string connection;
    std::string statement;  // GBK, exactly as the feature built it
  };
  StatementRecorder();
  ~StatementRecorder();
  StatementRecorder(const StatementRecorder&) = delete;
  StatementRecorder& operator=(const StatementRecorder&) = delete;

  const std::vector<Entry>& Entries() const { return entries_; }
  // The statement texts alone, in order.
  std::vector<std::string> Statements() const;
  void Clear() { entries_.clear(); }

 private:
  friend class Query;
  std::vector<Entry> entries_;
};

class Query {
 public:
  // What a database file was when a connection to it was opened: device,
  // inode, size and modification time.  A connection to a file that has
  // changed since is not reused.
  struct FileStamp {
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = 0, modifiedNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
  };

  Query();
  explicit Query(std::string connectionString);
  ~Query();
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  // Changing the connection string closes the query and drops its connection.
  void SetConnectionString(std::string connectionString);
  const std::string& ConnectionString() const { return connection_; }

  // Closes the query and replaces its statement (GBK).
  void SetSql(std::string statement);
  const std::string& Sql() const { return sql_; }

  // Runs the statement; on success the query is active and on its first row
  // (or at its end when there is none).  Throws DbError.
  void Open();
  // The longest a statement may run; one still running then is stopped and
  // Open() throws DbError saying so.  Zero, the default, sets no limit: the
  // program's own lookups are quick, but a statement typed by a user (the
  // sql command) may never end.
  void SetTimeLimit(std::chrono::milliseconds limit) { timeLimit_ = limit; }
  // The most bytes one value may hold while the statement runs (SQLite's
  // length limit: a statement that builds a longer text or blob stops at
  // once), and the most the whole result may take in memory; Open() throws
  // DbError past either.  Zero, the default, keeps SQLite's own limit and
  // sets none on the result: for a statement typed by a user.
  void SetSizeLimits(std::size_t valueBytes, std::size_t resultBytes) {
    valueLimit_ = valueBytes;
    resultLimit_ = resultBytes;
  }
  // Closes the result; the connection stays.  Harmless when not active.
  void Close();
  bool Active() const { return active_; }

  // Row navigation.  Eof() is true on an empty result and after Next() has
  // passed the last row; Bof() on the first row.
  bool Eof() const;
  bool Bof() const;
  void First();
  void Next();
  int RecordCount() const;  // -1 when not active, like a closed data set
  int RecNo() const;        // 1-based number of the current row, 0 at the end

  int FieldCount() const;
  // The value of the current row by position (0-based) or by name (letters
  // without regard to case).  DbError when there is no such field or no
  // current row.
  const Field& Fields(int index) const;
  const Field& FieldByName(const std::string& name) const;
  // nullptr when there is no such field.
  const Field* FindField(const std::string& name) const;

 private:
  void Connect();
  void Disconnect();
  const Field& Current(std::size_t column) const;

  std::string connection_;
  std::string sql_;
  sqlite3* db_ = nullptr;
  std::chrono::milliseconds timeLimit_{0};
  std::size_t valueLimit_ = 0, resultLimit_ = 0;
  std::string dbPath_;    // the file db_ was opened on
  FileStamp dbStamp_;  // what that file was then
  bool active_ = false;
  std::vector<std::string> names_;  // GBK
  std::vector<bool> dateColumns_;
  std::vector<std::vector<Field>> rows_;
  std::vector<Field> nulls_;  // the fields of an empty result
  std::size_t row_ = 0;
  bool eof_ = true;
};

}  // namespace textdb

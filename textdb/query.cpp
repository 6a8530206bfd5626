#include "textdb/query.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

#include <sys/stat.h>

#include "platform/errors.h"
#include "platform/ascii.h"
#include "platform/gbk.h"
#include "textdb/connection.h"
#include "textdb/translate.h"

namespace textdb {
namespace {

std::vector<StatementRecorder*>& Recorders() {
  static std::vector<StatementRecorder*> recorders;
  return recorders;
}

bool SameName(const std::string& a, const std::string& b) { return platform::EqualsIgnoringAsciiCase(a, b); }

bool DeclaredDateTime(const char* decl) {
  if (!decl) return false;
  const std::string d = platform::AsciiLower(decl);
  return d.find("date") != std::string::npos || d.find("time") != std::string::npos;
}

bool IsPlainName(const std::string& s) {
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  for (char ch : s) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (!(std::isalnum(c) || c == '_' || c >= 0x80)) return false;
  }
  return true;
}

std::string FormatReal(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

constexpr const char* kClosedQuery = "查询没有打开，不能读取字段。";

// The database engine's own message, after a Chinese heading that says
// which step failed.
std::string EngineError(const char* heading, sqlite3* db) { return heading + gbk::FromUtf8(sqlite3_errmsg(db)); }

struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() { sqlite3_finalize(stmt); }
};

// Stops the statements of a connection once a time limit has passed, for as
// long as it lives.  SQLite asks every few thousand steps of a statement;
// the connection goes back to the pool without the handler.
class Deadline {
 public:
  Deadline(sqlite3* db, std::chrono::milliseconds limit) : db_(db) {
    if (limit.count() <= 0) return;
    end_ = std::chrono::steady_clock::now() + limit;
    sqlite3_progress_handler(db_, 4000, &Deadline::Check, this);
    set_ = true;
  }
  ~Deadline() {
    if (set_) sqlite3_progress_handler(db_, 0, nullptr, nullptr);
  }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
  bool Passed() const { return passed_; }

 private:
  static int Check(void* self) {
    auto* d = static_cast<Deadline*>(self);
    d->passed_ = std::chrono::steady_clock::now() >= d->end_;
    return d->passed_ ? 1 : 0;
  }
  sqlite3* db_;
  std::chrono::steady_clock::time_point end_;
  bool set_ = false;
  bool passed_ = false;
};

// SQLite's length limit on a connection for as long as it lives; the
// connection goes back to the pool with its own limit.
class LengthLimit {
 public:
  LengthLimit(sqlite3* db, std::size_t bytes) : db_(db) {
    if (bytes == 0) return;
    const int limit = static_cast<int>(std::min<std::size_t>(bytes, std::numeric_limits<int>::max()));
    previous_ = sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, limit);
    set_ = true;
  }
  ~LengthLimit() {
    if (set_) sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, previous_);
  }
  LengthLimit(const LengthLimit&) = delete;
  LengthLimit& operator=(const LengthLimit&) = delete;

 private:
  sqlite3* db_;
  int previous_ = 0;
  bool set_ = false;
};

std::string TimeLimitMessage(std::chrono::milliseconds limit) {
  std::ostringstream seconds;
  seconds << static_cast<double>(limit.count()) / 1000.0;
  return "语句运行超过" + seconds.str() + "秒，已停止。";
}

}  // namespace

// ---------------------------------------------------------------------------
// Field

std::string Field::AsString() const {
  switch (type_) {
    case Type::Null:
      return {};
    case Type::Integer:
      return std::to_string(integer_);
    case Type::Real:
      if (dateColumn_) {
        double frac = real_ - std::floor(real_);
        return frac == 0 ? platform::FormatDate(real_) : platform::FormatDateTime(real_);
      }
      return FormatReal(real_);
    case Type::Text:
      if (dateColumn_) {
        if (auto v = platform::ParseDateTime(text_)) {
          double frac = *v - std::floor(*v);
          return frac == 0 ? platform::FormatDate(*v) : platform::FormatDateTime(*v);
        }
      }
      return text_;
    case Type::Blob:
      return text_;
  }
  return {};
}

int Field::AsInteger() const {
  auto checked = [this](long double v) {
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      throw platform::ConvertError::NotAnInteger(AsString());
    return static_cast<int>(v);
  };
  switch (type_) {
    case Type::Null:
      return 0;
    case Type::Integer:
      return checked(static_cast<long double>(integer_));
    case Type::Real:
      return checked(std::nearbyint(static_cast<long double>(real_)));
    case Type::Text:
    case Type::Blob:
      return platform::StrToInt(text_);
  }
  return 0;
}

double Field::AsFloat() const {
  switch (type_) {
    case Type::Null:
      return 0;
    case Type::Integer:
      return static_cast<double>(integer_);
    case Type::Real:
      return real_;
    case Type::Text:
    case Type::Blob: {
      const std::string_view t = gbk::TrimmedView(text_);
      double v = 0;
      const char* first = t.data();
      const char* last = t.data() + t.size();
      if (first != last && *first == '+') ++first;
      auto [ptr, ec] = std::from_chars(first, last, v);
      if (t.empty() || ec != std::errc() || ptr != last || !std::isfinite(v))
        throw platform::ConvertError::NotANumber(text_);
      return v;
    }
  }
  return 0;
}

platform::DateValue Field::AsDateTime() const {
  // A stored number outside the years of a date is no date, never a moment
  // to compare with.
  auto checked = [](double v, const std::string& shown) {
    if (!platform::IsDateValue(v)) throw platform::ConvertError("'" + shown + "' is not a valid date and time");
    return v;
  };
  switch (type_) {
    case Type::Null:
      return 0;
    case Type::Integer:
      return checked(static_cast<double>(integer_), std::to_string(integer_));
    case Type::Real:
      return checked(real_, FormatReal(real_));
    case Type::Text:
    case Type::Blob:
      if (auto v = platform::ParseDateTime(text_)) return *v;
      throw platform::ConvertError::NotADateTime(text_);
  }
  return 0;
}

// ---------------------------------------------------------------------------
// StatementRecorder

StatementRecorder::StatementRecorder() { Recorders().push_back(this); }

StatementRecorder::~StatementRecorder() {
  auto& r = Recorders();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

std::vector<std::string> StatementRecorder::Statements() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const Entry& e : entries_) out.push_back(e.statement);
  return out;
}

// ---------------------------------------------------------------------------
// Query

Query::Query() = default;
Query::Query(std::string connectionString) : connection_(std::move(connectionString)) {}
Query::~Query() { Disconnect(); }

void Query::SetConnectionString(std::string connectionString) {
  Close();
  Disconnect();
  connection_ = std::move(connectionString);
}

void Query::SetSql(std::string statement) {
  Close();
  sql_ = std::move(statement);
}

namespace {

// Opening a file and reading its schema costs far more than a lookup, and a
// report runs about a hundred lookups, each on a new query.  A query that
// lets go of its connection therefore leaves it here, and the next query on
// the same file takes it back, as long as the file is still the one that was
// opened (same device, inode, size and modification time).  The files are
// only read, so a result never depends on whether the handle was new.
using FileStamp = Query::FileStamp;

bool StampOf(const std::string& path, FileStamp& stamp) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  stamp.device = static_cast<std::uint64_t>(st.st_dev);
  stamp.inode = static_cast<std::uint64_t>(st.st_ino);
  stamp.size = static_cast<std::int64_t>(st.st_size);
  stamp.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  return true;
}

struct IdleConnection {
  sqlite3* db;
  std::string path;
  FileStamp stamp;
};

// The program is one thread: the pool needs no lock.
class ConnectionPool {
 public:
  ~ConnectionPool() {
    for (IdleConnection& c : idle_) sqlite3_close_v2(c.db);
  }
  // An idle connection to the file as it is now, or nullptr.
  sqlite3* Take(const std::string& path, const FileStamp& stamp) {
    for (auto it = idle_.begin(); it != idle_.end(); ++it) {
      if (it->path != path) continue;
      if (it->stamp == stamp) {
        sqlite3* db = it->db;
        idle_.erase(it);
        return db;
      }
    }
    // Connections to an older version of the file are of no further use.
    idle_.erase(std::remove_if(idle_.begin(), idle_.end(),
                               [&](IdleConnection& c) {
                                 if (c.path != path) return false;
                                 sqlite3_close_v2(c.db);
                                 return true;
                               }),
                idle_.end());
    return nullptr;
  }
  void Give(sqlite3* db, std::string path, const FileStamp& stamp) {
    if (idle_.size() >= kMaxIdle) {
      sqlite3_close_v2(idle_.front().db);
      idle_.erase(idle_.begin());
    }
    idle_.push_back({db, std::move(path), stamp});
  }

 private:
  static constexpr std::size_t kMaxIdle = 8;
  std::vector<IdleConnection> idle_;
};

ConnectionPool& Pool() {
  static ConnectionPool pool;
  return pool;
}

}  // namespace

void Query::Connect() {
  if (db_) {
    // An immutable connection never notices a change of its file: a query
    // that keeps its connection checks the file itself, so that it reads the
    // file as it is now, as a new query would.
    FileStamp now;
    if (StampOf(dbPath_, now) && now == dbStamp_) return;
    sqlite3_close_v2(db_);
    db_ = nullptr;
    dbStamp_ = {};
    dbPath_.clear();
  }
  std::string path = DataSourcePath(connection_);
  if (path.empty()) throw DbError("连接字符串没有指明数据库文件。");
  FileStamp stamp;
  const bool exists = StampOf(path, stamp);
  if (exists) {
    if (sqlite3* pooled = Pool().Take(path, stamp)) {
      db_ = pooled;
      dbPath_ = std::move(path);
      dbStamp_ = stamp;
      return;
    }
  }
  // A database is a regular file: anything else (a FIFO, a device) could
  // block the opening for ever or feed it endless bytes.
  struct stat st {};
  if (exists && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    throw DbError("“" + gbk::FromUtf8(path) + "”不是普通文件，不能作为数据库打开。");
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(ImmutableUri(path).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc != SQLITE_OK || !exists) {
    sqlite3_close_v2(db);
    throw DbError("找不到数据库文件“" + gbk::FromUtf8(path) + "”。");
  }
  if (RegisterDialect(db) != SQLITE_OK) {
    std::string msg = EngineError("无法打开数据库：", db);
    sqlite3_close_v2(db);
    throw DbError(msg);
  }
  db_ = db;
  dbPath_ = std::move(path);
  dbStamp_ = stamp;
}

void Query::Disconnect() {
  if (db_) {
    // Only a connection with no statement left open goes back to the pool.
    if (sqlite3_next_stmt(db_, nullptr) == nullptr && sqlite3_get_autocommit(db_))
      Pool().Give(db_, dbPath_, dbStamp_);
    else
      sqlite3_close_v2(db_);
  }
  db_ = nullptr;
  dbStamp_ = {};
  dbPath_.clear();
}

void Query::Close() {
  active_ = false;
  names_.clear();
  dateColumns_.clear();
  rows_.clear();
  row_ = 0;
  eof_ = true;
}

void Query::Open() {
  Close();
  for (StatementRecorder* r : Recorders()) r->entries_.push_back({connection_, sql_});

  Connect();
  std::string text = TranslateStatement(gbk::ToUtf8(sql_));

  const LengthLimit lengthLimit(db_, valueLimit_);
  Statement st;
  const char* tail = nullptr;
  int rc = sqlite3_prepare_v2(db_, text.c_str(), static_cast<int>(text.size()), &st.stmt, &tail);
  if (rc != SQLITE_OK) throw DbError(EngineError("查询语句有误：", db_));
  if (!st.stmt) throw DbError("没有设置查询语句。");
  // Whatever follows the first statement (a second one, or text after a
  // stray NUL byte) is refused rather than ignored.
  const char* end = text.data() + text.size();
  for (const char* p = tail ? tail : end; p < end; ++p) {
    if (*p != ';' && !std::isspace(static_cast<unsigned char>(*p)))
      throw DbError("查询语句结束后还有多余的字符。");
  }
  const int columns = sqlite3_column_count(st.stmt);
  if (columns == 0 || !sqlite3_stmt_readonly(st.stmt))
    throw DbError("查询语句不返回记录。");

  std::vector<std::string> names;
  std::vector<bool> dates;
  int expressions = 0;
  for (int c = 0; c < columns; ++c) {
    const char* name = sqlite3_column_name(st.stmt, c);
    const char* decl = sqlite3_column_decltype(st.stmt, c);
    std::string n = name ? name : "";
    // A computed value without a name of its own is called Expr1000,
    // Expr1001, ... in the order of the columns.
    if (!decl && !IsPlainName(n)) n = "Expr" + std::to_string(1000 + expressions++);
    names.push_back(gbk::FromUtf8(n));
    dates.push_back(DeclaredDateTime(decl));
  }

  std::vector<std::vector<Field>> rows;
  std::size_t resultBytes = 0;
  const Deadline deadline(db_, timeLimit_);
  for (;;) {
    rc = sqlite3_step(st.stmt);
    if (rc == SQLITE_DONE) break;
    if (rc == SQLITE_INTERRUPT && deadline.Passed()) throw DbError(TimeLimitMessage(timeLimit_));
    if (rc == SQLITE_TOOBIG && valueLimit_ > 0)
      throw DbError("语句得出的值超过" + std::to_string(valueLimit_) + "字节的上限，已停止。");
    if (rc != SQLITE_ROW) throw DbError(EngineError("读取数据库出错：", db_));
    std::vector<Field> row(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
      Field& f = row[static_cast<std::size_t>(c)];
      f.name_ = names[static_cast<std::size_t>(c)];
      f.dateColumn_ = dates[static_cast<std::size_t>(c)];
      switch (sqlite3_column_type(st.stmt, c)) {
        case SQLITE_INTEGER:
          f.type_ = Field::Type::Integer;
          f.integer_ = sqlite3_column_int64(st.stmt, c);
          if (f.dateColumn_) {
            f.type_ = Field::Type::Real;
            f.real_ = static_cast<double>(f.integer_);
          }
          break;
        case SQLITE_FLOAT:
          f.type_ = Field::Type::Real;
          f.real_ = sqlite3_column_double(st.stmt, c);
          break;
        case SQLITE_TEXT: {
          f.type_ = Field::Type::Text;
          const unsigned char* p = sqlite3_column_text(st.stmt, c);
          int len = sqlite3_column_bytes(st.stmt, c);
          f.text_ = gbk::FromUtf8(std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(len)));
          break;
        }
        case SQLITE_BLOB: {
          f.type_ = Field::Type::Blob;
          const void* p = sqlite3_column_blob(st.stmt, c);
          int len = sqlite3_column_bytes(st.stmt, c);
          if (p) f.text_.assign(static_cast<const char*>(p), static_cast<std::size_t>(len));
          break;
        }
        default:
          break;
      }
    }
    if (resultLimit_ > 0) {
      // Each value counts its bytes and what holding it costs.
      for (const Field& f : row) resultBytes += f.text_.size() + sizeof(Field);
      if (resultBytes > resultLimit_)
        throw DbError("查询结果超过" + std::to_string(resultLimit_) + "字节的上限，已停止。");
    }
    rows.push_back(std::move(row));
  }

  names_ = std::move(names);
  dateColumns_ = std::move(dates);
  rows_ = std::move(rows);
  nulls_.assign(names_.size(), Field());
  for (std::size_t c = 0; c < names_.size(); ++c) {
    nulls_[c].name_ = names_[c];
    nulls_[c].dateColumn_ = dateColumns_[c];
  }
  row_ = 0;
  eof_ = rows_.empty();
  active_ = true;
}

bool Query::Eof() const { return !active_ || eof_; }
bool Query::Bof() const { return !active_ || row_ == 0; }

void Query::First() {
  row_ = 0;
  eof_ = rows_.empty();
}

void Query::Next() {
  if (!active_ || eof_) return;
  if (row_ + 1 < rows_.size())
    ++row_;
  else
    eof_ = true;  // the last row stays the current one
}

int Query::RecordCount() const { return active_ ? static_cast<int>(rows_.size()) : -1; }

int Query::RecNo() const { return active_ && !rows_.empty() ? static_cast<int>(row_) + 1 : 0; }

int Query::FieldCount() const { return static_cast<int>(names_.size()); }

const Field& Query::Current(std::size_t column) const {
  if (rows_.empty()) return nulls_[column];
  return rows_[row_][column];
}

const Field& Query::Fields(int index) const {
  if (!active_) throw DbError(kClosedQuery);
  if (index < 0 || index >= FieldCount())
    throw DbError("字段序号" + std::to_string(index) + "超出范围。");
  return Current(static_cast<std::size_t>(index));
}

const Field* Query::FindField(const std::string& name) const {
  if (!active_) return nullptr;
  for (std::size_t c = 0; c < names_.size(); ++c) {
    if (SameName(names_[c], name)) return &Current(c);
  }
  return nullptr;
}

const Field& Query::FieldByName(const std::string& name) const {
  if (!active_) throw DbError(kClosedQuery);
  const Field* f = FindField(name);
  if (!f) throw DbError("找不到字段“" + name + "”。");
  return *f;
}

}  // namespace textdb

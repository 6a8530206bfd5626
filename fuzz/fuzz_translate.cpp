// The statement translator, and the functions and collations it relies on.
// The input is a statement as the features build it (GBK).  It is
// translated, then run read-only on a small database in memory with the
// tables and columns the program's statements name, so that ZVTEXT, ZVDATE,
// zv_left, zv_right and zv_format see what the statement feeds them.
#include <sqlite3.h>

#include "fuzz/harness.h"
#include "platform/gbk.h"
#include "textdb/errors.h"
#include "textdb/translate.h"

namespace {

using fuzz::Expect;

// UTF-8, as the database files hold their text.
const char kSchema[] =
    "create table [81](num integer, content text);"
    "create table xing(id integer, xingl text, content text);"
    "create table namefx(num text, content text);"
    "create table sancai(title text, djc integer, content text);"
    "create table huangdao(gn datetime, nn text, yi text, ji text);"
    "create table JQ(YearA integer, JQ text, SJ datetime);"
    "create table hzwh(hz text, wh text);"
    "create table QQpd(bihua text, intro text);"
    "create table t(a, b, c, d);"
    "insert into [81] values (1, '大展鸿图'), (81, null), (-5, '');"
    "insert into xing values (1, '王', '太原'), (2, 'O''Neil ', 'x'), (3, '欧阳  ', '渤海');"
    "insert into namefx values ('5', '五'), ('05 ', 'x');"
    "insert into sancai values ('木火土', 1, '吉'), ('水水水 ', 0, null);"
    "insert into huangdao values ('2024-03-05 00:00:00', '甲辰', '祭祀', '动土'),"
    "  ('2024-3-6', '乙巳', '', ''), ('not a date', null, null, null), (45356.5, 'x', 'y', 'z');"
    "insert into JQ values (1990, '立春', '1990-02-04 10:14:00'), (1990, '惊蛰', '3/6/1990 4:19');"
    "insert into hzwh values ('木林', '木'), ('火', '火');"
    "insert into QQpd values (',1,2,3,', '缘分'), (',99,100,', null);"
    "insert into t values ('甲子', 1, 1e300, '9999-12-31 23:59:59'),"
    "  ('ABC  ', -1, -1e300, '0001-01-01'), (x'C0FF', 2.5, 'a', null), (null, 9223372036854775807, '', '');";

// Only reading is allowed, and no other file may be attached.
int Authorize(void*, int action, const char*, const char*, const char*, const char*) {
  return action == SQLITE_ATTACH || action == SQLITE_DETACH ? SQLITE_DENY : SQLITE_OK;
}

// A statement that loops or builds huge values is cut short.
int Progress(void* steps) { return ++*static_cast<int*>(steps) > 2000; }

void Run(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &st, nullptr) != SQLITE_OK || !st) {
    sqlite3_finalize(st);
    return;
  }
  if (sqlite3_stmt_readonly(st)) {
    int rows = 0;
    while (rows++ < 100 && sqlite3_step(st) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        const auto* text = sqlite3_column_text(st, c);
        const int n = sqlite3_column_bytes(st, c);
        if (text) (void)gbk::FromUtf8(std::string_view(reinterpret_cast<const char*>(text), static_cast<std::size_t>(n)));
      }
    }
  }
  sqlite3_finalize(st);
}

}  // namespace

void fuzz::FuzzOne(std::string_view input) {
  const std::string utf8 = gbk::ToUtf8(input);
  std::string sql;
  try {
    sql = textdb::TranslateStatement(utf8);
  } catch (const textdb::DbError&) {
    Expect(utf8.find('#') != std::string::npos, "only a date literal is refused");
    return;
  }

  sqlite3* db = nullptr;
  Expect(sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK,
         "the database in memory opens");
  Expect(textdb::RegisterDialect(db) == SQLITE_OK, "the dialect registers");
  Expect(sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK, "the tables are made");
  sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 100000);
  sqlite3_set_authorizer(db, Authorize, nullptr);
  int steps = 0;
  sqlite3_progress_handler(db, 100, Progress, &steps);
  Run(db, sql);
  sqlite3_close(db);
}

// The lookup pattern: failure styles, quoting, the statement log.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gbk.h"
#include "tests/textdb_fixture.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"
#include "textdb/notice.h"

namespace {

using textdb::FailStyle;
using textdb::LookupText;
using textdb_test::DbFolder;

// Before each test, builds dream.dll in a fresh folder; the tests then reach it through
// DreamDbConnection(), while the main database is never written, so a lookup on it fails as a
// missing file.
class TextDbLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    // 辛未 has a null weight, which should read as 0. The row 'bad' holds a num that cannot be read
    // as an integer, so the conversion tests can fail on it.
    dir.Exec("dream.dll",
             "create table chenggu1 (year TEXT, weight REAL);"
             "insert into chenggu1 values ('庚午', 0.9), ('辛未', NULL);"
             "create table shouji (num TEXT, title TEXT, jx TEXT, content TEXT);"
             "insert into shouji values ('88', 'x', 'y', 'z'), ('bad', 'q', 'r', 'oops');");
  }
  DbFolder dir;
};

// Each way a lookup can fail, under each style.
TEST_F(TextDbLookup, FailureStyles) {
  const std::string dream = textdb::DreamDbConnection();
  struct Failure {
    const char* what;
    std::string connection;
    std::string sql;
  } const failures[] = {
      {"missing file", textdb::MainDbConnection(), "Select num from bihua where hanzi like '%李%'"},
      {"missing table", dream, "Select weight from chenggu9 where year ='庚午'"},
      {"bad statement", dream, "Select weight form chenggu1"},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.what);
    // Every failure meets all three styles. Stop throws SilentAbort, Swallow returns the last
    // argument, and Raise throws DbError.
    EXPECT_THROW(LookupText(f.connection, f.sql, FailStyle::Stop), textdb::SilentAbort);
    EXPECT_EQ(LookupText(f.connection, f.sql, FailStyle::Swallow, 0, "none"), "none");
    EXPECT_THROW(LookupText(f.connection, f.sql, FailStyle::Raise), textdb::DbError);
  }
}

TEST_F(TextDbLookup, NoRowIsNoFailure) {
  const std::string dream = textdb::DreamDbConnection();
  // A query that finds no row is not a failure, so every style returns the default "-" without
  // throwing.
  for (FailStyle style : {FailStyle::Stop, FailStyle::Swallow, FailStyle::Raise}) {
    EXPECT_EQ(LookupText(dream, "Select weight from chenggu1 where year =" + textdb::Quoted("甲子"), style, 0, "-"),
              "-");
    // The column is chosen by its name, so "jx" gives 'y' from the row title,jx,content.
    EXPECT_EQ(LookupTextByName(dream, "select title,jx,content from shouji where num = '88'", style, "jx"), "y");
  }
}

// A value of the wrong kind fails the lookup like a database error.
TEST_F(TextDbLookup, ConversionErrorsFollowTheStyle) {
  // Row 'q' holds num 'bad', so AsInteger fails. That failure then takes the same three paths as a
  // database error: SilentAbort, the default -1, or some exception.
  auto readNumber = [](const textdb::Query& q) { return q.Eof() ? 0 : q.FieldByName("num").AsInteger(); };
  const std::string dream = textdb::DreamDbConnection();
  const std::string sql = "select num from shouji where title = 'q'";
  EXPECT_THROW(textdb::Lookup<int>(dream, sql, FailStyle::Stop, -1, readNumber), textdb::SilentAbort);
  EXPECT_EQ(textdb::Lookup<int>(dream, sql, FailStyle::Swallow, -1, readNumber), -1);
  EXPECT_ANY_THROW(textdb::Lookup<int>(dream, sql, FailStyle::Raise, -1, readNumber));
  // Row 'x' holds '88', which converts to 88 with no failure.
  EXPECT_EQ(textdb::Lookup<int>(dream, "select num from shouji where title = 'x'", FailStyle::Stop, -1, readNumber),
            88);
}

// A silent stop ends the running command: nothing after the failed lookup is
// written, nothing is shown, and what was written stays.
TEST_F(TextDbLookup, SilentStopEndsTheCommandWithoutANotice) {
  textdb::RecordingNotifier notices;
  // The recording notifier is in place for this scope, so an empty list shows that the silent stop
  // raised no notice.
  textdb::ScopedNotifier scope(&notices);
  std::vector<std::string> pane;
  auto command = [&] {
    pane.push_back("header");
    double w = textdb::Lookup<double>(textdb::DreamDbConnection(), "Select weight from chenggu1 where year ='庚午'",
                                      FailStyle::Stop, 0.0, [](const textdb::Query& q) {
                                        return q.Eof() ? 0.0 : q.Fields(0).AsFloat();
                                      });
    // std::to_string(0.9) gives "0.900000", and the first three characters are "0.9".
    pane.push_back(std::to_string(w).substr(0, 3));
    // The fixture has chenggu1 but no table chenggu, so this lookup fails and throws SilentAbort
    // before "never" is pushed.
    textdb::LookupText(textdb::DreamDbConnection(), "Select content from chenggu where weight ='0.9'",
                       FailStyle::Stop);
    pane.push_back("never");
  };
  // The event loop's rule: a silent stop shows nothing.
  try {
    command();
  } catch (const textdb::SilentAbort&) {
  }
  EXPECT_EQ(pane, (std::vector<std::string>{"header", "0.9"}));
  EXPECT_TRUE(notices.notices.empty());

  // A silent stop raised inside a styled body is never swallowed.
  EXPECT_THROW(textdb::RunStyled<int>(FailStyle::Swallow, 0, []() -> int { textdb::Abort(); }), textdb::SilentAbort);
}

// The lookups run on a query the caller owns and reuses. After each lookup it is left closed,
// which the check on Active() confirms.
TEST_F(TextDbLookup, OwnedQueryKeepsItsConnection) {
  textdb::Query q(textdb::DreamDbConnection());
  auto weight = [](const textdb::Query& r) { return r.Eof() ? 0.0 : r.Fields(0).AsFloat(); };
  EXPECT_DOUBLE_EQ(textdb::Lookup<double>(q, "Select weight from chenggu1 where year ='庚午'", FailStyle::Stop, 0.0,
                                          weight),
                   0.9);
  EXPECT_DOUBLE_EQ(textdb::Lookup<double>(q, "Select weight from chenggu1 where year ='辛未'", FailStyle::Stop, 0.0,
                                          weight),
                   0.0);  // a null reads as 0
  EXPECT_FALSE(q.Active());
}

TEST(TextDbQuoting, QuotedAndLikeForms) {
  EXPECT_EQ(textdb::Quoted("白羊座"), "'白羊座'");
  // A single quote inside the text is doubled, and the whole text is wrapped in quotes.
  EXPECT_EQ(textdb::Quoted("O'Neil"), "'O''Neil'");
  EXPECT_EQ(textdb::Quoted(""), "''");
  EXPECT_EQ(textdb::LikeQuoted("李"), "'%李%'");
  // LikeQuoted puts % on both sides inside the quotes, and still doubles any quote.
  EXPECT_EQ(textdb::LikeQuoted("'"), "'%''%'");
}

TEST_F(TextDbLookup, StatementLogKeepsTheExactText) {
  textdb::StatementRecorder outer;
  const std::string ok = "select  top 1 title from shouji where num = '88' ";  // blanks count
  const std::string bad = "Select weight from chenggu9 where year ='庚午'";
  {
    // Recorders nest. While inner lives, both recorders log, so outer also sees ok. After inner
    // ends only outer logs, and it keeps the failed statement too, with its connection.
    textdb::StatementRecorder inner;
    LookupText(textdb::DreamDbConnection(), ok, FailStyle::Swallow);
    EXPECT_EQ(inner.Statements(), std::vector<std::string>{ok});
  }
  LookupText(textdb::DreamDbConnection(), bad, FailStyle::Swallow);
  EXPECT_EQ(outer.Statements(), (std::vector<std::string>{ok, bad}));
  EXPECT_EQ(outer.Entries()[1].connection, textdb::DreamDbConnection());
}

}  // namespace

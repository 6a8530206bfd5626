// Statements in the program's dialect and what SQLite is given for them.
#include <gtest/gtest.h>

#include "platform/gbk.h"
#include "textdb/query.h"
#include "textdb/translate.h"

namespace {

// Converts the GBK test text to UTF-8 for the translator and its result back to GBK, so inputs and
// expectations are both written as GBK literals and every character must survive the round trip.
std::string Tr(const std::string& gbk) { return gbk::FromUtf8(textdb::TranslateStatement(gbk::ToUtf8(gbk))); }

// The cases show the rewrites: top N is dropped and LIMIT N goes to the end of that statement,
// before a closing parenthesis or ';'. Each text comparison, IN and ORDER BY term gets COLLATE
// ZVTEXT, except a position number such as 2. Date literals become quoted full timestamps with
// COLLATE ZVDATE. Access functions and operators are mapped, and table names that start with a
// digit are bracketed. An explicit collate is kept.
TEST(TextDbTranslate, RewritesTheDialectOutsideQuotedText) {
  // Both members are GBK: the dialect statement and the exact text SQLite should receive.
  struct Case {
    const char* in;
    const char* out;
  } const cases[] = {
      // top N becomes a limit at the end of its statement.
      {"select top 1 wh from hzwh where hz like '%木%'", "select wh from hzwh where hz like '%木%' LIMIT 1"},
      {"select  top 1 sjrs from sjrs where wh = '木' and sj = '春' ",
       "select  sjrs from sjrs where wh = '木' COLLATE ZVTEXT and sj = '春' COLLATE ZVTEXT LIMIT 1 "},
      {"select top 1 a from t;", "select a from t LIMIT 1;"},
      {"select * from a where id in (select top 2 id from b order by id)",
       "select * from a where id COLLATE ZVTEXT in (select id from b order by id COLLATE ZVTEXT LIMIT 2)"},
      // Table names that begin with a digit.
      {"Select * from 81 where num = 5", "Select * from [81] where num = 5"},
      {"select ID,GuaCode,GuaTite,GuaValue from 64gua where ID = 3 ",
       "select ID,GuaCode,GuaTite,GuaValue from [64gua] where ID = 3 "},
      // Functions.
      {"Select title from sancai where djc = 1 and left(title,1) = '木'",
       "Select title from sancai where djc = 1 and zv_left(title,1) = '木' COLLATE ZVTEXT"},
      {"select LEFT (a, 2), Mid(a,2,1), len(a), UCase(a) from t",
       "select zv_left (a, 2), substr(a,2,1), length(a), upper(a) from t"},
      {"select top 1 SJ from JQ where YearA = 1990  and JQ in ('立春','惊蛰') and FORMAT(SJ,'yyyy-mm-dd') = "
       "'1990-02-04'",
       "select SJ from JQ where YearA = 1990  and JQ COLLATE ZVTEXT in ('立春','惊蛰') and "
       "zv_format(SJ,'yyyy-mm-dd') = '1990-02-04' COLLATE ZVTEXT LIMIT 1"},
      {"select a & '-' & b, n mod 7 from t", "select a || '-' || b, n % 7 from t"},
      // Date literals.
      {"Select top 1 * from huangdao where gn = #2024-3-5#",
       "Select * from huangdao where gn = '2024-03-05 00:00:00' COLLATE ZVDATE LIMIT 1"},
      {"select * from t where d < #3/5/2024 10:30#",
       "select * from t where d < '2024-03-05 10:30:00' COLLATE ZVDATE"},
      // Text keys: quotes doubled inside stay; double quotes delimit text too.
      {"Select * from xing where xingl = 'O''Neil'", "Select * from xing where xingl = 'O''Neil' COLLATE ZVTEXT"},
      {"select * from t where a = \"x'y\"", "select * from t where a = 'x''y' COLLATE ZVTEXT"},
      {"select * from t where 'k' = a", "select * from t where 'k' COLLATE ZVTEXT = a"},
      {"select * from t where a not in ('x')", "select * from t where a COLLATE ZVTEXT not in ('x')"},
      {"Select id,xingl from xing order by xingl", "Select id,xingl from xing order by xingl COLLATE ZVTEXT"},
      {"select * from t order by a desc, [b], 2", "select * from t order by a COLLATE ZVTEXT desc, [b] COLLATE ZVTEXT, 2"},
      // Nothing inside quotes is touched.
      {"select * from t where a like '%top 1 #x# left(81%'", "select * from t where a like '%top 1 #x# left(81%'"},
      {"select * from t where a = 'x' collate nocase", "select * from t where a = 'x' collate nocase"},
  };
  for (const Case& c : cases) {
    // Streaming c.in names the failing statement, since all cases share one test.
    EXPECT_EQ(Tr(c.in), c.out) << c.in;
  }
}

// An impossible day (Feb 30), month 13, words and a missing closing '#' all throw DbError at
// translation rather than reaching the engine.
TEST(TextDbTranslate, MalformedDateLiteralIsAnError) {
  for (const char* in : {"select * from t where d = #2024-2-30#", "select * from t where d = #2024-13-1#",
                         "select * from t where d = #tomorrow#", "select * from t where d = #2024-3-5"}) {
    EXPECT_THROW(Tr(in), textdb::DbError) << in;
  }
}

// Unlike an unclosed '#', an unclosed quote is not an error here: the output is the input
// unchanged.
TEST(TextDbTranslate, UnterminatedQuotePassesThroughForTheEngineToRefuse) {
  // The engine reports the error; the translation must not lose the text.
  EXPECT_EQ(Tr("select * from t where a = 'x"), "select * from t where a = 'x");
}

}  // namespace

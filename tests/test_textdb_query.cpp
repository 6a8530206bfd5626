// The query object on small databases written by the test.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/datetime.h"
#include "platform/errors.h"
#include "platform/gbk.h"
#include "platform/system.h"
#include "tests/textdb_fixture.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"
#include "textdb/query.h"

namespace {

using textdb::DbError;
using textdb::Query;
using textdb_test::DbFolder;

class TextDbQuery : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Exec("Tgcode.dll",
             "create table jiazi (jiazi TEXT, layin TEXT, ws TEXT);"
             "insert into jiazi values ('甲子', '海中金', '沐浴'), ('乙丑', '海中金', '冠带'), ('丙寅', '炉中火', '长生');"
             "create table hzwh (hz TEXT, wh TEXT);"
             "insert into hzwh values ('甲子', '木水'), ('O''Neil', '金'), ('Abc', '土');"
             "create table JQ (YearA INTEGER, JQ TEXT, SJ DATETIME);"
             "insert into JQ values (1990, '立春', '1990-02-04 10:14:00'), (1990, '雨水', '1990-02-19 06:14:00'),"
             " (1990, '惊蛰', '1990-03-06 04:19:00');"
             "create table \"64gua\" (ID INTEGER, GuaCode TEXT, GuaTite TEXT, GuaValue TEXT);"
             "insert into \"64gua\" values (1, '111111', '乾为天', '元亨利贞');");
    dir.Exec("VelFile.dll",
             "create table \"81\" (num INTEGER, yy TEXT, jx TEXT, \"as\" TEXT, content TEXT);"
             "insert into \"81\" values (5, '阴阳和合', '吉', 'x', '福寿双全 ');"
             "create table sancai (title TEXT, djc INTEGER, content TEXT);"
             "insert into sancai values ('木火土', 1, ''), ('木木木', 2, ''), ('火木木', 1, ''), ('木火火', 1, NULL);"
             "create table bihua (hanzi TEXT, num TEXT);"
             "insert into bihua values ('李', '7'), ('王', 'abc'), ('张', ' 11 ');");
    dir.Exec("VelBirth.dll",
             "create table xing (id INTEGER, xingl TEXT, intro TEXT);"
             "insert into xing values (1, '张', 'a'), (2, '李', 'b'), (3, '王', 'c'), (4, '赵', 'd'), (5, '阿', 'e');"
             "create table huangdao (gn DATETIME, nn TEXT);"
             "insert into huangdao values ('2024-03-05 00:00:00', '惊蛰'), ('2024-03-06 00:00:00', '次日');");
  }

  // Opens a statement on a database and returns the query.
  std::unique_ptr<Query> Open(const std::string& connection, const std::string& sql) {
    auto q = std::make_unique<Query>(connection);
    q->SetSql(sql);
    q->Open();
    return q;
  }

  // Every row's first column, joined by "|".
  std::string Column0(const std::string& connection, const std::string& sql) {
    auto q = Open(connection, sql);
    std::string out;
    for (; !q->Eof(); q->Next()) out += (out.empty() ? "" : "|") + q->Fields(0).AsString();
    return out;
  }

  DbFolder dir;
};

TEST_F(TextDbQuery, ConnectionStringsNameTheFilesBesideTheExecutable) {
  const std::string p = dir.Path();
  const std::string head = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + p;
  EXPECT_EQ(textdb::MainDbConnection(), head + "\\VelFile.dll;Persist Security Info=True");
  EXPECT_EQ(textdb::BirthDbConnection(), head + "\\VelBirth.dll;Persist Security Info=True");
  EXPECT_EQ(textdb::DreamDbConnection(), head + "\\dream.dll;Persist Security Info=True");
  EXPECT_EQ(textdb::StemBranchDbConnection(), head + "\\Tgcode.dll;Persist Security Info=True");
  EXPECT_EQ(textdb::DataSourcePath(textdb::MainDbConnection()), p + "VelFile.dll");
  EXPECT_EQ(textdb::DataSourcePath("Provider=x"), "");
}

TEST_F(TextDbQuery, TextKeysIgnoreTrailingBlanksAndLetterCase) {
  const std::string tg = textdb::StemBranchDbConnection();
  struct Case {
    const char* sql;
    const char* rows;
  } const cases[] = {
      {"select top 1 layin from jiazi where jiazi = '甲子' ", "海中金"},
      {"select top 1 layin from jiazi where jiazi = '甲子 ' ", "海中金"},  // key with a trailing blank
      {"select top 1 layin from jiazi where jiazi = ' 甲子' ", ""},        // a leading blank counts
      {"select top 1 layin from jiazi where jiazi = '甲' ", ""},
      {"select wh from hzwh where hz = 'ABC'", "土"},
      {"select wh from hzwh where hz = 'O''Neil'", "金"},
      {"select layin from jiazi where jiazi in ('乙丑 ', '丙寅')", "海中金|炉中火"},
  };
  for (const Case& c : cases) EXPECT_EQ(Column0(tg, c.sql), c.rows) << c.sql;
  // A number column compared with a quoted number compares numbers.
  EXPECT_EQ(Column0(textdb::MainDbConnection(), "Select yy from 81 where num = '5'"), "阴阳和合");
}

TEST_F(TextDbQuery, QuotedKeyEndingInAStrayLeadByteStaysOneLiteral) {
  // A lead byte with no trail byte must not take the doubled quote with it
  // and end the literal early: the rest of the key would become statement.
  const std::string vb = textdb::BirthDbConnection();
  EXPECT_EQ(Column0(vb, "Select intro from xing where xingl = " + textdb::Quoted("\xB0' or 1=1 --")), "");
  EXPECT_EQ(Column0(vb, "Select intro from xing where xingl like " + textdb::LikeQuoted("\xB0' or 'a'='a")), "");
}

TEST_F(TextDbQuery, LikeMatchesWholeCharactersOnly) {
  const std::string tg = textdb::StemBranchDbConnection();
  // 甲子 is BC D7 D7 D3; 鬃 is D7 D7, which a byte search finds inside it.
  EXPECT_EQ(Column0(tg, "select top 1 wh from hzwh where hz like " + textdb::LikeQuoted("鬃")), "");
  EXPECT_EQ(Column0(tg, "select top 1 wh from hzwh where hz like " + textdb::LikeQuoted("子")), "木水");
  EXPECT_EQ(Column0(tg, "select top 1 wh from hzwh where hz like " + textdb::LikeQuoted("'")), "金");
}

TEST_F(TextDbQuery, ReadsGbkTextBackByteForByte) {
  auto q = Open(textdb::StemBranchDbConnection(), "select GuaTite, GuaValue, GuaCode, ID from 64gua where ID = 1 ");
  ASSERT_EQ(q->RecordCount(), 1);
  EXPECT_EQ(q->FieldByName("guatite").AsString(), "乾为天");
  EXPECT_EQ(q->Fields(1).AsString(), "元亨利贞");
  EXPECT_EQ(q->Fields(1).Name(), "GuaValue");
  EXPECT_EQ(q->FieldByName("GuaCode").AsString(), "111111");
  EXPECT_EQ(q->FieldByName("ID").AsInteger(), 1);
}

TEST_F(TextDbQuery, JieTermStatementFindsTheInstant) {
  auto q = Open(textdb::StemBranchDbConnection(),
                "select top 1 SJ from JQ where YearA = 1990  and JQ in ('立春','惊蛰','清明','立夏','芒种','小暑','立秋',"
                "'白露','寒露','立冬','大雪','小寒') and FORMAT(SJ,'yyyy-mm-dd') = '1990-02-04'");
  ASSERT_EQ(q->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(q->FieldByName("SJ").AsDateTime(), platform::EncodeDateTime(1990, 2, 4, 10, 14, 0));
  EXPECT_EQ(q->FieldByName("SJ").AsString(), "1990-02-04 10:14:00");
  // A day that is no jie term (雨水 is not in the list) gives no row.
  EXPECT_EQ(Column0(textdb::StemBranchDbConnection(),
                    "select top 1 SJ from JQ where YearA = 1990  and JQ in ('立春','惊蛰') and "
                    "FORMAT(SJ,'yyyy-mm-dd') = '1990-02-19'"),
            "");
  // A computed column without a name of its own is named Expr1000, ...
  auto f = Open(textdb::StemBranchDbConnection(), "select FORMAT(SJ, 'hh:nn'), count(*) as n, 1 from JQ");
  EXPECT_EQ(f->Fields(0).Name(), "Expr1000");
  EXPECT_EQ(f->Fields(1).Name(), "n");
  EXPECT_EQ(f->Fields(2).Name(), "Expr1001");
  // Minutes follow an hour in a format.
  EXPECT_EQ(Column0(textdb::StemBranchDbConnection(),
                    "select FORMAT(SJ, 'yy/m/d hh:mm:ss') from JQ where JQ = '惊蛰'"),
            "90/3/6 04:19:00");
}

TEST_F(TextDbQuery, FormatTakesANumberAsADateOnlyWithinTheYearsOneTo9999) {
  struct Case {
    const char* number;
    const char* formatted;
  } const cases[] = {
      {"45356.5", "2024-03-05 12:00"},
      {"-693593", "0001-01-01 00:00"},
      {"2958465.75", "9999-12-31 18:00"},
      // Outside the years of the calendar a number is no date: nothing to show.
      {"-693594", ""},
      {"2958466", ""},
      {"1e300", ""},
      {"-1e300", ""},
      {"9e999", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Column0(textdb::StemBranchDbConnection(),
                      std::string("select FORMAT(") + c.number + ", 'yyyy-mm-dd hh:nn') from JQ where JQ = '立春'"),
              c.formatted)
        << c.number;
  }
}

TEST_F(TextDbQuery, DateLiteralMatchesTheDay) {
  const std::string vb = textdb::BirthDbConnection();
  EXPECT_EQ(Column0(vb, "Select top 1 * from huangdao where gn = #2024-3-5#"), "2024-03-05");
  EXPECT_EQ(Column0(vb, "Select top 1 nn from huangdao where gn = #2024-03-06#"), "次日");
  EXPECT_EQ(Column0(vb, "Select top 1 nn from huangdao where gn = #2024-3-7#"), "");
  EXPECT_THROW(Open(vb, "Select top 1 * from huangdao where gn = #2024-2-30#"), DbError);
}

// A stored number outside the years 1-9999 is no date: it reads as empty
// text, formats as null and refuses to be a moment.
TEST_F(TextDbQuery, StoredNumbersOutsideTheYearsAreNoDates) {
  dir.Exec("dream.dll", "create table d (k INTEGER, v DATETIME);"
                        "insert into d values (1, 1e300), (2, -1e300), (3, 9e999), (4, -693594), (5, 2958466),"
                        " (6, -693593), (7, 2958465.5)");
  const std::string c = textdb::DreamDbConnection();
  auto q = Open(c, "select v, format(v, 'yyyy-mm-dd'), format(v) from d order by k");
  for (int k = 1; k <= 5; ++k, q->Next()) {
    EXPECT_EQ(q->Fields(0).AsString(), "") << k;
    EXPECT_THROW(q->Fields(0).AsDateTime(), platform::ConvertError) << k;
    EXPECT_TRUE(q->Fields(1).IsNull()) << k;
    EXPECT_FALSE(q->Fields(2).IsNull()) << k;  // without a pattern the number stays a number
  }
  EXPECT_EQ(q->Fields(0).AsString(), "0001-01-01");
  EXPECT_EQ(q->Fields(1).AsString(), "0001-01-01");
  q->Next();
  EXPECT_EQ(q->Fields(0).AsString(), "9999-12-31 12:00:00");
  EXPECT_DOUBLE_EQ(q->Fields(0).AsDateTime(), 2958465.5);
  // Rounding the last moment of 9999 to the second would leave the years.
  EXPECT_THROW(Open(c, "select k from d where v = #9999-12-31 23:59:59.9#"), DbError);
}

TEST_F(TextDbQuery, TableNamedByANumberAndLeftOfText) {
  const std::string vf = textdb::MainDbConnection();
  auto q = Open(vf, "Select * from 81 where num = 5");
  EXPECT_EQ(q->FieldByName("yy").AsString(), "阴阳和合");
  EXPECT_EQ(q->FieldByName("as").AsString(), "x");
  EXPECT_EQ(q->FieldByName("content").AsString(), "福寿双全 ");  // untrimmed
  EXPECT_EQ(Column0(vf, "Select title from sancai where djc = 1 and left(title,1) = '木'"), "木火土|木火火");
}

// Chinese text sorts by the pinyin of each character, then by its strokes,
// not by its GBK bytes (which put 瞿 and 岑 after 赵 and 毌丘 before 阿).
TEST_F(TextDbQuery, OrderBySortsByPinyinThenStrokes) {
  dir.Exec("VelBirth.dll",
           "insert into xing values (6, '瞿', ''), (7, '曲', ''), (8, '屈', ''), (9, '岑', ''), (10, '陈', ''),"
           " (11, '程', ''), (12, '栾', ''), (13, '卢', ''), (14, '鲁', ''), (15, '毌丘', '')");
  const std::string vb = textdb::BirthDbConnection();
  EXPECT_EQ(Column0(vb, "Select xingl,id from xing order by xingl"),
            "阿|岑|陈|程|毌丘|李|卢|鲁|栾|曲|屈|瞿|王|张|赵");
  EXPECT_EQ(Column0(vb, "Select xingl from xing where xingl > '瞿' order by xingl desc"), "赵|张|王");
  // 里 reads li with 7 strokes as 李 does, and still is another character.
  EXPECT_EQ(Column0(vb, "Select intro from xing where xingl = '里'"), "");
  EXPECT_EQ(Column0(vb, "Select intro from xing where xingl = '李 '"), "b");
}

// The engine sorts and compares with the text collation on the assumption
// that it is a total order; a violation can make it lose or repeat rows.
// Over a sample of letters in both cases, trailing blanks, symbols, Chinese
// characters and characters GBK does not have (é, ß, an emoji).
TEST_F(TextDbQuery, TheTextCollationIsATotalOrder) {
  dir.Exec("VelFile.dll",
           "create table k (v TEXT);"
           "insert into k values ('abc'), ('ABC'), ('abc '), ('abd'), ('ab'), (''), ('1'), ('，'), ('①'), ('Ａ'),"
           " ('阿'), ('李'), ('里'), ('李四'), ('瞿'), ('曲'), ('毌丘'), ('齄'), ('丂'), ('龘'), ('?'),"
           " (char(233)), (char(223)), (char(128512)), ('a' || char(233)), ('a' || char(232)), (char(233) || '李');");
  const std::string vf = textdb::MainDbConnection();
  EXPECT_EQ(Column0(vf, "select count(*) from k a, k b where a.v < b.v COLLATE ZVTEXT and b.v < a.v COLLATE ZVTEXT"),
            "0");
  EXPECT_EQ(Column0(vf, "select count(*) from k a, k b, k c where a.v < b.v COLLATE ZVTEXT and "
                        "b.v < c.v COLLATE ZVTEXT and not (a.v < c.v COLLATE ZVTEXT)"),
            "0");
  EXPECT_EQ(Column0(vf, "select count(*) from k a, k b, k c where a.v = b.v COLLATE ZVTEXT and "
                        "b.v = c.v COLLATE ZVTEXT and not (a.v = c.v COLLATE ZVTEXT)"),
            "0");
  // Equal only for the letter case and trailing blanks: abc, ABC and 'abc '.
  EXPECT_EQ(Column0(vf, "select count(*) from k a, k b where a.rowid <> b.rowid and a.v = b.v COLLATE ZVTEXT"), "6");
}

TEST_F(TextDbQuery, TypedReads) {
  const std::string vf = textdb::MainDbConnection();
  auto q = Open(vf, "select num, hanzi from bihua order by hanzi");  // 李 王 张
  EXPECT_EQ(q->RecordCount(), 3);
  EXPECT_TRUE(q->Bof());
  EXPECT_EQ(q->Fields(0).AsInteger(), 7);
  q->Next();
  EXPECT_THROW(q->Fields(0).AsInteger(), platform::ConvertError);
  EXPECT_THROW(q->Fields(0).AsFloat(), platform::ConvertError);
  q->Next();
  EXPECT_EQ(q->Fields(0).AsInteger(), 11);
  EXPECT_DOUBLE_EQ(q->Fields(0).AsFloat(), 11.0);
  q->Next();
  EXPECT_TRUE(q->Eof());
  EXPECT_EQ(q->Fields(1).AsString(), "张");  // past the end the last row stays current
  EXPECT_THROW(q->Fields(2), DbError);
  EXPECT_THROW(q->FieldByName("nothing"), DbError);
  EXPECT_EQ(q->FindField("nothing"), nullptr);

  auto n = Open(vf, "select content, djc from sancai where title = '木火火' ");
  EXPECT_TRUE(n->Fields(0).IsNull());
  EXPECT_EQ(n->Fields(0).AsString(), "");
  EXPECT_EQ(n->Fields(0).AsInteger(), 0);
}

TEST_F(TextDbQuery, EmptyResultReadsAsEmptyValues) {
  auto q = Open(textdb::StemBranchDbConnection(), "select top 1 ws from jiazi where jiazi = '戊午' ");
  EXPECT_TRUE(q->Eof());
  EXPECT_EQ(q->RecordCount(), 0);
  EXPECT_EQ(q->Fields(0).AsString(), "");
  EXPECT_EQ(q->FieldByName("ws").AsInteger(), 0);
}

TEST_F(TextDbQuery, FailuresRaiseDbError) {
  const std::string tg = textdb::StemBranchDbConnection();
  struct Case {
    std::string connection;
    std::string sql;
  } const cases[] = {
      {textdb::DreamDbConnection(), "select weight from chenggu1 where year ='1990'"},  // file missing
      {"Provider=Microsoft.Jet.OLEDB.4.0", "select 1"},                                // no data source
      {tg, "select layin from nosuchtable"},                                            // table missing
      {tg, "select nosuchcolumn from jiazi"},                                           // column missing
      {tg, "select top 1 layin from jiazi where jiazi = '甲'子' "},                     // key breaks the quotes
      {tg, "selec layin from jiazi"},                                                   // malformed
      {tg, ""},                                                                         // nothing to run
      {tg, "delete from jiazi"},                                                        // no writing
      {tg, "select 1; delete from jiazi"},                                              // one statement only
      {tg, "attach database 'x.db' as x"},
      {tg, std::string("select jiazi from jiazi where 1 = 1") + '\0' + " or 1 = 0"},  // text after a NUL
  };
  for (const Case& c : cases) {
    Query q(c.connection);
    q.SetSql(c.sql);
    try {
      q.Open();
      ADD_FAILURE() << "no error for: " << c.sql;
    } catch (const DbError& e) {
      EXPECT_STRNE(e.what(), "") << c.sql;
    }
    EXPECT_FALSE(q.Active());
  }
  EXPECT_EQ(Column0(tg, "select jiazi from jiazi"), "甲子|乙丑|丙寅");  // nothing was removed
}

// A time limit stops a statement that never ends and leaves nothing behind:
// the connection, back in the pool, runs long statements unhindered.
TEST_F(TextDbQuery, TimeLimitStopsAStatementThatNeverEnds) {
  const std::string tg = textdb::StemBranchDbConnection();
  {
    Query q(tg);
    q.SetTimeLimit(std::chrono::milliseconds(200));
    q.SetSql("with recursive c(x) as (select 1 union all select x + 1 from c) select x from c where x < 0");
    try {
      q.Open();
      ADD_FAILURE() << "the statement was not stopped";
    } catch (const DbError& e) {
      EXPECT_STREQ(e.what(), "语句运行超过0.2秒，已停止。");
    }
    EXPECT_FALSE(q.Active());
  }
  const std::string counted =
      "with recursive c(x) as (select 1 union all select x + 1 from c where x < 100000) select count(*) from c";
  EXPECT_EQ(textdb::LookupText(tg, counted, textdb::FailStyle::Raise), "100000");
  // A statement that ends in time is not disturbed by its limit.
  Query q(tg);
  q.SetTimeLimit(std::chrono::seconds(60));
  q.SetSql(counted);
  q.Open();
  EXPECT_EQ(q.Fields(0).AsInteger(), 100000);
}

TEST_F(TextDbQuery, AnOwnedQueryRunsOneStatementAfterAnother) {
  Query q(textdb::StemBranchDbConnection());
  q.SetSql("select ID,GuaCode,GuaTite,GuaValue from 64gua where GuaCode = '111111' ");
  q.Open();
  EXPECT_EQ(q.FieldByName("GuaTite").AsString(), "乾为天");
  q.SetSql("select ID,GuaCode,GuaTite,GuaValue from 64gua where ID = 2 ");
  EXPECT_FALSE(q.Active());
  EXPECT_EQ(q.RecordCount(), -1);
  q.Open();
  EXPECT_TRUE(q.Eof());
  // A new connection string takes effect at the next opening.
  q.SetConnectionString(textdb::DreamDbConnection());
  EXPECT_THROW(q.Open(), DbError);
}

}  // namespace

// Every statement the program runs on its four databases, written as the
// features write it (with a sample key), through the query layer against the
// built files: it must open without error and give the columns the features
// read.  Where the built table holds the sample key, the row must be found.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "textdb/connection.h"
#include "textdb/lookup.h"
#include "textdb/query.h"

namespace {

std::string Db(const char* file) {
  return textdb::ConnectionFor(std::string(ZORVATH_TEST_BIN_DIR) + "/" + file);
}

std::string Format(const char* format, int n) {
  char buf[512];
  std::snprintf(buf, sizeof buf, format, n);
  return buf;
}

std::string Format(const char* format, const std::string& s) {
  char buf[512];
  std::snprintf(buf, sizeof buf, format, s.c_str());
  return buf;
}

struct Statement {
  const char* db;
  std::string sql;                   // GBK, exactly as the feature builds it
  std::vector<std::string> columns;  // read by name (or "#k=name": position k)
  bool keyIsBuilt;                   // the built table holds the sample key
};

std::vector<Statement> Catalogue() {
  using textdb::LikeQuoted;
  using textdb::Quoted;
  const char* V = "VelFile.dll";
  const char* B = "VelBirth.dll";
  const char* D = "dream.dll";
  const char* T = "Tgcode.dll";
  const std::vector<std::string> content{"#0=content"};
  return {
      // Main text database.
      {V, "Select num from bihua where hanzi like " + LikeQuoted("李"), {"#0=num"}, true},
      {V, Format("select hanzi from bihua where num = '%s'", std::string("7")), {"#0=hanzi"}, true},
      {V, "Select djc from sancai where title = " + Quoted("木火土") + " ", {"#0=djc"}, true},
      {V, "Select content from sancai where title = " + Quoted("木火土") + " ", content, true},
      {V, "Select title from sancai where djc = 1 and left(title,1) = " + Quoted("木"), {"#0=title"}, true},
      {V, Format("Select top 1 * from sancai2009 where title = '%s'", std::string("木火土")), {"title", "yy"},
       true},
      {V, Format("Select * from 81 where num = %d", 81), {"yy", "jx", "as", "content"}, true},
      {V, "Select content from namefx where num = " + Quoted("12"), content, true},
      {V, "Select top 1 title,content from zhuge where id =" + Quoted("123"), {"title", "content"}, false},
      {V, "Select content from zhiwen where zhiwen =" + Quoted("LLWWL"), content, false},
      {V, "select content from ndeq where title = " + Quoted("白羊座"), content, true},
      {V, "select content from aiqing where title = " + Quoted("金牛座"), content, true},
      {V, "select content from mingren where title = " + Quoted("双子座"), content, true},
      {V, "select content from baojian where title = " + Quoted("巨蟹座"), content, true},
      {V, "select content from qingxv where title = " + Quoted("狮子座"), content, true},
      {V, "select content from shiye where title = " + Quoted("双鱼座"), content, true},
      // Notes, pairing, almanac, surnames.
      {B, "select Tite,content from Noter where Cid = " + Quoted("1"), {"Tite", "content"}, false},
      {B, Format("select top 1 * from QQpd where bihua like '%s'", std::string("%,45,%")), {"intro"}, true},
      {B, "Select top 1 * from huangdao where gn = #" + std::string("2024-2-4") + "#",
       {"nn", "suici", "tszf", "wuhang", "cong", "pzbj", "jsyq", "yi", "xsyq", "ji"}, false},
      {B, "Select id,xingl from xing order by xingl", {"id", "xingl"}, true},
      {B, "Select * from xing where xingl = " + Quoted("李"), {"intro"}, true},
      // Bone weights and mobile numbers.
      {D, "Select weight from chenggu1 where year =" + Quoted("1984"), {"#0=weight"}, true},
      {D, "Select weight from chenggu2 where month2 =" + Quoted("12"), {"#0=weight"}, true},
      {D, "Select weight from chenggu3 where day2 =" + Quoted("30"), {"#0=weight"}, true},
      {D, "Select weight from chenggu4 where time =" + Quoted("11"), {"#0=weight"}, true},
      {D, "Select content,content2 from chenggu where weight =" + Quoted("42"), {"content", "content2"}, true},
      {D, "select title,jx,content from shouji where num = " + Quoted("45"), {"#0=title", "#1=jx", "#2=content"},
       true},
      // Stems and branches.
      {T, "select top 1 wh from hzwh where hz like " + LikeQuoted("甲"), {"wh"}, true},
      {T, "select top 1 ShiShen from Shishen where jiazi = '" + std::string("甲庚") + "' ", {"ShiShen"}, true},
      {T, "select top 1 layin from jiazi where jiazi = '" + std::string("癸亥") + "' ", {"layin"}, true},
      {T, "select top 1 ws from jiazi where jiazi = '" + std::string("丙寅") + "' ", {"ws"}, true},
      {T, "select  top 1 sjrs from sjrs where wh = '" + std::string("木") + "' and sj = '" + std::string("春") + "' ",
       {"sjrs"}, true},
      {T, "select  top 1 content from qtbj where tg = '" + std::string("甲") + "' and dz = '" + std::string("寅") +
              "' ",
       {"content"}, true},
      {T,
       Format(Format("select top 1 SJ from JQ where YearA = %d  and JQ in "
                     "('立春','惊蛰','清明','立夏','芒种','小暑','立秋','白露','寒露','立冬','大雪','小寒') "
                     "and FORMAT(SJ,'yyyy-mm-dd') = '%%s'",
                     2024)
                  .c_str(),
              std::string("2024-02-04")),
       {"SJ"}, true},
      {T, Format("select ID,GuaCode,GuaTite,GuaValue from 64gua where ID = %d ", 1),
       {"GuaCode", "GuaTite", "GuaValue"}, false},
      {T, Format("select ID,GuaCode,GuaTite,GuaValue from 64gua where GuaCode = '%s' ", std::string("111111")),
       {"GuaCode", "GuaTite", "GuaValue"}, false},
  };
}

TEST(CatalogueStatements, EveryStatementRunsOnTheBuiltDatabases) {
  for (const Statement& s : Catalogue()) {
    SCOPED_TRACE(std::string(s.db) + ": " + s.sql);
    textdb::Query q(Db(s.db));
    q.SetSql(s.sql);
    ASSERT_NO_THROW(q.Open());
    for (const std::string& c : s.columns) {
      if (c[0] == '#') {
        const int pos = c[1] - '0';
        ASSERT_LT(pos, q.FieldCount()) << c;
        EXPECT_EQ(q.Fields(pos).Name(), c.substr(3));
      } else {
        EXPECT_NE(q.FindField(c), nullptr) << c;
      }
    }
    if (s.keyIsBuilt) {
      EXPECT_GE(q.RecordCount(), 1);
    }
  }
}

// The reads that depend on the translation of the dialect: the jie-term
// instant of a day, the first-character filter and the `top` limit.
TEST(CatalogueStatements, TranslatedFeaturesFindTheRightRows) {
  textdb::Query jq(Db("Tgcode.dll"));
  jq.SetSql(
      "select top 1 SJ from JQ where YearA = 2024  and JQ in "
      "('立春','惊蛰','清明','立夏','芒种','小暑','立秋','白露','寒露','立冬','大雪','小寒') "
      "and FORMAT(SJ,'yyyy-mm-dd') = '2024-02-04'");
  jq.Open();
  ASSERT_EQ(jq.RecordCount(), 1);
  EXPECT_EQ(jq.FieldByName("SJ").AsString().substr(0, 10), "2024-02-04");
  // 雨水 is no jie term: the same day of 雨水 gives nothing.
  jq.SetSql(
      "select top 1 SJ from JQ where YearA = 2024  and JQ in "
      "('立春','惊蛰','清明','立夏','芒种','小暑','立秋','白露','寒露','立冬','大雪','小寒') "
      "and FORMAT(SJ,'yyyy-mm-dd') = '2024-02-19'");
  jq.Open();
  EXPECT_EQ(jq.RecordCount(), 0);

  textdb::Query sancai(Db("VelFile.dll"));
  sancai.SetSql("Select title from sancai where djc = 1 and left(title,1) = " + textdb::Quoted("水"));
  sancai.Open();
  ASSERT_GE(sancai.RecordCount(), 1);
  for (; !sancai.Eof(); sancai.Next()) EXPECT_EQ(sancai.Fields(0).AsString().substr(0, 2), "水");

  textdb::Query qq(Db("VelBirth.dll"));
  qq.SetSql("select * from QQpd where bihua like '%,%'");
  qq.Open();
  ASSERT_GT(qq.RecordCount(), 1);
  qq.SetSql("select top 1 * from QQpd where bihua like '%,%'");
  qq.Open();
  EXPECT_EQ(qq.RecordCount(), 1);
}

}  // namespace

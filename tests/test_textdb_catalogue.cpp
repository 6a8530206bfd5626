// Every statement the program runs on its four databases, built by the very
// function of the reading that runs it (with a sample key), through the
// query layer against the built files: it must open without error and give
// the columns the reading reads.  Where the built table holds the sample key,
// the row must be found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "app/core/notes.h"
#include "bazi/boneweight.h"
#include "bazi/elements.h"
#include "bazi/fourpillars.h"
#include "bazi/report.h"
#include "constellation/topics.h"
#include "divination/fingerprint.h"
#include "divination/hexagram.h"
#include "divination/zhuge.h"
#include "names/name_change.h"
#include "names/name_report.h"
#include "names/numerology.h"
#include "names/surname_origin.h"
#include "numbers/dialogs.h"
#include "platform/datetime.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"
#include "textdb/query.h"

namespace {

std::string Db(const char* file) {
  return textdb::ConnectionFor(std::string(ZORVATH_TEST_BIN_DIR) + "/" + file);
}

struct Statement {
  const char* db;
  std::string sql;                   // GBK, as the reading builds it
  std::vector<std::string> columns;  // read by name (or "#k=name": position k)
  bool keyIsBuilt;                   // the built table holds the sample key
};

std::vector<Statement> Catalogue() {
  using bazi::BonePart;
  const char* V = "VelFile.dll";
  const char* B = "VelBirth.dll";
  const char* D = "dream.dll";
  const char* T = "Tgcode.dll";
  const std::vector<std::string> content{"#0=content"};
  std::vector<Statement> all = {
      // Main text database.
      {V, names::StrokeStatement("李"), {"#0=num"}, true},
      {V, names::CharactersStatement(7), {"#0=hanzi"}, true},
      {V, names::NameCountsStatement(), {"#0=num"}, true},
      {V, names::ThreeTalentScoreStatement("木火土"), {"#0=djc"}, true},
      {V, names::ThreeTalentReadingStatement("木火土"), content, true},
      {V, names::GoodKeysStatement("木"), {"#0=title"}, true},
      {V, names::ThreeTalentParagraphStatement("木火土"), {"title", "yy"}, true},
      {V, names::NumberTextStatement(81), {"yy", "jx", "as", "content"}, true},
      {V, names::GridReadingStatement(12), content, true},
      // The oracle and the fingerprints.
      {V, divination::ZhugeStatement("123"), {"title", "content"}, true},
      {V, divination::ZhiwenStatement("oxoxx"), content, true},
      // Notes, pairing, surnames.
      {B, app::NoteStatement("1"), {"Tite", "content"}, false},
      {B, numbers::QQPairStatement(45), {"intro"}, true},
      {B, names::SurnameListStatement(), {"id", "xingl"}, true},
      {B, names::SurnameOriginStatement("李"), {"intro"}, true},
      // The almanac: one day, and the days of a week in order.
      {B, almanac::DayStatement("2024-2-4"),
       {"nn", "suici", "tszf", "wuhang", "cong", "pzbj", "jsyq", "yi", "xsyq", "ji"}, true},
      {B, almanac::RangeStatement(platform::EncodeDate(2024, 2, 4), platform::EncodeDate(2024, 2, 10)),
       {"gn", "nn", "yi", "ji"}, true},
      {B, almanac::RangeStatement(platform::EncodeDate(2024, 2, 4), platform::EncodeDate(2024, 2, 10),
                                  almanac::Tradition::kXieji),
       {"gn", "nn", "suici", "xieji"}, true},
      {B, almanac::HoursStatement("甲子"),
       {"hour_branch", "hour_ganzhi", "tianshen", "tianshen_type", "luck", "chong", "sha", "yi", "ji"}, true},
      // Bone weights and mobile numbers.
      {D, bazi::BoneWeightStatement(BonePart::Year, 1984), {"#0=weight"}, true},
      {D, bazi::BoneWeightStatement(BonePart::Month, 12), {"#0=weight"}, true},
      {D, bazi::BoneWeightStatement(BonePart::Day, 30), {"#0=weight"}, true},
      {D, bazi::BoneWeightStatement(BonePart::Hour, 11), {"#0=weight"}, true},
      {D, bazi::BoneVerseStatement("42"), {"content", "content2"}, true},
      {D, numbers::MobileNumberStatement("45"), {"#0=title", "#1=jx", "#2=content"}, true},
      // Stems and branches.
      {T, bazi::ElementStatement("甲"), {"wh"}, true},
      {T, bazi::TenGodStatement("甲庚"), {"ShiShen"}, true},
      {T, bazi::NayinStatement("癸亥"), {"layin"}, true},
      {T, bazi::SeasonTextStatement("木", "春"), {"sjrs"}, true},
      {T, bazi::MonthAdviceStatement("甲", "寅"), {"content"}, true},
      {T, bazi::JieInstantStatement(2024, "2024-02-04"), {"SJ"}, true},
      {T, divination::HexagramByIdStatement(1), {"GuaCode", "GuaTite", "GuaValue"}, true},
      {T, divination::HexagramByCodeStatement("111111"), {"GuaCode", "GuaTite", "GuaValue"}, true},
      // The sound element's other column, which no reading reads yet.
      {T, "select top 1 ws from jiazi where jiazi = '丙寅' ", {"ws"}, true},
  };
  // The six topic tables of the constellation readings.
  const char* const signs[] = {"白羊座", "金牛座", "双子座", "巨蟹座", "狮子座", "双鱼座"};
  int n = 0;
  for (int kind : constellation::kTopicKinds)
    all.push_back({V, constellation::TopicStatement(constellation::TopicTable(kind), signs[n++]), content, true});
  return all;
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
  jq.SetSql(bazi::JieInstantStatement(2024, "2024-02-04"));
  jq.Open();
  ASSERT_EQ(jq.RecordCount(), 1);
  EXPECT_EQ(jq.FieldByName("SJ").AsString().substr(0, 10), "2024-02-04");
  // 雨水 is no jie term: the same day of 雨水 gives nothing.
  jq.SetSql(bazi::JieInstantStatement(2024, "2024-02-19"));
  jq.Open();
  EXPECT_EQ(jq.RecordCount(), 0);

  textdb::Query sancai(Db("VelFile.dll"));
  sancai.SetSql(names::GoodKeysStatement("水"));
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

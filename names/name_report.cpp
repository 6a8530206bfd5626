#include "names/name_report.h"

#include <algorithm>
#include <string>
#include <vector>

#include "birth/header.h"
#include "names/numerology.h"
#include "platform/gbk.h"
#include "textdb/connection.h"
#include "textdb/query.h"

namespace names {

const char* const kNameSeparator = "-----------------------------------------------------------------";
const char* const kNameClosing = "--以上测算紧着参考------------------------------------------------";

namespace {

// How the element of another grid meets the element of the person grid.
enum Meeting { kOtherFeedsMine, kSameElement, kMineFeedsOther, kOtherCurbsMine, kMineCurbsOther };

// Index of an element in the feeding order 木 火 土 金 水 (each feeds the
// next and curbs the one after that).
int ElementIndex(const std::string& element) {
  static const char* const kOrder[] = {"木", "火", "土", "金", "水"};
  for (int i = 0; i < 5; ++i)
    if (element == kOrder[i]) return i;
  return 0;
}

Meeting MeetingOf(int mineNumber, int otherNumber) {
  const int mine = ElementIndex(ElementOfNumber(mineNumber));
  const int other = ElementIndex(ElementOfNumber(otherNumber));
  if (mine == other) return kSameElement;
  if ((other + 1) % 5 == mine) return kOtherFeedsMine;
  if ((mine + 1) % 5 == other) return kMineFeedsOther;
  if ((other + 2) % 5 == mine) return kOtherCurbsMine;
  return kMineCurbsOther;
}

// 成功运: the heaven grid meeting the person grid.
const char* const kSuccessTexts[] = {
    "天格生人格，上有长辈提携，外有时运相助，所谋之事容易得到贵人之力，成功运顺畅，宜把握机会，积极进取。",
    "天格与人格五行比和，志向与环境相合，做事少有阻碍，循序渐进自可有成，惟须防安于现状、进取之心不足。",
    "人格生天格，凡事多靠自身付出，劳心劳力方能换得成果，成功来得较迟，然根基稳当，宜耐心经营。",
    "天格克人格，上方压力较重，易受长辈或上司约束，所谋多有波折，宜谦逊守分，借他人之长补己之短。",
    "人格克天格，性刚好胜，不甘人下，虽能凭一己之力打开局面，却易与上级相争，成功运起伏较大，宜收敛锋芒。",
};

// 基础运: the earth grid meeting the person grid.
const char* const kBaseTexts[] = {
    "地格生人格，家庭与部属皆能给予支持，根基稳固，境遇安定，身心较为舒泰，是基础运良好的配置。",
    "人格与地格五行比和，内外相安，基础平稳，家宅和睦，只要不骄不躁，可得长久安稳。",
    "人格生地格，多为家庭与下属操劳，付出多于所得，基础尚属平稳，但宜劳逸结合，量力而行。",
    "地格克人格，根基不稳，易受家事、部属或环境拖累，常有意外变动，宜谨慎理财，稳中求进。",
    "人格克地格，能够驾驭环境，然而对家人部属要求偏严，易生隔阂，基础虽可维持，宜多体谅，以和为贵。",
};

// 人际关系: the outer grid meeting the person grid.
const char* const kSocialTexts[] = {
    "外格生人格，人缘甚佳，常得朋友与同事相助，交际场合如鱼得水，出外多遇贵人。",
    "人格与外格五行比和，待人真诚，朋友之间相处融洽，交际平顺，宜广结善缘。",
    "人格生外格，为人热心慷慨，乐于助人，往往付出多而回报少，宜择友而交，勿为人情所累。",
    "外格克人格，易受外界是非牵连，朋友之中难免有小人，交往宜留分寸，言行谨慎可免无谓纷争。",
    "人格克外格，个性强势，交往中好占上风，旁人或敬而远之，宜多倾听、少争执，人缘自会改善。",
};

// 性格: the element of the person grid, in the order 木 火 土 金 水.
const char* const kNatureTexts[] = {
    "人格属木，主仁。性情温和，富有同情心，做事有条理，重情重义；不足之处是有时固执，遇事优柔寡断。",
    "人格属火，主礼。热情开朗，积极主动，反应敏捷，善于表达；不足之处是性急易怒，做事容易虎头蛇尾。",
    "人格属土，主信。稳重踏实，诚实守信，包容心强，值得信赖；不足之处是思想偏于保守，变通不足。",
    "人格属金，主义。刚毅果断，讲求原则，重义气，有决断力；不足之处是过于刚直，不肯让人，易与人冲突。",
    "人格属水，主智。聪明机敏，善于应变，思维活跃，适应力强；不足之处是心思多变，有时缺乏定性。",
};

// The overall verdict.  It weighs the composite score together with the
// three grids that rule the stages of life (person, earth, total: a number
// outside the good and half-good lists counts against the name) and the
// three-talent score, so that a high composite carried by the heaven and
// outer grids or by the three talents never reads as a good name.
std::string Verdict(double composite, int weakMainGrids, double talentScore) {
  int tier = composite >= 90 ? 0 : composite >= 80 ? 1 : composite >= 70 ? 2 : 3;
  tier = std::max(tier, weakMainGrids == 0 ? 0 : weakMainGrids == 1 ? 2 : 3);
  tier = std::max(tier, talentScore >= 18 ? 0 : talentScore >= 15 ? 1 : 2);
  switch (tier) {
    case 0:
      return "姓名数理配置优良，人格、地格、总格三大要格俱佳，三才配置协调，对人生各方面均有助益，可以放心使用。";
    case 1:
      return "姓名数理配置良好，主要格数大多吉利，整体助力较多，稍加修身养性即可发挥所长。";
    case 2:
      return "姓名数理配置尚可，吉中有缺，部分格数或三才配置有所欠缺，宜以后天的勤勉与修养弥补不足。";
    default:
      return "姓名数理配置欠佳，主要格数或三才配置有所不利，对运势的助力有限；如有条件，可参考起名宝典另择吉名。";
  }
}

struct Grids {
  int heaven = 0, earth = 0, person = 0, total = 0, outer = 0;
  int Of(int kind) const {
    switch (kind) {
      case kHeaven:
        return heaven;
      case kEarth:
        return earth;
      case kPerson:
        return person;
      case kTotal:
        return total;
      default:
        return outer;
    }
  }
};

void Section(birth::ReportPane& pane, const std::string& heading, const std::vector<std::string>& lines) {
  pane.Append(kNameSeparator);
  pane.Append("");
  pane.Append(heading);
  pane.Append("");
  for (const std::string& line : lines) pane.Append(line);
  pane.Append("");
}

// The sections after the three-talent paragraph: what the grids mean for
// the foundation, success, companions and character, the hint of each
// grid's number, the overall verdict and the composite score.
void WriteFurtherSections(birth::ReportPane& pane, const Grids& g, double talentScore, double composite) {
  Section(pane, "【对基础运的影响】", {kBaseTexts[MeetingOf(g.person, g.earth)]});
  Section(pane, "【对成功运的影响】", {kSuccessTexts[MeetingOf(g.person, g.heaven)]});
  Section(pane, "【对人际关系的影响】", {kSocialTexts[MeetingOf(g.person, g.outer)]});
  Section(pane, "【对性格的影响】", {kNatureTexts[ElementIndex(ElementOfNumber(g.person))]});

  pane.Append(kNameSeparator);
  pane.Append("");
  for (int kind : {kHeaven, kPerson, kEarth, kTotal, kOuter}) {
    const int n = g.Of(kind);
    pane.Append("【" + GridLabel(kind) + std::to_string(n) + "数理暗示】：" + gbk::Trim(NumberText(n, 2)));
    const std::string reading = gbk::Trim(NumberText(n, 3));
    if (!reading.empty()) pane.Append("    " + reading);
    pane.Append("");
  }

  int weakMainGrids = 0;
  for (int kind : {kPerson, kEarth, kTotal}) {
    const std::string cls = NumberClass(g.Of(kind));
    if (cls != "吉" && cls != "半吉") ++weakMainGrids;
  }
  std::vector<std::string> advice = {Verdict(composite, weakMainGrids, talentScore)};
  // The three grids that rule the stages of life, when their number is bad.
  static const struct {
    int kind;
    const char* stage;
  } kStages[] = {
      {kPerson, "人格主一生的运势，遇事宜多思而后行，以稳健补其不足。"},
      {kEarth, "地格主49岁以前的前运，少年与青年时期多有起伏，宜打好根基、稳扎稳打。"},
      {kTotal, "总格主50岁以后的后运，晚年宜守成持重，量力而为，注意保养身体。"},
  };
  for (const auto& s : kStages)
    if (NumberClass(g.Of(s.kind)) == "凶")
      advice.push_back("其中" + GridLabel(s.kind) + std::to_string(g.Of(s.kind)) + "为凶数。" + s.stage);
  if (talentScore < 0)
    advice.push_back("三才配置未能查得评定，宜参看上文各格的解析。");
  else if (talentScore <= 14)  // grades 5 to 7: 凶多吉少, 凶, 大凶
    advice.push_back("三才配置不够协调，可考虑调整名字用字，使天格、人格、地格的五行顺次相生。");
  Section(pane, "【总评及建议】", advice);
  Section(pane, "【系统综合评分】", {"您的姓名综合评分为：" + FormatScore(composite) + "分（满分100分）。"});
}

}  // namespace

std::string ThreeTalentParagraphStatement(const std::string& key) {
  return "Select top 1 * from sancai2009 where title = '" + key + "'";
}

void WriteNameReport(const birth::BirthRecord& r, const birth::Birth& birth, birth::ReportPane& pane) {
  const std::string header = birth::BirthHeaderLine(r, birth);
  pane.Clear();
  pane.Append(header);
  pane.Append("");

  Grids g;
  g.heaven = GridNumber(r.Surname, r.GivenName, kHeaven);
  g.earth = GridNumber(r.Surname, r.GivenName, kEarth);
  g.person = GridNumber(r.Surname, r.GivenName, kPerson);
  g.total = GridNumber(r.Surname, r.GivenName, kTotal);
  g.outer = GridNumber(r.Surname, r.GivenName, kOuter);
  const std::string key = ThreeTalentKey(g.heaven, g.person, g.earth);

  pane.Append(kNameSeparator);
  pane.Append("");
  pane.Append("【评分分析】");
  pane.Append("");
  double composite = 0;
  for (int kind : {kHeaven, kEarth, kPerson, kTotal, kOuter}) {
    const int n = g.Of(kind);
    const double score = GridScore(n, kind);
    composite += score;
    const char* label = kind == kPerson ? " 得分(总分30)：" : kind == kTotal ? " 得分(总分20)：" : " 得分(总分10)：";
    pane.Append(GridLabel(kind) + ": " + std::to_string(n) + " " + NumberClass(n) + label + FormatScore(score));
  }
  const double talentScore = ThreeTalentScore(key);
  composite += talentScore;
  pane.Append("三才: " + key + "得分(总分20)：" + FormatScore(talentScore));
  pane.Append("综合总分: " + FormatScore(composite));
  pane.Append("");

  for (int kind : {kHeaven, kPerson, kEarth, kTotal, kOuter}) {
    static const struct {
      int kind;
      const char* text;
    } kHeadings[] = {
        {kHeaven, "的解析】：天格数是先祖留传下来的，其数理对人影响不大。"},
        {kPerson, "的解析】：人格数又称主运，是整个姓名的中心点，影响人的一生命运。"},
        {kEarth, "的解析】：地格数又称前运，影响人生（49岁）以前的命运。"},
        {kTotal, "的解析】：总格又称后运，影响人生（50岁）以后的命运。 "},
        {kOuter, "的解析】：外格又称变格，影响人的社交能力、智慧等，其数理不用重点去看。"},
    };
    const char* text = "";
    for (const auto& h : kHeadings)
      if (h.kind == kind) text = h.text;
    const int n = g.Of(kind);
    pane.Append(kNameSeparator);
    pane.Append("");
    pane.Append("【" + GridLabel(kind) + std::to_string(n) + text);
    pane.Append("");
    pane.Append(NumberText(n, 0) + NumberText(n, 1));
    pane.Append("");
  }

  // The three-talent paragraph; a failure of this lookup is not caught here.
  {
    textdb::Query query(textdb::MainDbConnection());
    query.SetSql(ThreeTalentParagraphStatement(key));
    query.Open();
    if (query.RecordCount() > 0) {
      const std::string yy = gbk::Trim(query.FieldByName("yy").AsString());
      pane.Append(kNameSeparator);
      pane.Append("");
      pane.Append("【三才数理分析】：您的姓名三才配置为：" + key + "。它具有如下数理诱导力，据此会对人生产生一定的影响。");
      pane.Append("");
      pane.Append(yy);
      pane.Append("");
    }
    query.Close();
  }

  WriteFurtherSections(pane, g, talentScore, composite);

  pane.Append(kNameSeparator);
  pane.Append("");
  pane.Append(kNameClosing);
}

bool RunNameCommand(const birth::BirthInputPanel& panel, birth::BirthRecord& record, birth::ReportPane& pane) {
  return birth::RunReportCommand(panel, record, pane, false, WriteNameReport);
}

bool WriteThreeTalentReading(const birth::BirthRecord& r, textdb::Query& query, birth::ReportPane& pane) {
  if (r.Surname.empty() || r.GivenName.empty()) return false;
  const int heaven = GridNumber(r.Surname, r.GivenName, kHeaven);
  const int person = GridNumber(r.Surname, r.GivenName, kPerson);
  const int earth = GridNumber(r.Surname, r.GivenName, kEarth);
  const std::string key = ThreeTalentKey(heaven, person, earth);
  const std::string reading = ThreeTalentReading(query, key);
  pane.Clear();
  pane.Append(r.Surname + r.GivenName + ",您的三才为" + key + ",经系统分析如下:");
  pane.Append("");
  pane.Append("");
  pane.Append("    " + reading);
  return true;
}

}  // namespace names

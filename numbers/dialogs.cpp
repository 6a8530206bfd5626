/*
 * Handlers of the number dialogs and of the QQ pairing, working on plain public fields. Run trims
 * the edit box and shows a notice when it is empty. For QQ and other numbers it splits the verdict
 * text of numberinfostr at its bars into status, rating and detail. For a mobile number it turns
 * the text into a key with shoujiinfostr and reads title, jx and content from table shouji. The
 * pairing checks both boxes, sums their digits and reads table QQpd of the birth database.
 */
#include "numbers/dialogs.h"

#include <optional>
#include <stdexcept>

#include "numbers/verdicts.h"
#include "platform/errors.h"
#include "platform/gbk.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"
#include "textdb/notice.h"

namespace numbers {

const char* const kRunCaption = "测算";
const char* const kCloseCaption = "关闭";
const char* const kResultGroup = "测算结果";
const char* const kStatusCaption = "状态：";
const char* const kRatingCaption = "吉凶：";
const char* const kDetailCaption = "具体表现：";
const char* const kMobileHint = "请注意：手机号码是11位，请正确输入。";
const char* const kMobileNote =
    "注：有些人会问，手机号码为什么会影响一个人的运势？其实这就像风水、阳宅会影响运势命运的意义是一样的。"
    "虽然这只是一个号码，但是它与您的生活息息相关，也代表您与所有人的沟通桥梁！";

const char* const kQQPairCaption = "QQ号码缘分配对";
const char* const kQQPairOwnLabel = "我的QQ：";
const char* const kQQPairOtherLabel = "对方QQ：";

namespace {

// Indexed by the underlying value of NumberDialogKind, so the rows must follow the order QQ,
// Other, Mobile.
const NumberDialogTexts kTexts[3] = {
    {"QQ号码测试", "QQ号码：", "qq号码是：", 18, "请输入你的QQ号码！"},
    {"任意号码分析", "任意号码：", "输入号码是：", 18, "请输入你的号码！"},
    {"手机号码测算", "输入号码：", "手机号码是：", 11, "请输入11位手机号码！"},
};

// Splits at the first "|": the part before (empty when there is none) and
// the rest.
std::pair<std::string, std::string> SplitAtBar(const std::string& text) {
  const std::size_t bar = text.find('|');  // '|' is never a trail byte of GBK
  if (bar == std::string::npos) return {std::string(), text};
  return {text.substr(0, bar), text.substr(bar + 1)};
}

}  // namespace

// 8 is Backspace and 13 is Enter; the edit box receives them along with the digits.
bool NumberKeyPasses(char key) { return (key >= '0' && key <= '9') || key == 8 || key == 13; }

const NumberDialogTexts& TextsOf(NumberDialogKind kind) { return kTexts[static_cast<int>(kind)]; }

bool NumberDialog::KeyPress(char key) {
  if (!NumberKeyPasses(key)) return false;
  if (key == 13) Run();
  return true;
}

void NumberDialog::Run() {
  const std::string text = gbk::Trim(edit);
  if (text.empty()) {
    textdb::ShowNotice(Texts().emptyMessage);
    return;
  }
  if (kind_ == NumberDialogKind::Mobile)
    RunMobile(text);
  else
    RunVerdict(text);
}

void NumberDialog::RunVerdict(const std::string& text) {
  const std::string reading = numberinfostr(text);  // may throw: nothing touched yet
  number = text;
  // A verdict "phrase|rating|type text" splits into three parts. kNotCoveredText has no bar, so
  // both splits return it whole, leaving status and rating empty and the whole text in detail.
  auto [verdict, rest] = SplitAtBar(reading);
  auto [grade, personality] = SplitAtBar(rest);
  status = verdict;
  rating = grade;
  detail = personality;
}

void NumberDialog::RunMobile(const std::string& text) {
  const std::string key = shoujiinfostr(text);  // may throw: nothing touched yet
  struct Row {
    std::string title, jx, content;
  };
  // A query that cannot be opened (or read) leaves the labels as they were.
  std::optional<Row> row;
  try {
    textdb::Query query(textdb::DreamDbConnection());
    query.SetSql(MobileNumberStatement(key));
    query.Open();
    // The row is created before the Eof check, so a query that answers with no row clears all
    // three labels to empty text. A failure before this point keeps them as they were.
    row.emplace();
    if (!query.Eof()) {
      row->title = gbk::Trim(query.Fields(0).AsString());
      row->jx = gbk::Trim(query.Fields(1).AsString());
      row->content = gbk::Trim(query.Fields(2).AsString());
    }
    query.Close();
  } catch (const std::exception&) {
    return;
  }
  number = text;
  status = row->title;
  rating = row->jx;
  detail = row->content;
}

std::string MobileNumberStatement(const std::string& key) {
  return "select title,jx,content from shouji where num = " + textdb::Quoted(key);
}

// The commas on both sides of the number make sum 5 match ",5," in a bihua list but not ",15,".
std::string QQPairStatement(int sum) { return "select top 1 * from QQpd where bihua like '%," + std::to_string(sum) + ",%'"; }

int QQPairSum(const std::string& own, const std::string& other) {
  int sum = 0;
  for (const std::string* s : {&own, &other})
    for (char c : *s) sum += platform::StrToInt(std::string(1, c));
  // Each character goes through StrToInt alone, so a non-digit throws. 100 stays 100, 101 becomes
  // 1 and 150 becomes 50.
  return sum > 100 ? sum % 100 : sum;
}

std::string QQPairText(const std::string& own, const std::string& other) {
  const int sum = QQPairSum(own, other);
  return textdb::Lookup<std::string>(textdb::BirthDbConnection(), QQPairStatement(sum), textdb::FailStyle::Raise,
                                     std::string(), [](const textdb::Query& q) -> std::string {
                                       if (q.Eof()) return std::string();
                                       return q.FieldByName("intro").AsString();
                                     });
}

void QQPairDialog::Run() {
  const std::string a = gbk::Trim(own);
  // size() counts bytes, so five to ten digits pass. The empty case is tested separately only to
  // pick the notice. The other box is checked only after this one passes.
  if (a.empty() || a.size() < 5 || a.size() > 10) {
    textdb::ShowNotice(a.empty() ? "请输入自己的QQ号码！" : "请输入正确的QQ号码！");
    focus = Box::Own;
    return;
  }
  const std::string b = gbk::Trim(other);
  if (b.empty() || b.size() < 5 || b.size() > 10) {
    textdb::ShowNotice(b.empty() ? "请输入对方的QQ号码！" : "请输入正确的QQ号码！");
    focus = Box::Other;
    return;
  }
  // result changes only when the lookup returns; a thrown DbError leaves the old text shown.
  result = QQPairText(a, b);
}

}  // namespace numbers

/*
 * Drives the coin hexagram dialog: six tosses or one random draw select a row of table 64gua,
 * which fills the brief label, memo and code. The query opened in the constructor serves both
 * lookups through FirstRow. Toss records each coin's picture and face value; ViewCast either draws
 * an id or, once all coins are down, looks up FaceCode. The save helpers rewrite the memo as CR LF
 * lines and write it under a .txt name.
 */
#include "divination/hexagram.h"

#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/system.h"
#include "textdb/connection.h"
#include "textdb/lookup.h"

namespace divination {

const char* const kHexagramCaption = "金钱卦";
const char* const kLegendGroup = "图形说明";
const char* const kFrontCaption = "正面";
const char* const kBackCaption = "反面";
const char* const kNotTossed = "未投";
const char* const kModeGroup = "起卦方式";
const char* const kCoinModeCaption = "投币";
const char* const kAutoModeCaption = "电脑自动";
const char* const kBriefGroup = "简语";
const char* const kNotCast = "未起卦";
const char* const kViewCastCaption = "查看起卦";
const char* const kPrintCaption = "打印";
const char* const kSaveCaption = "保存";
const char* const kCastAnewCaption = "重新起卦";
const char* const kTossPromptCaption = "投币提示";

const char* const kSaveDialogTitle = "保存";
const char* const kSaveFilter = "文本文件|*.txt";
const char* const kSaveProposedName = "金钱卦";

// Coins are numbered from zero, but captions from one: coin 0 gives "投第1币".
std::string TossCaption(int coin) { return "投第" + std::to_string(coin + 1) + "币"; }

std::string TossPrompt(int coin) { return "请投第" + std::to_string(coin + 1) + "币！"; }

namespace {

// FailStyle::Raise lets a failed query escape as an exception, so the dialog keeps its state.
// Fields are read by name and trimmed, and no row gives nullopt.
std::optional<Hexagram> FirstRow(textdb::Query& query, const std::string& statement) {
  return textdb::Lookup<std::optional<Hexagram>>(
      query, statement, textdb::FailStyle::Raise, std::nullopt,
      [](const textdb::Query& q) -> std::optional<Hexagram> {
        if (q.Eof()) return std::nullopt;
        return Hexagram{gbk::Trim(q.FieldByName("GuaCode").AsString()),
                        gbk::Trim(q.FieldByName("GuaTite").AsString()),
                        gbk::Trim(q.FieldByName("GuaValue").AsString())};
      });
}

}  // namespace

std::string HexagramByIdStatement(int id) {
  return "select ID,GuaCode,GuaTite,GuaValue from 64gua where ID = " + std::to_string(id) + " ";
}

std::string HexagramByCodeStatement(const std::string& code) {
  return "select ID,GuaCode,GuaTite,GuaValue from 64gua where GuaCode = '" + code + "' ";
}

std::optional<Hexagram> HexagramById(textdb::Query& query, int id) { return FirstRow(query, HexagramByIdStatement(id)); }

std::optional<Hexagram> HexagramByCode(textdb::Query& query, const std::string& code) {
  return FirstRow(query, HexagramByCodeStatement(code));
}

// query_ is connected before CastAnew runs, and mode_ starts as Auto, so the first cast leaves
// every toss button disabled.
HexagramDialog::HexagramDialog() : query_(textdb::StemBranchDbConnection()) { CastAnew(); }

void HexagramDialog::SetMode(CastMode mode) {
  mode_ = mode;
  CastAnew();
}

void HexagramDialog::CastAnew() {
  brief = kNotCast;
  memo.clear();
  tossEnabled_.fill(mode_ == CastMode::Coins);
  pictures_.fill(CoinPicture::None);
  faces_.fill(0);
}

void HexagramDialog::Toss(int coin) {
  // An out-of-range coin or one already tossed is ignored, so each coin lands once per cast.
  if (coin < 0 || coin >= kCoins || !TossEnabled(coin)) return;
  const auto k = static_cast<std::size_t>(coin);
  // A draw of 1 means the front, face value 0; a draw of 0 means the back, face value 1.
  const bool front = platform::Draw(2) == 1;
  pictures_[k] = front ? CoinPicture::Front : CoinPicture::Back;
  faces_[k] = front ? 0 : 1;
  tossEnabled_[k] = false;
}

std::optional<int> HexagramDialog::ViewCast() {
  if (mode_ == CastMode::Auto) {
    // Any id the draw yields goes straight to the lookup; an id without a row leaves the dialog
    // unchanged.
    ShowGuaByID(platform::Draw(64));
    return std::nullopt;
  }
  // Returns the first untossed coin so the window can prompt for it; nothing is looked up until
  // all six are down.
  for (int k = 0; k < kCoins; ++k)
    if (TossEnabled(k)) return k;
  ShowGuaByCode(FaceCode());
  return std::nullopt;
}

void HexagramDialog::Show(const Hexagram& h) {
  brief = h.title;
  memo = h.reading;
  code = h.code;
}

void HexagramDialog::ShowGuaByID(int id) {
  const std::optional<Hexagram> h = HexagramById(query_, id);
  if (!h) return;
  for (std::size_t k = 0; k < kCoins; ++k)
    pictures_[k] = k < h->code.size() && h->code[k] == '0' ? CoinPicture::Front : CoinPicture::Back;
  Show(*h);
}

void HexagramDialog::ShowGuaByCode(const std::string& code) {
  // Coin places are left alone because after tosses they already show the faces that built this
  // code.
  if (const std::optional<Hexagram> h = HexagramByCode(query_, code)) Show(*h);
}

std::string HexagramDialog::FaceCode() const {
  std::string s;
  // Faces {0,1,1,0,0,0} give "011000", the key format of table 64gua.
  for (int v : faces_) s += v == 0 ? '0' : '1';
  return s;
}

bool HasTextToSave(const std::string& memo) { return !gbk::Trim(memo).empty(); }

std::string SaveFileName(const std::string& chosen) { return platform::WithExtension(chosen, ".txt"); }

// Each CR, LF or CR LF ends one line, and every line is rewritten with CR LF. A trailing break
// adds no empty line: "a\nb\r\n" gives "a\r\nb\r\n", while an empty memo gives a single "\r\n".
std::string SavedContent(const std::string& memo) {
  std::string out;
  std::size_t start = 0;
  while (start <= memo.size()) {
    std::size_t end = memo.find_first_of("\r\n", start);
    if (end == std::string::npos) end = memo.size();
    out.append(memo, start, end - start);
    out += "\r\n";
    if (end == memo.size()) break;
    // A CR LF pair is consumed as one break; a lone CR or LF is consumed as one byte, so "a\r\rb"
    // keeps an empty line between a and b.
    start = end + (memo.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    if (start == memo.size()) break;  // a break at the very end opens no new line
  }
  return out;
}

bool SaveMemo(const std::string& memo, const std::string& chosen, int* error) {
  return platform::WriteFileWhole(SaveFileName(chosen), SavedContent(memo), error);
}

}  // namespace divination

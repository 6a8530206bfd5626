// The coin hexagram: six coins, each falling front or back, give a code of
// six characters ("0" front, "1" back, coin 1 first), which is the key of
// table 64gua in the stem-and-branch database.  The dialog is kept here as
// plain state with handlers; the window copies the state to its controls
// after each handler.
//
// The dialog owns one query on the database for its lifetime.  A lookup that
// fails (the database cannot be opened, the table is missing) raises
// textdb::DbError and changes nothing: the window's error box shows it.  A
// code or id without a row changes nothing either.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "divination/captions.h"
#include "textdb/query.h"

namespace divination {

inline constexpr int kCoins = 6;

extern const char* const kHexagramCaption;  // 金钱卦
extern const char* const kLegendGroup;      // 图形说明
extern const char* const kFrontCaption;     // 正面
extern const char* const kBackCaption;      // 反面
extern const char* const kNotTossed;        // 未投
extern const char* const kModeGroup;        // 起卦方式
extern const char* const kCoinModeCaption;  // 投币
extern const char* const kAutoModeCaption;  // 电脑自动
extern const char* const kBriefGroup;       // 简语
extern const char* const kNotCast;          // 未起卦
extern const char* const kViewCastCaption;  // 查看起卦
extern const char* const kPrintCaption;     // 打印
extern const char* const kSaveCaption;      // 保存
extern const char* const kCastAnewCaption;  // 重新起卦
extern const char* const kTossPromptCaption;  // 投币提示

// "投第1币" ... "投第6币" and "请投第1币！" ... for coin 0 .. 5.
std::string TossCaption(int coin);
std::string TossPrompt(int coin);

// One row of 64gua, trimmed.
struct Hexagram {
  std::string code;
  std::string title;
  std::string reading;
};

// The statements of the two lookups below.  A code is made of the face
// values alone ("0" and "1"), so it goes between the quotes as it is.
std::string HexagramByIdStatement(int id);
std::string HexagramByCodeStatement(const std::string& code);
// The two lookups of the dialog on its query (connected to the
// stem-and-branch database); no row gives nothing.  Raise textdb::DbError.
std::optional<Hexagram> HexagramById(textdb::Query& query, int id);
std::optional<Hexagram> HexagramByCode(textdb::Query& query, const std::string& code);

enum class CastMode { Coins, Auto };
// What a coin place shows.
enum class CoinPicture { None, Front, Back };

class HexagramDialog {
 public:
  // Connects the query and casts anew in the automatic mode.
  HexagramDialog();

  // A click on either radio button: the mode, then a new cast.
  void SetMode(CastMode mode);
  CastMode Mode() const { return mode_; }

  // 重新起卦: the brief label "未起卦", an empty memo, the toss buttons
  // enabled in the coin mode only, empty coin places, every face value 0.
  void CastAnew();
  // The toss button of coin 0 .. 5 (only while it is enabled): a draw of
  // 0 or 1; 1 gives the front (face value 0), 0 the back (face value 1).
  // The button is disabled afterwards.
  void Toss(int coin);
  // 查看起卦.  The automatic mode draws an id 0 .. 63 and shows its row.
  // The coin mode returns the first coin still to be tossed, whose prompt
  // the window shows; with all six tossed it shows the row of their code.
  std::optional<int> ViewCast();

  // Shows the row of an id: coin places from its code, brief label, memo.
  void ShowGuaByID(int id);
  // Shows the row of a code: brief label and memo; coin places unchanged.
  void ShowGuaByCode(const std::string& code);

  // The code of the six face values, coin 1 first.
  std::string FaceCode() const;

  bool TossEnabled(int coin) const { return tossEnabled_[static_cast<std::size_t>(coin)]; }
  CoinPicture Picture(int coin) const { return pictures_[static_cast<std::size_t>(coin)]; }
  int FaceValue(int coin) const { return faces_[static_cast<std::size_t>(coin)]; }

  std::string brief;  // the 简语 label
  std::string memo;   // the reading
  std::string code;   // code of the hexagram shown, empty before the first

 private:
  void Show(const Hexagram& h);

  textdb::Query query_;
  CastMode mode_ = CastMode::Auto;
  std::array<bool, kCoins> tossEnabled_{};
  std::array<CoinPicture, kCoins> pictures_{};
  std::array<int, kCoins> faces_{};
};

// Saving the memo.
extern const char* const kSaveDialogTitle;    // 保存
extern const char* const kSaveFilter;         // 文本文件|*.txt
extern const char* const kSaveProposedName;   // 金钱卦

// Nothing is saved, and no dialog opens, when the memo is empty after
// trimming.
bool HasTextToSave(const std::string& memo);
// The file a chosen name is saved to: ".txt" is appended unless the name
// already ends in it.
std::string SaveFileName(const std::string& chosen);
// The bytes written: each line of the memo as GBK, ending in CR LF.
std::string SavedContent(const std::string& memo);
// Writes the memo to SaveFileName(chosen), whole or not at all.  False on a
// write failure, with the system's error number in `error` when given.
bool SaveMemo(const std::string& memo, const std::string& chosen, int* error = nullptr);

}  // namespace divination

// The number dialogs (QQ number, any number, mobile number) and the QQ
// pairing dialog as plain state with handlers: the window forms copy their
// boxes into the state, call a handler and show the state again.
//
// Messages go through textdb::ShowNotice.  A conversion error (text pasted
// into a box that is no whole number) or an error box failure of the
// pairing lookup leaves the handler before any result is touched; the
// caller's error box shows it.
#pragma once

#include <string>

namespace numbers {

// Typed characters of the number boxes: digits, Backspace (8) and Enter (13)
// pass; every other character is discarded.
bool NumberKeyPasses(char key);

enum class NumberDialogKind { QQ, Other, Mobile };

// Fixed texts of a number dialog.
struct NumberDialogTexts {
  const char* caption;        // window caption
  const char* inputLabel;     // label before the edit box
  const char* numberCaption;  // caption of the first result line
  int maxLength;              // characters the edit box takes
  const char* emptyMessage;   // notice for an empty box
};
const NumberDialogTexts& TextsOf(NumberDialogKind kind);

extern const char* const kRunCaption;      // 测算
extern const char* const kCloseCaption;    // 关闭
extern const char* const kResultGroup;     // 测算结果
extern const char* const kStatusCaption;   // 状态：
extern const char* const kRatingCaption;   // 吉凶：
extern const char* const kDetailCaption;   // 具体表现：
extern const char* const kMobileHint;      // under the mobile edit box
extern const char* const kMobileNote;      // at the bottom of the mobile dialog

class NumberDialog {
 public:
  explicit NumberDialog(NumberDialogKind kind) : kind_(kind) {}
  NumberDialogKind Kind() const { return kind_; }
  const NumberDialogTexts& Texts() const { return TextsOf(kind_); }

  // The key filter of the edit box: true when the character goes into the
  // box.  Enter runs the reading as the button does.
  bool KeyPress(char key);
  // The button 测算.
  void Run();

  std::string edit;    // the edit box
  std::string number;  // result line of the number
  std::string status;  // 状态：
  std::string rating;  // 吉凶： (shown in red)
  std::string detail;  // 具体表现：

 private:
  void RunVerdict(const std::string& text);
  void RunMobile(const std::string& text);
  NumberDialogKind kind_;
};

// The QQ pairing: the digit sum of both numbers, folded to at most 100.
// Throws platform::ConvertError for a character that is no digit.
int QQPairSum(const std::string& own, const std::string& other);
// The pairing text of table QQpd for the two numbers; empty when no row
// answers the sum.  A failing lookup raises textdb::DbError.
std::string QQPairText(const std::string& own, const std::string& other);

// The statements of the mobile-number reading (table shouji of the dream
// database, by its key) and of the QQ pairing (table QQpd of the birth
// database, by the pair's sum).
std::string MobileNumberStatement(const std::string& key);
std::string QQPairStatement(int sum);

extern const char* const kQQPairCaption;      // QQ号码缘分配对
extern const char* const kQQPairOwnLabel;     // 我的QQ：
extern const char* const kQQPairOtherLabel;   // 对方QQ：
inline constexpr int kQQPairMaxLength = 18;

class QQPairDialog {
 public:
  enum class Box { None, Own, Other };

  // The key filter of both boxes; Enter passes but does not run.
  bool KeyPress(char key) { return NumberKeyPasses(key); }
  // The button 测算.  A failed check shows its notice and sets `focus`.
  void Run();

  std::string own;     // QQ1
  std::string other;   // QQ2
  std::string result;  // the result label (green)
  Box focus = Box::None;  // the box a failed check sends the focus to
};

}  // namespace numbers

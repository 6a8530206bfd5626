// The number dialogs: the verdict of a QQ or other number, the key of a
// mobile number, the QQ pairing and the dialogs' handlers.  The input is
// the text of a number box; for the pairing, the two boxes separated by a
// line break.
#include "fuzz/harness.h"
#include "numbers/dialogs.h"
#include "numbers/verdicts.h"
#include "platform/errors.h"
#include "platform/gbk.h"
#include "textdb/errors.h"

namespace {

using fuzz::Expect;

// The remainder modulo 81 of a plain decimal number (blanks around, an
// optional sign) that fits 64 bits, computed digit by digit; false for
// other text.
bool DecimalRemainder(const std::string& text, int& remainder) {
  const std::string t = gbk::Trim(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  if (i == t.size() || t.size() - i > 18) return false;  // 18 digits always fit
  int r = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
    r = (r * 10 + (t[i] - '0')) % 81;
  }
  remainder = negative ? -r : r;
  return true;
}

void CheckVerdict(const std::string& text) {
  std::string reading;
  try {
    reading = numbers::numberinfostr(text);
  } catch (const platform::ConvertError&) {
    int r = 0;
    Expect(!DecimalRemainder(text, r), "a plain decimal number is always read");
    return;
  }
  int r = 0;
  if (DecimalRemainder(text, r))
    Expect(reading == (r < 0 ? std::string(numbers::kNotCoveredText) : numbers::NumberVerdicts()[r]),
           "the verdict is that of the remainder modulo 81");
}

void CheckMobileKey(const std::string& text) {
  try {
    const std::string key = numbers::shoujiinfostr(text);
    const int k = std::stoi(key);
    Expect(k > -80 && k < 80 && std::to_string(k) == key, "the mobile key is a remainder modulo 80");
  } catch (const platform::ConvertError&) {
  }
}

void CheckPairSum(const std::string& own, const std::string& other) {
  bool digits = true;
  int sum = 0;
  for (const std::string* s : {&own, &other})
    for (char c : *s) {
      digits = digits && c >= '0' && c <= '9';
      sum += c - '0';
    }
  try {
    const int got = numbers::QQPairSum(own, other);
    Expect(got >= 0 && got <= 100, "the pairing sum lies in 0..100");
    if (digits) Expect(got == (sum > 100 ? sum % 100 : sum), "the pairing sum is the folded digit sum");
  } catch (const platform::ConvertError&) {
    Expect(!digits, "digits always add up");
  }
}

void CheckDialogs(const std::string& text, const std::string& own, const std::string& other) {
  for (numbers::NumberDialogKind kind :
       {numbers::NumberDialogKind::QQ, numbers::NumberDialogKind::Other, numbers::NumberDialogKind::Mobile}) {
    // Typed: Enter runs the reading with what the box holds so far.
    numbers::NumberDialog typed(kind);
    try {
      for (char key : text)
        if (typed.KeyPress(key) && key != 8 && key != 13) typed.edit += key;
    } catch (const platform::ConvertError&) {
    }
    // Pasted: the text passes no key filter.
    numbers::NumberDialog dialog(kind);
    dialog.edit = text;
    try {
      dialog.Run();
    } catch (const platform::ConvertError&) {
      Expect(dialog.number.empty() && dialog.status.empty(), "a conversion error touches no result");
    }
  }
  numbers::QQPairDialog pair;
  pair.own = own;
  pair.other = other;
  try {
    pair.Run();
  } catch (const platform::ConvertError&) {
  } catch (const textdb::DbError&) {
    // No database beside the program: the lookup fails as its style says.
  }
}

}  // namespace

void fuzz::FuzzOne(std::string_view input) {
  const std::string text(input);
  for (char c : text) Expect(numbers::NumberKeyPasses(c) == ((c >= '0' && c <= '9') || c == 8 || c == 13),
                             "only digits, Backspace and Enter pass");
  CheckVerdict(text);
  CheckMobileKey(text);
  const std::size_t nl = text.find('\n');
  const std::string own = text.substr(0, nl);
  const std::string other = nl == std::string::npos ? std::string() : text.substr(nl + 1);
  CheckPairSum(own, other);
  CheckDialogs(text, own, other);
}

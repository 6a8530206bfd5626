#include "cli/number_dialog.h"

#include "cli/json.h"
#include "cli/shared.h"
#include "platform/gbk.h"

namespace cli {

// The number boxes let only digits through their key filter; text that no
// one could type there is refused rather than read some other way (as
// hexadecimal, say).
void CheckNumberBox(const Args& args, numbers::NumberDialogKind kind) {
  const std::string& text = args.Text("TEXT");
  const int limit = numbers::NumberDialog(kind).Texts().maxLength;
  if (gbk::CharCount(text) > static_cast<std::size_t>(limit))
    throw UsageError{"号码最多 " + std::to_string(limit) + " 位，" + Quoted(text) + "太长"};
  DigitsOnly(text, "号码");
}

int RunNumberDialog(const Args& args, numbers::NumberDialogKind kind) {
  numbers::NumberDialog dialog(kind);
  dialog.edit = args.Text("TEXT");
  if (const auto notice = NoticeOf([&] { dialog.Run(); })) throw UsageError{*notice};
  if (dialog.number.empty()) {
    // The lookup failed, which the dialog swallows by leaving its labels
    // as they were.
    Complain("号码表无法读取，测算中止");
    return 1;
  }
  if (args.Json()) {
    OutJson(Json::Object()
                .Set("number", dialog.number)
                .Set("status", dialog.status)
                .Set("rating", dialog.rating)
                .Set("detail", dialog.detail));
    return 0;
  }
  Out(std::string(dialog.Texts().numberCaption) + dialog.number);
  Out(std::string(numbers::kStatusCaption) + dialog.status);
  Out(std::string(numbers::kRatingCaption) + dialog.rating);
  Out(std::string(numbers::kDetailCaption) + dialog.detail);
  return 0;
}

}  // namespace cli

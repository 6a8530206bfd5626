// Button captions shared by the divination dialogs.
#pragma once

namespace divination {

extern const char* const kRunCaption;    // 测算
extern const char* const kClearCaption;  // 清除
extern const char* const kCloseCaption;  // 关闭

}  // namespace divination

#include "divination/captions.h"

namespace divination {

// Captions of the three buttons shared by the divination dialogs.
const char* const kRunCaption = "测算";
const char* const kClearCaption = "清除";
const char* const kCloseCaption = "关闭";

}  // namespace divination

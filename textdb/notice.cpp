/*
 * Keeps one process-wide, unowned notifier pointer, and ShowNotice forwards to it or drops the
 * notice when none is set.
 */
#include "textdb/notice.h"

namespace textdb {
namespace {
Notifier*& Current() {
  static Notifier* n = nullptr;
  return n;
}
}  // namespace

void SetNotifier(Notifier* notifier) { Current() = notifier; }
Notifier* CurrentNotifier() { return Current(); }

void ShowNotice(const std::string& text) {
  if (Current()) Current()->Show(text);
}

}  // namespace textdb

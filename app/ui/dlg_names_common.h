// Small pieces shared by the name dialogs: GBK text at the widget edge
// (app/ui/qt_text.h) and the box validator of the window.
#pragma once

#include <QLineEdit>
#include <QString>

#include <string>
#include <string_view>

#include "app/ui/gbk_box.h"
#include "app/ui/qt_text.h"
#include "platform/gbk.h"
#include "platform/gbk_qt.h"

namespace ui::names_dlg {

using ui::GbkBoxValidator;

}  // namespace ui::names_dlg

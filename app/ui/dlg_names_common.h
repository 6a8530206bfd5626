// Small pieces shared by the name dialogs: GBK text at the widget edge and
// the box validator of the window.
#pragma once

#include <QLineEdit>
#include <QString>

#include <string>
#include <string_view>

#include "app/ui/gbk_box.h"
#include "platform/gbk.h"
#include "platform/gbk_qt.h"

namespace ui::names_dlg {

inline QString Q(const std::string& gbkText) { return gbk::ToQString(gbkText); }
inline std::string G(const QString& text) { return gbk::FromQString(text); }

using ui::GbkBoxValidator;

}  // namespace ui::names_dlg

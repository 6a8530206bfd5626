// GBK text at the widgets: Q() turns the program's text into a QString, G()
// a widget's text back into GBK.  The one pair of helpers the window code
// uses at its edge.
#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "platform/gbk_qt.h"

namespace ui {

inline QString Q(std::string_view gbkText) { return gbk::ToQString(gbkText); }
inline std::string G(const QString& text) { return gbk::FromQString(text); }

}  // namespace ui

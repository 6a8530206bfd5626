// GBK <-> QString, for the window edge only.  Logic code never includes this.
#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "platform/gbk.h"

namespace gbk {

inline QString ToQString(std::string_view text) {
  const std::string utf8 = ToUtf8(text);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string FromQString(const QString& s) {
  const QByteArray utf8 = s.toUtf8();
  return FromUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace gbk

// A text box of the window holds a limited number of GBK bytes, and only
// text that GBK can hold: the validator every such box uses.
#pragma once

#include <QString>
#include <QValidator>

#include <string_view>

#include "platform/gbk.h"

namespace ui {

// A box without a limit of its own: as long as a line edit holds.
constexpr std::size_t kAnyLength = 32767;

// Accepts text that GBK can hold in at most maxBytes bytes; with upperCase,
// small ASCII letters are turned into capitals as they are typed.  Every
// box and list that takes typed text uses it, so that nothing the program
// cannot hold (an emoji, a character GBK lacks) is ever read as "?".
class GbkBoxValidator : public QValidator {
 public:
  GbkBoxValidator(std::size_t maxBytes, bool upperCase, QObject* parent)
      : QValidator(parent), maxBytes_(maxBytes), upperCase_(upperCase) {}
  State validate(QString& input, int&) const override {
    if (upperCase_)
      for (QChar& c : input)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = c.toUpper();
    const QByteArray utf8 = input.toUtf8();
    const std::string_view view(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    if (!gbk::Representable(view)) return Invalid;
    return gbk::FromUtf8(view).size() <= maxBytes_ ? Acceptable : Invalid;
  }

 private:
  std::size_t maxBytes_;
  bool upperCase_;
};

}  // namespace ui

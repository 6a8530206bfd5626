// Errors that may leave a command.  An error that escapes a command reaches
// the event loop (or the command-line tool), which shows its text; the
// program goes on.  Messages are GBK.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A conversion of text to a date, or to a number, failed.  The error box
// shows the message to the user as it is, so it names the text in Chinese
// quotes and says what it is not: “1990-2-30”不是有效的日期。
class DateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  static DateError NotADate(std::string_view text);  // “x”不是有效的日期。
};
class ConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  static ConvertError NotAnInteger(std::string_view text);   // “x”不是有效的整数。
  static ConvertError NotANumber(std::string_view text);     // “x”不是有效的数值。
  static ConvertError NotADateTime(std::string_view text);   // “x”不是有效的日期时间。
};

// Text to integer as the platform converts: optional blanks around, optional
// sign, decimal digits (or $ / 0x hexadecimal).  Throws
// ConvertError::NotAnInteger.
int StrToInt(const std::string& text);

}  // namespace platform

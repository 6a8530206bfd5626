// Errors that may leave a command.  An error that escapes a command reaches
// the event loop (or the command-line tool), which shows its text; the
// program goes on.  Messages are GBK.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A conversion of text to a date, or to a number, failed.
class DateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class ConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Text to integer as the platform converts: optional blanks around, optional
// sign, decimal digits (or $ / 0x hexadecimal).  Throws ConvertError
// "'x' is not a valid integer value".
int StrToInt(const std::string& text);

}  // namespace platform

// The terminal's side of the command-line tool: the encoding of arguments
// and output, and how a value a user typed is shown back in a message.
#include <cctype>
#include <cerrno>
#include <string>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "cli/command.h"
#include "platform/ascii.h"
#include "platform/gbk.h"
#include "platform/utf8.h"

namespace cli {
namespace {

std::optional<Encoding>& Chosen() {
  static std::optional<Encoding> encoding;
  return encoding;
}

std::string Hex(unsigned char c) {
  static const char* const kDigits = "0123456789abcdef";
  return std::string("\\x") + kDigits[c >> 4] + kDigits[c & 15];
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// A control byte as C writes it in a literal.
std::string Escaped(unsigned char c) {
  switch (c) {
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\r': return "\\r";
    default: return Hex(c);
  }
}

std::string CodePoint(char32_t cp) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
  return buf;
}

std::string BytesOf(std::string_view s) {
  std::string out;
  for (unsigned char c : s) out += Hex(c);
  return out;
}

// A GBK character that converts to text and back unchanged: one the
// program can print.
bool IsGbkChar(std::string_view c) {
  if (c.size() == 1) return static_cast<unsigned char>(c[0]) < 0x80;
  return gbk::FromUtf8(gbk::ToUtf8(c)) == c && gbk::ToUtf8(c) != "\xEF\xBF\xBD";
}

UsageError ControlError(const std::string& which, unsigned char c) {
  return UsageError{which + "含有控制字符 " + Escaped(c) + "，只能是普通文字"};
}

std::string FromUtf8Argument(const std::string& raw, bool controls, const std::string& which) {
  std::string_view rest(raw);
  while (!rest.empty()) {
    const auto ch = platform::Utf8Char(rest);
    if (!ch)
      throw UsageError{which + "不是 UTF-8 文字（字节 " + BytesOf(rest.substr(0, 4)) +
                       "）；请用 UTF-8 输入，或加 --encoding gbk"};
    const std::string_view bytes = rest.substr(0, ch->first);
    if (ch->first == 1 && IsControl(static_cast<unsigned char>(bytes[0])) && !controls)
      throw ControlError(which, static_cast<unsigned char>(bytes[0]));
    if (ch->first > 1 && !gbk::Representable(bytes))
      throw UsageError{which + "含有字符 " + CodePoint(ch->second) + "，它不在 GBK 字符集里，程序无法处理"};
    rest.remove_prefix(ch->first);
  }
  return gbk::FromUtf8(raw);
}

std::string FromGbkArgument(const std::string& raw, bool controls, const std::string& which) {
  for (std::size_t i = 0; i < raw.size();) {
    const std::size_t len = gbk::CharLength(raw, i);
    const std::string_view c = std::string_view(raw).substr(i, len);
    if (!IsGbkChar(c)) throw UsageError{which + "不是 GBK 文字（字节 " + BytesOf(c) + "）"};
    if (len == 1 && IsControl(static_cast<unsigned char>(c[0])) && !controls)
      throw ControlError(which, static_cast<unsigned char>(c[0]));
    i += len;
  }
  return raw;
}

// GBK text as a terminal may show it: control characters escaped (line
// breaks and TABs kept when `breaks`), bytes that form no GBK character as
// \xNN, and at most `maxChars` characters, cut between whole characters
// and followed by "…".
std::string Printable(const std::string& text, bool breaks, std::size_t maxChars) {
  std::string out;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++chars) {
    if (chars == maxChars) return out + "…";
    const std::size_t len = gbk::CharLength(text, i);
    const std::string_view c = std::string_view(text).substr(i, len);
    const auto first = static_cast<unsigned char>(c[0]);
    if (len == 1 && IsControl(first) && !(breaks && (first == '\n' || first == '\t'))) {
      out += Escaped(first);
    } else if (!IsGbkChar(c)) {
      out += BytesOf(c);
    } else {
      out += c;
    }
    i += len;
  }
  return out;
}

// Text in the terminal's encoding.
std::string WriteFailure() {
  std::string why;
  switch (errno) {
    case ENOSPC: why = "磁盘已满"; break;
    case EPIPE: why = "读取的一方已关闭"; break;
    case EBADF: why = "标准输出没有打开"; break;
    case EFBIG: why = "文件太大"; break;
    case EDQUOT: why = "超出磁盘配额"; break;
    case EIO: why = "输入输出错误"; break;
    case 0: break;
    default: why = "错误码 " + std::to_string(errno);
  }
  return "标准输出写不进去" + (why.empty() ? std::string() : "（" + why + "）") + "，输出不完整";
}

std::string ToTerminal(const std::string& gbkText) {
  return TerminalEncoding() == Encoding::Gbk ? gbkText : gbk::ToUtf8(gbkText);
}

}  // namespace

Encoding EnvironmentEncoding() {
  // The first of these that is set decides, as for the C library.
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string codeset(value);
    const std::size_t dot = codeset.find('.');
    codeset = dot == std::string::npos ? std::string() : codeset.substr(dot + 1);
    codeset = codeset.substr(0, codeset.find('@'));
    std::string key;
    for (char c : codeset)
      if (std::isalnum(static_cast<unsigned char>(c))) key += platform::AsciiLower(c);
    return key == "gbk" || key == "gb2312" || key == "gb18030" || key == "cp936" ? Encoding::Gbk : Encoding::Utf8;
  }
  return Encoding::Utf8;
}

Encoding TerminalEncoding() {
  if (!Chosen()) Chosen() = EnvironmentEncoding();
  return *Chosen();
}

void SetTerminalEncoding(Encoding encoding) { Chosen() = encoding; }

std::string ReadArgument(const std::string& raw, bool controls, const std::string& which) {
  return TerminalEncoding() == Encoding::Gbk ? FromGbkArgument(raw, controls, which)
                                             : FromUtf8Argument(raw, controls, which);
}

std::string Shown(const std::string& gbkValue) { return Printable(gbkValue, false, 60); }

void Out(const std::string& gbkLine) {
  std::string text = ToTerminal(gbkLine);
  text += '\n';
  OutRaw(text);
}

void OutRaw(const std::string& bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::ferror(stdout))
    throw WriteFailed{WriteFailure()};
}

void FlushOut() {
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) throw WriteFailed{WriteFailure()};
}

std::string Quoted(const std::string& gbkValue) { return "“" + Shown(gbkValue) + "”"; }

void Complain(const std::string& gbkMessage) {
  const std::string& name = RunningCommand();
  Err("zorvath-cli" + (name.empty() ? std::string() : " " + name) + ": " + gbkMessage);
}

void Err(const std::string& gbkLine) {
  // Messages may quote what a user typed, or carry a library's text: no
  // control character other than a line break or a TAB reaches the
  // terminal, and no broken character.
  // A carriage return breaks a notice's line, as in the notice box.
  std::string lines;
  for (std::size_t i = 0; i < gbkLine.size(); ++i) {
    if (gbkLine[i] != '\r') {
      lines += gbkLine[i];
    } else if (i + 1 == gbkLine.size() || gbkLine[i + 1] != '\n') {
      lines += '\n';
    }
  }
  std::string text = ToTerminal(Printable(lines, true, std::string::npos));
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace cli

#include "platform/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace gbk {
namespace {

// One converter per direction for the whole program.  iconv descriptors carry
// shift state, so each use resets it.  The program is one thread, so the
// converters need no lock.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("系统不能把") + from + "文字转换为" + to + "文字（iconv）。");
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts input; on an unconvertible or invalid sequence calls `bad` with
  // the remaining input and skips the number of bytes it returns.
  template <class OnBad>
  std::string Run(std::string_view in, OnBad bad, bool* ok = nullptr) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.resize(in.size() * 2 + 8);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    std::size_t used = 0;
    if (ok) *ok = true;
    while (srcLeft > 0) {
      char* dst = out.data() + used;
      std::size_t dstLeft = out.size() - used;
      std::size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      used = out.size() - dstLeft;
      if (r != static_cast<std::size_t>(-1)) break;
      if (errno == E2BIG) {
        out.resize(out.size() * 2 + 8);
        continue;
      }
      // EILSEQ or EINVAL: a character that cannot be converted.
      if (ok) *ok = false;
      std::string repl;
      std::size_t skip = bad(std::string_view(src, srcLeft), repl);
      if (skip == 0 || skip > srcLeft) skip = srcLeft;
      src += skip;
      srcLeft -= skip;
      if (out.size() - used < repl.size()) out.resize(used + repl.size() + in.size() + 8);
      out.replace(used, repl.size(), repl);
      used += repl.size();
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(used);
    return out;
  }

 private:
  iconv_t cd_;
};

Converter& ToGbk() {
  static Converter c("GBK", "UTF-8");
  return c;
}
Converter& FromGbk() {
  static Converter c("UTF-8", "GBK");
  return c;
}

std::size_t Utf8SeqLength(std::string_view s) {
  unsigned char c = static_cast<unsigned char>(s[0]);
  if (c < 0xC0 || c >= 0xF8) return 1;  // ASCII, a stray continuation or a bad byte
  std::size_t n = c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  for (std::size_t i = 1; i < n; ++i) {
    if (i >= s.size()) return i;
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return i;
  }
  return n;
}

}  // namespace

std::size_t CharLength(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  if (IsLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size()) return 2;
  return 1;
}

std::string FromUtf8(std::string_view utf8) {
  return ToGbk().Run(utf8, [](std::string_view rest, std::string& repl) {
    repl = "?";
    return Utf8SeqLength(rest);
  });
}

bool Representable(std::string_view utf8) {
  bool ok = true;
  ToGbk().Run(utf8, [](std::string_view rest, std::string& repl) {
    repl.clear();
    return Utf8SeqLength(rest);
  }, &ok);
  return ok;
}

std::string ToUtf8(std::string_view text) {
  return FromGbk().Run(text, [](std::string_view rest, std::string& repl) {
    repl = "\xEF\xBF\xBD";
    // A lead byte stands for a whole character only when a trail byte
    // follows; a stray lead byte must not swallow the next byte (a quote that
    // closes a literal, a separator, a line break).
    const bool trail = rest.size() > 1 && IsLeadByte(static_cast<unsigned char>(rest[0])) &&
                       static_cast<unsigned char>(rest[1]) >= 0x40 && static_cast<unsigned char>(rest[1]) != 0x7F &&
                       static_cast<unsigned char>(rest[1]) != 0xFF;
    return std::size_t{trail ? 2u : 1u};
  });
}

std::string_view TrimmedLeftView(std::string_view text) {
  std::size_t b = 0;
  while (b < text.size() && static_cast<unsigned char>(text[b]) <= 0x20) ++b;
  return text.substr(b);
}

std::string_view TrimmedRightView(std::string_view text) {
  std::size_t e = text.size();
  while (e > 0 && static_cast<unsigned char>(text[e - 1]) <= 0x20) --e;
  return text.substr(0, e);
}

std::string_view TrimmedView(std::string_view text) { return TrimmedLeftView(TrimmedRightView(text)); }

std::string TrimLeft(std::string_view text) { return std::string(TrimmedLeftView(text)); }
std::string TrimRight(std::string_view text) { return std::string(TrimmedRightView(text)); }
std::string Trim(std::string_view text) { return std::string(TrimmedView(text)); }

std::size_t Find(std::string_view text, std::string_view needle, std::size_t from) {
  if (needle.empty()) return from <= text.size() ? from : std::string_view::npos;
  std::size_t pos = 0;
  while (pos < from && pos < text.size()) pos += CharLength(text, pos);
  for (; pos + needle.size() <= text.size(); pos += CharLength(text, pos)) {
    if (text.compare(pos, needle.size(), needle) == 0) return pos;
  }
  return std::string_view::npos;
}

std::size_t CharCount(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos)) ++n;
  return n;
}

std::string Truncate(std::string_view text, std::size_t maxBytes) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t len = CharLength(text, pos);
    if (pos + len > maxBytes) break;
    pos += len;
  }
  return std::string(text.substr(0, pos));
}

}  // namespace gbk

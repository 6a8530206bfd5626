/*
 * Loads and saves the report pane as a text file. Loading reads the whole file under a size cap,
 * decides between UTF-8 and GBK from the bytes, converts to GBK, and splits it into lines for the
 * pane. Saving joins the pane's lines with CR LF and converts to UTF-8 when asked. Each failed
 * load maps to a GBK notice for the user.
 */
#include "app/core/report_document.h"

#include <sys/stat.h>

#include <cstdio>

#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/utf8.h"

namespace app {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// A byte no text file holds: the zero byte and the control characters other
// than TAB, LF, CR, form feed and the old end-of-file mark (Ctrl-Z).
bool IsBinaryByte(unsigned char c) {
  // DEL (0x7F) is refused as well, though it is not below 0x20.
  return (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != 0x1A) || c == 0x7F;
}

// Whether the bytes are well-formed UTF-8; `multiByte` tells whether a
// sequence longer than one byte occurs.
bool ValidUtf8(std::string_view s, bool& multiByte) {
  multiByte = false;
  for (std::size_t i = 0; i < s.size();) {
    // ch->first is the length of one sequence in bytes; an empty result means malformed bytes and
    // ends the check.
    const auto ch = platform::Utf8Char(s.substr(i));
    if (!ch) return false;
    if (ch->first > 1) multiByte = true;
    i += ch->first;
  }
  return true;
}

bool ValidGbk(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) continue;
    // A byte of 0x80 or above must be a lead byte with a trail byte after it, so a lead byte at
    // the very end fails.
    if (!gbk::IsLeadByte(c) || i + 1 >= s.size()) return false;
    const auto t = static_cast<unsigned char>(s[++i]);
    // Trail bytes run from 0x40 to 0xFE, leaving out 0x7F. For example, lead 0xB0 followed by 0x3F
    // fails.
    if (t < 0x40 || t == 0x7F || t == 0xFF) return false;
  }
  return true;
}

// The whole file, or nothing when it cannot be read; `tooLarge` when it is
// no regular file of a report's size.
std::optional<std::string> ReadWhole(const std::string& path, bool& tooLarge) {
  tooLarge = false;
  struct stat st {};
  // A missing file, a folder or a device gives Unreadable, not TooLarge.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  if (static_cast<std::uint64_t>(st.st_size) > kLargestReportFile) {
    tooLarge = true;
    return std::nullopt;
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::string content;
  char buffer[65536];
  std::size_t n;
  // The loop stops once more than the limit has been gathered. A file that grew after stat is
  // therefore read at most one 64 KiB buffer past the limit, and then refused below.
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0 && content.size() <= kLargestReportFile)
    content.append(buffer, n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  if (!ok) return std::nullopt;
  if (content.size() > kLargestReportFile) {
    tooLarge = true;
    return std::nullopt;
  }
  return content;
}

}  // namespace

std::vector<std::string> TextFileLines(const std::string& content) {
  std::vector<std::string> lines;
  std::string current;
  // TextFileLines("a\r\nb\n") gives {"a","b"}, "a\n\nb" gives {"a","","b"}, and an empty content
  // gives no lines.
  bool open = false;  // a line has begun since the last break
  for (std::size_t i = 0; i < content.size(); ++i) {
    const char c = content[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(current));
      current.clear();
      open = false;
      // CR LF is consumed as one break, not two.
      if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
    } else {
      current += c;
      open = true;
    }
  }
  if (open) lines.push_back(std::move(current));
  return lines;
}

std::optional<TextEncoding> DetectTextEncoding(std::string_view bytes) {
  // Only this local view loses the mark, so LoadReportFile strips it again from its own copy.
  const bool marked = bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark;
  if (marked) bytes.remove_prefix(kUtf8Mark.size());
  for (char c : bytes)
    if (IsBinaryByte(static_cast<unsigned char>(c))) return std::nullopt;
  bool multiByte = false;
  const bool utf8 = ValidUtf8(bytes, multiByte);
  // With the mark, only valid UTF-8 is accepted. Marked plain ASCII counts as UTF-8.
  if (marked) return utf8 ? std::optional(TextEncoding::Utf8) : std::nullopt;
  // Plain ASCII without a mark has no multi-byte sequence, falls through, and ValidGbk accepts it,
  // so it is read as GBK.
  if (utf8 && multiByte) return TextEncoding::Utf8;
  if (ValidGbk(bytes)) return TextEncoding::Gbk;
  return std::nullopt;
}

LoadOutcome LoadReportFile(const std::string& path, birth::ReportPane& pane) {
  bool tooLarge = false;
  const std::optional<std::string> content = ReadWhole(path, tooLarge);
  if (!content) return tooLarge ? LoadOutcome::TooLarge : LoadOutcome::Unreadable;
  const std::optional<TextEncoding> encoding = DetectTextEncoding(*content);
  if (!encoding) return LoadOutcome::NotText;
  std::string_view text = *content;
  if (text.substr(0, kUtf8Mark.size()) == kUtf8Mark) text.remove_prefix(kUtf8Mark.size());
  const std::string gbkText = *encoding == TextEncoding::Utf8 ? gbk::FromUtf8(text) : std::string(text);
  // The pane is cleared only after every check has passed, so each failure leaves its text
  // untouched.
  pane.Clear();
  for (const std::string& line : TextFileLines(gbkText)) pane.Append(line);
  return LoadOutcome::Loaded;
}

std::string LoadFailureNotice(LoadOutcome outcome, const std::string& shownName) {
  const std::string file = "文件“" + shownName + "”";
  switch (outcome) {
    case LoadOutcome::Loaded: return "";
    case LoadOutcome::Unreadable: return "无法读取" + file + "。";
    case LoadOutcome::TooLarge: return file + "太大，不是测算记录。";
    case LoadOutcome::NotText: return file + "不是 UTF-8 或 GBK 编码的文本文件，无法打开。";
  }
  // Reached only for a value outside the enumeration.
  return "";
}

std::string ReportFileBytes(const birth::ReportPane& pane, TextEncoding encoding) {
  std::string text;
  // The last line ends in CR LF too; an empty pane gives no bytes.
  for (int i = 0; i < pane.LineCount(); ++i) text += pane.Line(i) + "\r\n";
  return encoding == TextEncoding::Utf8 ? gbk::ToUtf8(text) : text;
}

bool SaveReportFile(const std::string& path, const birth::ReportPane& pane, TextEncoding encoding, int* error) {
  return platform::WriteFileWhole(path, ReportFileBytes(pane, encoding), error);
}

}  // namespace app

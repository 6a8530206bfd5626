// The report pane as the system's one document: load a text file into it,
// save it as a text file, and the page settings of its print link.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "birth/report_pane.h"
#include "print/print_link.h"

namespace app {

// The lines of a text file's content: split at CR LF, LF or CR; a line
// break at the very end closes the last line and starts no new one.
std::vector<std::string> TextFileLines(const std::string& content);

// The encodings a report file is read and written in.
enum class TextEncoding { Utf8, Gbk };

// The encoding of a text file, decided by its bytes: UTF-8 when it starts
// with the UTF-8 byte-order mark or is valid UTF-8 holding at least one
// multi-byte sequence; GBK when it is GBK text (plain ASCII included).
// Nothing for bytes that are neither, and for any file holding a zero byte
// or a control character other than TAB, line breaks and form feed: a
// picture, a program, a UTF-16 file.
std::optional<TextEncoding> DetectTextEncoding(std::string_view bytes);

// How loading a file into the pane ended.
enum class LoadOutcome { Loaded, Unreadable, TooLarge, NotText };

// The largest file that is taken for a report (a report is a few hundred
// lines; a file far larger is no report).
inline constexpr std::size_t kLargestReportFile = 32u << 20;

// Replaces the pane's text with the lines of the text file at `path` (a
// file name in the system's own encoding), read as UTF-8 or GBK by
// DetectTextEncoding.  Any failure leaves the pane as it was.  The pane's
// visibility is left as it is.
LoadOutcome LoadReportFile(const std::string& path, birth::ReportPane& pane);

// The notice for a load that failed (GBK); `shownName` is the file's name
// as the user chose it (GBK).
std::string LoadFailureNotice(LoadOutcome outcome, const std::string& shownName);

// The bytes a report is saved as: every line of the pane ending in CR LF,
// in UTF-8 (without a byte-order mark, as any editor reads it) or GBK.
std::string ReportFileBytes(const birth::ReportPane& pane, TextEncoding encoding);

// Writes the pane to the file at `path` (system encoding), whole or not at
// all (platform/files.h).  False on failure, with the system's error number
// in `error`.
bool SaveReportFile(const std::string& path, const birth::ReportPane& pane, TextEncoding encoding, int* error);

// The print link of the report pane (print/print_link.h).
using PrintLink = print::PrintLink;

}  // namespace app

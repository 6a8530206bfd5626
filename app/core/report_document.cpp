#include "app/core/report_document.h"

#include <cstdio>

namespace app {

std::vector<std::string> TextFileLines(const std::string& content) {
  std::vector<std::string> lines;
  std::string current;
  bool open = false;  // a line has begun since the last break
  for (std::size_t i = 0; i < content.size(); ++i) {
    const char c = content[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(current));
      current.clear();
      open = false;
      if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
    } else {
      current += c;
      open = true;
    }
  }
  if (open) lines.push_back(std::move(current));
  return lines;
}

bool LoadReportFile(const std::string& path, birth::ReportPane& pane) {
  std::string content;
  bool ok = false;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) content.append(buffer, n);
    ok = !std::ferror(f);
    std::fclose(f);
  }
  pane.Clear();
  if (!ok) return false;
  for (const std::string& line : TextFileLines(content)) pane.Append(line);
  return true;
}

}  // namespace app

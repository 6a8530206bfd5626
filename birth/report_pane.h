// The report pane as the readings see it: lines of GBK text.  The window's
// pane, the command-line tool and the tests each supply one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace birth {

class ReportPane {
 public:
  virtual ~ReportPane() = default;
  virtual void Clear() = 0;
  // Appends one line; an empty string appends an empty line.
  virtual void Append(std::string_view line) = 0;
  virtual int LineCount() const = 0;
  virtual std::string Line(int index) const = 0;
  virtual void Delete(int index) = 0;
  virtual void Insert(int index, std::string_view line) = 0;
  // Makes the pane visible (the first report command does this).
  virtual void ShowPane() = 0;
  virtual bool IsShown() const = 0;
  // Moves the caret and the view to the first line.
  virtual void ScrollToTop() = 0;
  // Told by a report that catches its own errors when it ends before its
  // last line, with the error's text (GBK, may be empty).  The window's pane
  // shows nothing for it; the command-line tool says that the report is
  // incomplete.
  virtual void ReportStopped(std::string_view /*reason*/) {}
};

// A pane held in memory: the command-line tool prints it, tests read it.
class MemoryPane : public ReportPane {
 public:
  void Clear() override { lines.clear(); }
  void Append(std::string_view line) override { lines.emplace_back(line); }
  int LineCount() const override { return static_cast<int>(lines.size()); }
  std::string Line(int index) const override {
    return index >= 0 && index < LineCount() ? lines[static_cast<std::size_t>(index)] : std::string();
  }
  void Delete(int index) override {
    if (index >= 0 && index < LineCount()) lines.erase(lines.begin() + index);
  }
  void Insert(int index, std::string_view line) override {
    if (index < 0) index = 0;
    if (index > LineCount()) index = LineCount();
    lines.emplace(lines.begin() + index, line);
  }
  void ShowPane() override { shown = true; }
  bool IsShown() const override { return shown; }
  void ScrollToTop() override { ++rewinds; }
  void ReportStopped(std::string_view reason) override { stoppedBy = std::string(reason); }

  std::vector<std::string> lines;
  bool shown = false;
  int rewinds = 0;
  std::optional<std::string> stoppedBy;  // set when a report stopped early
};

}  // namespace birth

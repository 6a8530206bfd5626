// The report pane RzMemo1: a read-only multi-line pane of GBK lines that the
// readings write into.  It keeps the exact GBK bytes of every line beside
// the shown text, so what a reading reads back is what it wrote.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

#include "birth/report_pane.h"

namespace ui {

class ReportMemo : public QPlainTextEdit, public birth::ReportPane {
 public:
  explicit ReportMemo(QWidget* parent = nullptr);

  // birth::ReportPane.  A line holding line breaks becomes several lines.
  // Appended lines reach the shown text in one batch: when the report
  // rewinds the pane or changes a line, when the window next gets to its
  // events, or on Flush().  Line() and LineCount() know them at once.
  void Clear() override;
  void Append(std::string_view line) override;
  int LineCount() const override;
  std::string Line(int index) const override;
  void Delete(int index) override;
  void Insert(int index, std::string_view line) override;
  void ShowPane() override;
  bool IsShown() const override;
  void ScrollToTop() override;

  // Puts the lines appended since the last batch into the shown text.
  void Flush();

  // How often the pane was cleared: each report clears it first, so the
  // count names the report the pane holds.
  long Clearings() const { return clearings_; }

  // The pane's font size in points (the font-size list sets it).
  void SetFontPoints(int points);
  int FontPoints() const { return points_; }

  // Colours the pane as the main window's report pane (pale green) or
  // leaves the palette's own; used by the hidden work panes too.
  static void UseReportColours(QPlainTextEdit* edit);

 private:
  std::vector<std::string> lines_;
  QStringList pending_;  // appended, not yet in the shown text
  bool flushQueued_ = false;
  int points_ = 9;
  long clearings_ = 0;
};

// Splits GBK text at CR LF, LF or CR.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace ui

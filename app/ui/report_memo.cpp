/*
 * Keeps the report as a vector of GBK lines beside the QPlainTextEdit document, one text block per
 * line. Appended lines wait as QStrings and go in as one edit in Flush. Flush runs from a
 * zero-delay timer or at the start of each method that edits or moves within the document, so
 * block numbers match the indices in lines_ whenever Delete, Insert or ScrollToTop use them. Clear
 * empties both sides and raises the clearing counter.
 */
#include "app/ui/report_memo.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include "app/ui/fonts.h"
#include "platform/gbk_qt.h"

namespace ui {

// Example: "a\r\nb\n" gives "a", "b" and "". A CR LF pair counts as one break, and empty text
// gives one empty line, so each call returns at least one line.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> out;
  std::string current;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out.push_back(std::move(current));
      current.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      current += c;
    }
  }
  out.push_back(std::move(current));
  return out;
}

ReportMemo::ReportMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName(QStringLiteral("RzMemo1"));
  setReadOnly(true);
  // Read-only for the user, but the caret and keyboard selection stay.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setContextMenuPolicy(Qt::NoContextMenu);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setUndoRedoEnabled(false);
  SpaceLines(this);
  UseReportColours(this);
  setFont(SongFont(points_));
}

// Sets all three colour groups, so an unfocused or disabled pane keeps the green base and black
// text.
void ReportMemo::UseReportColours(QPlainTextEdit* edit) {
  QPalette pal = edit->palette();
  const QColor paleGreen(246, 255, 238);
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(group, QPalette::Base, paleGreen);
    pal.setColor(group, QPalette::Text, Qt::black);
  }
  // The selection stays visible when the pane loses the focus.
  pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
  pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
               pal.color(QPalette::Active, QPalette::HighlightedText));
  edit->setPalette(pal);
}

// pending_ is dropped along with lines_, so lines queued before the clear never reach the new
// report, and a timer already queued finds nothing to flush.
void ReportMemo::Clear() {
  lines_.clear();
  pending_.clear();
  clear();
  ++clearings_;
}

void ReportMemo::Append(std::string_view line) {
  // A report appends a few hundred lines; put into the text one by one,
  // each would have the pane lay itself out again.
  for (std::string& piece : SplitLines(line)) {
    pending_ << gbk::ToQString(piece);
    lines_.push_back(std::move(piece));
  }
  // Only one timer is queued per batch; later appends just join pending_.
  if (!flushQueued_) {
    flushQueued_ = true;
    QTimer::singleShot(0, this, [this] { Flush(); });
  }
}

void ReportMemo::Flush() {
  flushQueued_ = false;
  if (pending_.isEmpty()) return;
  // first means every stored line is still pending, so the document is empty and no break goes
  // before the batch. Example: after Clear, three appends give 3 and 3, so there is no break; a
  // later fourth append gives 4 and 1, so a break goes in first.
  const bool first = static_cast<int>(lines_.size()) == pending_.size();
  QTextCursor c(document());
  c.beginEditBlock();
  c.movePosition(QTextCursor::End);
  if (!first) c.insertBlock();
  // Joining with LF inside one insertText makes one block per line in a single layout pass.
  c.insertText(pending_.join(QLatin1Char('\n')));
  c.endEditBlock();
  pending_.clear();
}

int ReportMemo::LineCount() const { return static_cast<int>(lines_.size()); }

std::string ReportMemo::Line(int index) const {
  // An index out of range gives an empty line instead of failing.
  if (index < 0 || index >= LineCount()) return {};
  return lines_[static_cast<std::size_t>(index)];
}

void ReportMemo::Delete(int index) {
  if (index < 0 || index >= LineCount()) return;
  // Queued lines must be in the document before block numbers are looked up.
  Flush();
  // Deleting the only line goes through Clear, so it also raises the clearing count.
  if (lines_.size() == 1) {
    Clear();
    return;
  }
  QTextCursor c(document());
  const QTextBlock block = document()->findBlockByNumber(index);
  // A line other than the last is removed together with its own trailing break, from its block's
  // start to the next block's start.
  if (index + 1 < LineCount()) {
    c.setPosition(block.position());
    c.setPosition(block.next().position(), QTextCursor::KeepAnchor);
  } else {
    // The last line goes with the break before it.
    c.setPosition(block.position() - 1);
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  }
  c.removeSelectedText();
  lines_.erase(lines_.begin() + index);
}

void ReportMemo::Insert(int index, std::string_view line) {
  // A negative index inserts at the top, and an index at or past the end becomes a queued Append.
  if (index < 0) index = 0;
  if (index >= LineCount()) {
    Append(line);
    return;
  }
  Flush();
  QTextCursor c(document());
  c.beginEditBlock();
  c.setPosition(document()->findBlockByNumber(index).position());
  std::vector<std::string> pieces = SplitLines(line);
  for (std::string& piece : pieces) {
    c.insertText(gbk::ToQString(piece));
    // Each piece is followed by a break, so the old line at index moves down and block numbers
    // stay in step with lines_.
    c.insertBlock();
  }
  c.endEditBlock();
  lines_.insert(lines_.begin() + index, std::make_move_iterator(pieces.begin()),
                std::make_move_iterator(pieces.end()));
}

void ReportMemo::ShowPane() {
  Flush();
  show();
}

bool ReportMemo::IsShown() const { return !isHidden(); }

void ReportMemo::ScrollToTop() {
  Flush();
  QTextCursor c(document());
  c.movePosition(QTextCursor::Start);
  // The caret goes to the second line when there is one, while the view scrolls to the very top.
  if (LineCount() > 1) c.movePosition(QTextCursor::NextBlock);
  setTextCursor(c);
  verticalScrollBar()->setValue(0);
}

void ReportMemo::SetFontPoints(int points) {
  // The size is kept so FontPoints() reports what was set.
  points_ = points;
  setFont(SongFont(points));
}

}  // namespace ui

// A label of several lines (an introduction, a reading) with the line
// spacing of the report pane (TextRowHeight, app/ui/fonts.h): the toolkit's
// label sets the lines of the Song face solid, so that one touches the
// next.  The text stays plain text; it wraps at the label's width and the
// label asks its layout for the height its lines need.
#pragma once

#include <QLabel>

#include <memory>
#include <vector>

class QTextLayout;

namespace ui {

class SpacedLabel : public QLabel {
 public:
  explicit SpacedLabel(const QString& text = QString(), QWidget* parent = nullptr);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // What surrounds the text: frame, contents margins and the label's margin.
  QMargins Around() const;
  // Lays the text out at `width`, each line at its place in its row; the
  // height of all rows.
  int Layout(int width, std::vector<std::unique_ptr<QTextLayout>>* layouts) const;
};

}  // namespace ui

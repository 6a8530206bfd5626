/*
 * Draws a plain-text, word-wrapped label whose lines sit in rows of TextRowHeight rather than at
 * the font's own spacing. Layout splits the text at newlines, wraps each paragraph with
 * QTextLayout at a given width and centres every line in its row. heightForWidth and sizeHint call
 * it only to measure. paintEvent calls it again, keeping the layouts, and draws them inside the
 * frame and margins. Around supplies the inset that both measuring and painting subtract, so the
 * two agree on the text width.
 */
#include "app/ui/spaced_label.h"

#include <QPainter>
#include <QTextLayout>

#include <memory>
#include <vector>

#include "app/ui/fonts.h"

namespace ui {

SpacedLabel::SpacedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QMargins SpacedLabel::Around() const {
  const int m = frameWidth() + margin();
  return contentsMargins() + QMargins(m, m, m, m);
}

int SpacedLabel::Layout(int width, std::vector<std::unique_ptr<QTextLayout>>* layouts) const {
  const QFontMetrics metrics(font());
  const int row = TextRowHeight(metrics);
  QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  int y = 0;
  for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
    auto layout = std::make_unique<QTextLayout>(paragraph, font());
    layout->setTextOption(option);
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
      // Keeps the line width at 1 pixel or more when the margins take up the whole label.
      line.setLineWidth(qMax(1, width));
      line.setPosition(QPointF(0, y + (row - line.height()) / 2));
      y += row;
    }
    layout->endLayout();
    if (layouts) layouts->push_back(std::move(layout));
  }
  return y;
}

int SpacedLabel::heightForWidth(int width) const {
  const QMargins m = Around();
  // The text gets the width left after the horizontal insets; the vertical insets are added back
  // to the height of the rows.
  return Layout(width - m.left() - m.right(), nullptr) + m.top() + m.bottom();
}

QSize SpacedLabel::sizeHint() const {
  const int width = QLabel::sizeHint().width();
  return QSize(width, heightForWidth(width));
}

QSize SpacedLabel::minimumSizeHint() const {
  // At least one row; the layout asks heightForWidth for the rows the
  // width it gives needs.
  const QMargins m = Around();
  return QSize(QLabel::minimumSizeHint().width(), TextRowHeight(QFontMetrics(font())) + m.top() + m.bottom());
}

void SpacedLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  drawFrame(&p);
  const QMargins m = Around();
  const QRect area = rect().marginsRemoved(m);
  std::vector<std::unique_ptr<QTextLayout>> layouts;
  Layout(area.width(), &layouts);
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  // When the label is shorter than heightForWidth asked for, the clip keeps the extra rows off the
  // frame.
  p.setClipRect(area);
  for (const auto& layout : layouts) layout->draw(&p, area.topLeft());
}

}  // namespace ui

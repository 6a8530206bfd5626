#include "print/print_text.h"

#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <QTextLayout>

#include "platform/gbk_qt.h"
#include "print/typeface.h"

namespace print {

const QStringList& SongFamilies() {
  static const QStringList families = {
      gbk::ToQString("宋体"),   QStringLiteral("SimSun"),         QStringLiteral("NSimSun"),
      QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"), QStringLiteral("AR PL UMing HK"),
      QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Source Han Serif SC"),
  };
  return families;
}

QPageLayout PrintLinkPage(const PrintLink& link) {
  return QPageLayout(QPageSize(QSizeF(link.paperWidthMm, link.paperHeightMm), QPageSize::Millimeter),
                     link.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(link.marginLeftMm, link.marginTopMm, link.marginRightMm, link.marginBottomMm),
                     QPageLayout::Millimeter);
}

QFont PrintFont(int points) {
  QFont font;
  font.setFamilies(SongFamilies());
  font.setStyleHint(QFont::Serif, QFont::PreferDefault);
  font.setPointSize(points);
  return font;
}

bool PrintText(QPrinter& printer, const QString& text, const QFont& font, const QPageLayout& page) {
  printer.setPageLayout(page);
  QPainter p;
  if (!p.begin(&printer)) return false;
  const QFont f(font, &printer);
  p.setFont(f);
  // The painter's origin is the corner of the area inside the margins.
  const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
  const qreal width = area.width(), height = area.height();
  qreal y = 0;
  const QStringList paragraphs = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
  for (const QString& paragraph : paragraphs) {
    QTextLayout layout(paragraph, f, &printer);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(width);
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
      const QTextLine line = layout.lineAt(i);
      if (y > 0 && y + line.height() > height) {
        if (!printer.newPage()) return false;
        y = 0;
      }
      line.draw(&p, QPointF(0, y - line.y()));
      y += line.height();
    }
  }
  p.end();
  return printer.printerState() != QPrinter::Error;
}

}  // namespace print

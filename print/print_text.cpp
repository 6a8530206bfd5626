/*
 * Lays plain text out on a paged paint device and gives the Song face and the page a print link
 * describes. Paint wraps each paragraph at the width inside the margins and starts a new page when
 * the next line would not fit. PrintText runs Paint on a printer, and TextPdf runs it on a PDF
 * writer into a memory buffer.
 */
#include "print/print_text.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QStringList>
#include <QTextLayout>

#include "platform/gbk_qt.h"
#include "print/typeface.h"

namespace print {

const QStringList& SongFamilies() {
  // Built once on the first call, so every caller gets the same list.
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

namespace {

// Lays the text out on the device's pages: the lines wrapped at the margin
// and broken over pages.  `dpi` is the device's resolution.
bool Paint(QPagedPaintDevice& device, int dpi, const QString& text, const QFont& font) {
  QPainter p;
  if (!p.begin(&device)) return false;
  // Makes the font for the device's resolution, so its point size measures true on paper.
  const QFont f(font, &device);
  p.setFont(f);
  // The painter's origin is the corner of the area inside the margins.
  const QRect area = device.pageLayout().paintRectPixels(dpi);
  const qreal width = area.width(), height = area.height();
  qreal y = 0;
  // Turning CRLF into LF first keeps a '\r' from ending up at the end of a paragraph.
  const QStringList paragraphs = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
  for (const QString& paragraph : paragraphs) {
    QTextLayout layout(paragraph, f, &device);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(width);
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
      const QTextLine line = layout.lineAt(i);
      // The y > 0 test keeps a line taller than the page from calling newPage again and again. For
      // example, with height 1000 and y 980, a line of 30 goes to the next page.
      if (y > 0 && y + line.height() > height) {
        if (!device.newPage()) return false;
        y = 0;
      }
      // Subtracting line.y() drops the line's place within its own layout, so it lands at the
      // running y.
      line.draw(&p, QPointF(0, y - line.y()));
      y += line.height();
    }
  }
  return p.end();
}

}  // namespace

bool PrintText(QPrinter& printer, const QString& text, const QFont& font, const QPageLayout& page) {
  printer.setPageLayout(page);
  if (!Paint(printer, printer.resolution(), text, font)) return false;
  return printer.printerState() != QPrinter::Error;
}

QByteArray TextPdf(const QString& text, const QFont& font, const QPageLayout& page) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    writer.setCreator(QStringLiteral("zorvath"));
    // The writer's scope must end before buffer.data() is read, so the PDF is complete.
    if (!writer.setPageLayout(page) || !Paint(writer, writer.resolution(), text, font)) return {};
  }
  return buffer.data();
}

}  // namespace print

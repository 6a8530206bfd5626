#include "app/ui/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include "platform/gbk_qt.h"
#include "print/typeface.h"

namespace ui {

using print::SongFamilies;

void InstallSongFont() {
  static bool done = false;
  if (done) return;
  done = true;
  const QStringList& all = SongFamilies();
  const QStringList substitutes = all.mid(1);
  QFont::insertSubstitutions(all.front(), substitutes);
  QFont::insertSubstitutions(QStringLiteral("SimSun"), all.mid(2));
  QFont::insertSubstitutions(QString::fromLatin1(kPictureFontFamily), substitutes);
}

int PointsToPixels(int points) {
  // The nearest even size: a double-byte character is then exactly as wide
  // as two ASCII characters, so columns padded with blanks stay aligned.
  const int pixels = (points * 96 + 36) / 72;
  return pixels % 2 == 0 ? pixels : (points * 96 * 2 > pixels * 144 ? pixels + 1 : pixels - 1);
}

QFont SongFont(int points) {
  QFont f;
  f.setFamilies(SongFamilies());
  f.setStyleHint(QFont::Serif, QFont::PreferDefault);
  f.setPixelSize(PointsToPixels(points));
  return f;
}

namespace {

// The row for characters `height` pixels high: an even gap of about a
// third of the height, at least four pixels.
int RowFor(qreal height) {
  const int h = qCeil(height);
  return h + 2 * qMax(2, qRound(h / 6.0));
}

// The plain-text layout with its lines set apart.  The toolkit's layout
// stacks the lines of a block solid; every query of a block's height comes
// through blockBoundingRect, so the lines are moved apart there, each
// centred in its row, before anyone reads or paints them.
class SpacedLayout : public QPlainTextDocumentLayout {
 public:
  using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

  QRectF blockBoundingRect(const QTextBlock& block) const override {
    QRectF r = QPlainTextDocumentLayout::blockBoundingRect(block);  // lays the block out if needed
    QTextLayout* layout = block.layout();
    if (!block.isVisible() || !layout || layout->lineCount() == 0) return r;
    // A block fresh from the toolkit's layout has its first line at the top.
    if (layout->lineAt(0).y() == 0) {
      qreal y = 0;
      for (int i = 0; i < layout->lineCount(); ++i) {
        QTextLine line = layout->lineAt(i);
        const int row = RowFor(line.height());
        line.setPosition(QPointF(line.x(), y + (row - line.height()) / 2));
        y += row;
      }
      r = QPlainTextDocumentLayout::blockBoundingRect(block);
    }
    // The gap under the last line belongs to the block too.
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    r.setHeight(r.height() + (RowFor(last.height()) - last.height()) / 2);
    return r;
  }
};

}  // namespace

int TextRowHeight(const QFontMetrics& metrics) { return RowFor(metrics.height()); }

int ListRowHeight(const QFontMetrics& metrics) { return TextRowHeight(metrics) + 2; }

void SpaceLines(QPlainTextEdit* pane) {
  auto* document = new QTextDocument(pane);
  document->setDocumentLayout(new SpacedLayout(document));
  pane->setDocument(document);
}

int TitleWidth(const QWidget* window) {
  // The window system sets the title in a font of its own, often half as
  // large again as the program's; the title bar's icon, its three buttons
  // and its margins take about ten characters' width.
  const QFontMetrics metrics(window->font());
  const int character = metrics.horizontalAdvance(QChar(0x5B57));  // 字
  return metrics.horizontalAdvance(window->windowTitle()) * 3 / 2 + character * 10;
}

}  // namespace ui

#include "app/ui/artwork.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

#include "app/core/main_form.h"
#include "app/ui/fonts.h"
#include "platform/gbk_qt.h"

namespace ui {
namespace {

const QColor kCinnabar(168, 32, 26);
const QColor kGold(214, 170, 84);
const QColor kInk(60, 40, 28);
const QColor kPaper(251, 247, 236);

// The taiji: a circle of two interlocking halves with their eyes.
void DrawTaiji(QPainter& p, QPointF c, qreal r, const QColor& dark, const QColor& light) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(light);
  p.drawEllipse(c, r, r);
  QPainterPath darkHalf;
  darkHalf.moveTo(c.x(), c.y() - r);
  darkHalf.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90, 180);
  darkHalf.arcTo(QRectF(c.x() - r / 2, c.y(), r, r), 270, -180);
  darkHalf.arcTo(QRectF(c.x() - r / 2, c.y() - r, r, r), 270, 180);
  darkHalf.closeSubpath();
  p.setBrush(dark);
  p.drawPath(darkHalf);
  p.setBrush(light);
  p.drawEllipse(QPointF(c.x(), c.y() + r / 2), r / 7, r / 7);
  p.setBrush(dark);
  p.drawEllipse(QPointF(c.x(), c.y() - r / 2), r / 7, r / 7);
  p.setPen(QPen(dark, qMax<qreal>(1.0, r / 30)));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r, r);
  p.restore();
}

// Trigram codes, bit k set when line k (counted from the inside) is whole.
// Clockwise from the top: the earlier-heaven order with 乾 above, and the
// later-heaven order with 离 (the south) above.
const int kEarlierHeaven[8] = {0b111, 0b110, 0b010, 0b100, 0b000, 0b001, 0b101, 0b011};
const int kLaterHeaven[8] = {0b101, 0b000, 0b011, 0b111, 0b010, 0b100, 0b001, 0b110};

// Eight trigrams round a centre, each drawn as three lines, broken (yin) or
// whole (yang), the innermost line first.
void DrawTrigramRing(QPainter& p, QPointF c, qreal radius, qreal lineLength, qreal lineWidth,
                     const QColor& colour, const int (&order)[8] = kEarlierHeaven) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  for (int i = 0; i < 8; ++i) {
    p.save();
    p.translate(c);
    p.rotate(180.0 + i * 45.0);
    for (int line = 0; line < 3; ++line) {
      const qreal y = radius + line * lineWidth * 1.9;
      const bool whole = (order[i] >> line) & 1;
      if (whole) {
        p.drawRect(QRectF(-lineLength / 2, y, lineLength, lineWidth));
      } else {
        const qreal gap = lineLength * 0.18;
        const qreal half = (lineLength - gap) / 2;
        p.drawRect(QRectF(-lineLength / 2, y, half, lineWidth));
        p.drawRect(QRectF(gap / 2, y, half, lineWidth));
      }
    }
    p.restore();
  }
  p.restore();
}

// An empty picture of `size` logical pixels at `ratio` device pixels each;
// a painter on it draws in logical pixels.
QPixmap Canvas(QSize size, qreal ratio) {
  if (!(ratio > 0)) ratio = 1;
  QPixmap pix(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
  pix.setDevicePixelRatio(ratio);
  return pix;
}

QFont TitleFont(int pixels, bool bold) {
  QFont f = SongFont(9);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// The seal icon: each size and ratio asked for is drawn, none scaled.
class ButtonIconEngine : public QIconEngine {
 public:
  ButtonIconEngine(const QString& character, int page) : character_(character), page_(page) {}

  QIconEngine* clone() const override { return new ButtonIconEngine(character_, page_); }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
  }
  // `size` is in device pixels here and in scaledPixmap.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
    const int side = qMin(size.width(), size.height());
    return ButtonPicture(character_, page_, qMax(1, qRound(side / scale)), scale);
  }

 private:
  QString character_;
  int page_;
};

}  // namespace

qreal ScreenPixelRatio() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? qApp->devicePixelRatio() : 1.0;
}

QPixmap BannerPicture(QSize size, qreal ratio) {
  QPixmap pix = Canvas(size, ratio);
  const qreal w = size.width(), h = size.height();
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);

  // Paper ground; the left part carries a cinnabar band that fades out well
  // before the controls of the right half.
  p.fillRect(pix.rect(), kPaper);
  QLinearGradient band(0, 0, w * 0.48, 0);
  band.setColorAt(0.0, QColor(128, 20, 18));
  band.setColorAt(0.55, QColor(176, 44, 32));
  band.setColorAt(1.0, QColor(251, 247, 236, 0));
  p.fillRect(QRectF(0, 0, w * 0.48, h), band);

  // Thin gold rules along the top and the bottom.
  p.setPen(QPen(kGold, 2));
  p.drawLine(QPointF(0, 2), QPointF(w, 2));
  p.drawLine(QPointF(0, h - 2), QPointF(w, h - 2));

  // Faint cloud scrolls on the paper behind the controls.
  p.setPen(QPen(QColor(226, 210, 178), 1.2));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 6; ++i) {
    const qreal x = w * 0.52 + i * w * 0.085, y = (i % 2) ? h * 0.72 : h * 0.3;
    QPainterPath cloud;
    cloud.moveTo(x, y);
    cloud.cubicTo(x + 10, y - 12, x + 26, y - 12, x + 30, y);
    cloud.cubicTo(x + 34, y + 9, x + 20, y + 12, x + 16, y + 3);
    cloud.cubicTo(x + 13, y - 3, x + 22, y - 5, x + 24, y + 1);
    p.drawPath(cloud);
  }

  // The taiji in a ring of trigrams, then the title.
  const QPointF centre(h * 0.56, h / 2);
  DrawTrigramRing(p, centre, h * 0.27, h * 0.14, h * 0.028, kGold);
  DrawTaiji(p, centre, h * 0.22, QColor(40, 20, 14), kPaper);

  p.setPen(kGold.lighter(115));
  p.setFont(TitleFont(qRound(h * 0.36), true));
  const qreal textX = h * 1.15;
  p.drawText(QRectF(textX, h * 0.08, w * 0.4, h * 0.52), Qt::AlignLeft | Qt::AlignVCenter,
             gbk::ToQString("周易算命"));
  p.setPen(QColor(250, 236, 206));
  p.setFont(TitleFont(qRound(h * 0.15), false));
  p.drawText(QRectF(textX + 2, h * 0.6, w * 0.4, h * 0.3), Qt::AlignLeft | Qt::AlignVCenter,
             gbk::ToQString("八字 · 姓名 · 星座 · 周易 · 吉日"));
  return pix;
}

QPixmap ReportBackground(QSize size, qreal ratio) {
  QPixmap pix = Canvas(size, ratio);
  const qreal w = size.width(), h = size.height();
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);

  QRadialGradient ground(QPointF(w / 2, h / 2), qMax(w, h) * 0.75);
  ground.setColorAt(0.0, QColor(253, 250, 241));
  ground.setColorAt(1.0, QColor(236, 224, 196));
  p.fillRect(pix.rect(), ground);

  // A double frame in faded cinnabar.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(176, 92, 70, 150), 2));
  p.drawRect(QRectF(8, 8, w - 16, h - 16));
  p.setPen(QPen(QColor(176, 92, 70, 110), 1));
  p.drawRect(QRectF(13, 13, w - 26, h - 26));

  // The great bagua, faint, in the middle.
  const qreal r = qMin(w, h) * 0.22;
  const QPointF c(w / 2, h * 0.42);
  p.setPen(QPen(QColor(196, 170, 128, 120), 1.5));
  p.drawEllipse(c, r * 1.62, r * 1.62);
  p.drawEllipse(c, r * 1.02, r * 1.02);
  DrawTrigramRing(p, c, r * 1.1, r * 0.5, r * 0.075, QColor(190, 156, 104, 130));
  p.setOpacity(0.22);
  DrawTaiji(p, c, r * 0.85, QColor(90, 50, 30), QColor(253, 250, 241));
  p.setOpacity(1.0);

  p.setPen(QColor(150, 60, 44, 170));
  p.setFont(TitleFont(qRound(qMax<qreal>(14, h * 0.055)), true));
  const qreal textTop = c.y() + r * 1.72;
  p.drawText(QRectF(0, textTop, w, h * 0.1), Qt::AlignHCenter | Qt::AlignTop,
             gbk::ToQString(app::kApplicationTitle));
  p.setPen(QColor(120, 96, 70, 170));
  p.setFont(TitleFont(qRound(qMax<qreal>(12, h * 0.032)), false));
  p.drawText(QRectF(0, textTop + qMax<qreal>(20, h * 0.07), w, h * 0.08), Qt::AlignHCenter | Qt::AlignTop,
             gbk::ToQString("填写姓名与出生时间，选择左侧或上方的测算项目"));
  return pix;
}

QPixmap MenuBarBackground(QSize size, qreal ratio) {
  QPixmap pix = Canvas(size, ratio);
  const qreal w = size.width(), h = size.height();
  QPainter p(&pix);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0.0, QColor(255, 252, 244));
  g.setColorAt(0.45, QColor(246, 236, 214));
  g.setColorAt(1.0, QColor(226, 208, 172));
  p.fillRect(pix.rect(), g);
  // A faint fret pattern along the bottom edge.
  p.setPen(QPen(QColor(196, 160, 110), 1));
  for (qreal x = 2; x < w; x += 12) {
    p.drawLine(QPointF(x, h - 6), QPointF(x, h - 3));
    p.drawLine(QPointF(x, h - 3), QPointF(x + 8, h - 3));
    p.drawLine(QPointF(x + 8, h - 3), QPointF(x + 8, h - 6));
    p.drawLine(QPointF(x + 8, h - 6), QPointF(x + 4, h - 6));
  }
  p.setPen(QPen(QColor(170, 128, 80), 1));
  p.drawLine(QPointF(0, h - 1), QPointF(w, h - 1));
  return pix;
}

QPixmap ButtonPicture(const QString& character, int page, int size, qreal ratio) {
  static const QColor kPageColours[4][2] = {
      {QColor(196, 52, 38), QColor(120, 20, 16)},   // 算命: cinnabar
      {QColor(70, 92, 60), QColor(36, 54, 30)},     // 周易: pine green
      {QColor(58, 86, 150), QColor(28, 44, 96)},    // 星座: night blue
      {QColor(196, 132, 40), QColor(132, 76, 16)},  // 吉日: amber
  };
  const int k = page >= 0 && page < 4 ? page : 0;
  QPixmap pix = Canvas(QSize(size, size), ratio);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRectF r(1.5, 1.5, size - 3.0, size - 3.0);
  QRadialGradient fill(r.center() - QPointF(size * 0.15, size * 0.15), size * 0.7);
  fill.setColorAt(0.0, kPageColours[k][0].lighter(118));
  fill.setColorAt(1.0, kPageColours[k][1]);
  p.setBrush(fill);
  p.setPen(QPen(kGold, 1.5));
  p.drawEllipse(r);
  p.setPen(QPen(QColor(255, 240, 210, 160), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(r.adjusted(3, 3, -3, -3));
  p.setPen(QColor(255, 246, 226));
  p.setFont(TitleFont(qRound(size * 0.5), true));
  p.drawText(r, Qt::AlignCenter, character);
  return pix;
}

QIcon ButtonIcon(const QString& character, int page) { return QIcon(new ButtonIconEngine(character, page)); }

QPixmap CoinPicture(bool front, int size, qreal ratio) {
  QPixmap pix = Canvas(QSize(size, size), ratio);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const qreal s = size;
  const QPointF c(s / 2, s / 2);
  const qreal r = s / 2 - 1.5;      // the disc
  const qreal rim = s * 0.075;      // width of the raised outer rim
  const qreal hole = s * 0.115;     // half the side of the square hole
  const qreal lip = s * 0.035;      // the raised frame round the hole

  // The disc without its hole, so that the background shows through.
  QPainterPath body;
  body.setFillRule(Qt::OddEvenFill);
  body.addEllipse(c, r, r);
  body.addRect(QRectF(c.x() - hole, c.y() - hole, 2 * hole, 2 * hole));
  QRadialGradient bronze(c - QPointF(s * 0.18, s * 0.2), s * 0.75);
  bronze.setColorAt(0.0, QColor(236, 198, 112));
  bronze.setColorAt(0.55, QColor(196, 148, 62));
  bronze.setColorAt(1.0, QColor(132, 92, 34));
  p.setPen(QPen(QColor(96, 64, 22), 1.2));
  p.setBrush(bronze);
  p.drawPath(body);

  // The raised rims, outer and round the hole.
  const QColor ridge(110, 74, 26);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ridge, 1.0));
  p.drawEllipse(c, r - rim, r - rim);
  p.drawRect(QRectF(c.x() - hole - lip, c.y() - hole - lip, 2 * (hole + lip), 2 * (hole + lip)));
  p.setPen(QPen(QColor(255, 236, 180, 150), 0.8));
  p.drawEllipse(c, r - rim - 1.2, r - rim - 1.2);

  const qreal field = (r - rim + hole + lip) / 2;  // distance of the marks from the centre
  p.setPen(QColor(84, 52, 14));
  if (front) {
    // Read top, bottom, right, left, as the old coins are read.
    static const char* const kLegend[4] = {"太", "平", "通", "宝"};
    const QPointF at[4] = {{c.x(), c.y() - field}, {c.x(), c.y() + field}, {c.x() + field, c.y()},
                           {c.x() - field, c.y()}};
    p.setFont(TitleFont(qMax(8, qRound(s * 0.2)), true));
    const qreal box = s * 0.26;
    for (int i = 0; i < 4; ++i)
      p.drawText(QRectF(at[i].x() - box / 2, at[i].y() - box / 2, box, box), Qt::AlignCenter,
                 gbk::ToQString(kLegend[i]));
  } else {
    // A crescent above the hole and a star below it.
    const QPointF moon(c.x(), c.y() - field);
    const qreal mr = s * 0.1;
    QPainterPath crescent;
    crescent.addEllipse(moon, mr * 1.6, mr);
    QPainterPath bite;
    bite.addEllipse(moon - QPointF(0, mr * 0.45), mr * 1.6, mr);
    p.setBrush(QColor(120, 80, 26));
    p.setPen(Qt::NoPen);
    p.drawPath(crescent.subtracted(bite));
    p.drawEllipse(QPointF(c.x(), c.y() + field), s * 0.045, s * 0.045);
  }
  return pix;
}

}  // namespace ui

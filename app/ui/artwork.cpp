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

namespace {

// A label with a leader line from the point it names.
void Callout(QPainter& p, QPointF at, QPointF label, const QString& text, bool leftAligned) {
  p.save();
  p.setPen(QPen(QColor(150, 60, 44, 200), 0.8));
  p.drawLine(at, label);
  p.setBrush(QColor(168, 32, 26));
  p.drawEllipse(at, 2.2, 2.2);
  p.setPen(kInk);
  const QRectF box = leftAligned ? QRectF(label.x() + 3, label.y() - 9, 90, 18)
                                 : QRectF(label.x() - 93, label.y() - 9, 90, 18);
  p.drawText(box, (leftAligned ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, text);
  p.restore();
}

void DrawCompass(QPainter& p, QPointF c, qreal r) {
  p.save();
  QRadialGradient wood(c, r);
  wood.setColorAt(0.0, QColor(236, 206, 150));
  wood.setColorAt(1.0, QColor(170, 112, 56));
  p.setBrush(wood);
  p.setPen(QPen(QColor(110, 66, 30), 2));
  p.drawEllipse(c, r, r);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(90, 50, 20), 1));
  for (qreal k : {0.86, 0.66, 0.42, 0.2}) p.drawEllipse(c, r * k, r * k);
  // Twenty-four mountains: a tick each 15 degrees on the outer ring.
  for (int i = 0; i < 24; ++i) {
    const qreal a = qDegreesToRadians(i * 15.0 + 7.5);
    p.drawLine(c + QPointF(std::sin(a), -std::cos(a)) * r * 0.86, c + QPointF(std::sin(a), -std::cos(a)) * r);
  }
  // South at the top, east on the left, as a compass plate is read.
  static const char* const kDirections[8] = {"南", "西南", "西", "西北", "北", "东北", "东", "东南"};
  p.setPen(QColor(70, 30, 10));
  QFont f = p.font();
  f.setPixelSize(qMax(10, qRound(r * 0.1)));
  p.setFont(f);
  for (int i = 0; i < 8; ++i) {
    const qreal a = qDegreesToRadians(i * 45.0);
    const QPointF pos = c + QPointF(std::sin(a), -std::cos(a)) * r * 0.76;
    p.drawText(QRectF(pos.x() - 20, pos.y() - 8, 40, 16), Qt::AlignCenter, gbk::ToQString(kDirections[i]));
  }
  p.restore();
  DrawTrigramRing(p, c, r * 0.45, r * 0.17, r * 0.03, QColor(70, 30, 10), kLaterHeaven);
  DrawTaiji(p, c, r * 0.17, QColor(40, 20, 14), kPaper);
  // The needle.
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(168, 32, 26));
  QPolygonF needle;
  needle << c + QPointF(0, -r * 0.19) << c + QPointF(r * 0.025, 0) << c + QPointF(-r * 0.025, 0);
  p.drawPolygon(needle);
  p.restore();
}

// The face with the twelve palaces, or with the places of telling moles.
void DrawFace(QPainter& p, QPointF c, qreal h, bool moles) {
  const qreal rx = h * 0.3, ry = h * 0.4;
  p.save();
  p.setPen(QPen(kInk, 1.6));
  p.setBrush(QColor(252, 238, 218));
  // Ears, then the face over them.
  p.drawEllipse(QRectF(c.x() - rx - rx * 0.14, c.y() - ry * 0.2, rx * 0.28, ry * 0.42));
  p.drawEllipse(QRectF(c.x() + rx - rx * 0.14, c.y() - ry * 0.2, rx * 0.28, ry * 0.42));
  p.drawEllipse(c, rx, ry);
  p.setBrush(Qt::NoBrush);
  // Brows and eyes.
  for (int side : {-1, 1}) {
    QPainterPath brow;
    brow.moveTo(c.x() + side * rx * 0.14, c.y() - ry * 0.12);
    brow.quadTo(c.x() + side * rx * 0.42, c.y() - ry * 0.26, c.x() + side * rx * 0.72, c.y() - ry * 0.14);
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(brow);
    p.setPen(QPen(kInk, 1.4));
    QPainterPath eye;
    eye.moveTo(c.x() + side * rx * 0.18, c.y() + ry * 0.0);
    eye.quadTo(c.x() + side * rx * 0.42, c.y() - ry * 0.1, c.x() + side * rx * 0.66, c.y() + ry * 0.0);
    eye.quadTo(c.x() + side * rx * 0.42, c.y() + ry * 0.07, c.x() + side * rx * 0.18, c.y() + ry * 0.0);
    p.drawPath(eye);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(c.x() + side * rx * 0.42, c.y() - ry * 0.01), rx * 0.05, rx * 0.05);
    p.setBrush(Qt::NoBrush);
  }
  // Nose and mouth.
  QPainterPath nose;
  nose.moveTo(c.x() - rx * 0.04, c.y() + ry * 0.02);
  nose.lineTo(c.x() - rx * 0.1, c.y() + ry * 0.3);
  nose.quadTo(c.x(), c.y() + ry * 0.38, c.x() + rx * 0.1, c.y() + ry * 0.3);
  p.drawPath(nose);
  QPainterPath mouth;
  mouth.moveTo(c.x() - rx * 0.3, c.y() + ry * 0.53);
  mouth.quadTo(c.x(), c.y() + ry * 0.62, c.x() + rx * 0.3, c.y() + ry * 0.53);
  mouth.quadTo(c.x(), c.y() + ry * 0.5, c.x() - rx * 0.3, c.y() + ry * 0.53);
  p.drawPath(mouth);
  p.restore();

  QFont f = p.font();
  f.setPixelSize(12);
  p.setFont(f);
  const qreal left = c.x() - rx - h * 0.2, right = c.x() + rx + h * 0.2;
  struct Mark {
    qreal x, y;  // on the face, in units of rx and ry
    const char* name;
  };
  if (!moles) {
    static const Mark kPalaces[12] = {
        {0.0, -0.62, "官禄宫"},  {-0.42, -0.5, "父母宫"}, {0.42, -0.5, "父母宫"},  {-0.78, -0.42, "迁移宫"},
        {0.0, -0.16, "命宫"},    {-0.62, -0.24, "福德宫"}, {0.45, -0.2, "兄弟宫"},  {-0.42, -0.05, "田宅宫"},
        {0.74, 0.0, "夫妻宫"},   {-0.42, 0.12, "子女宫"},  {0.0, 0.14, "疾厄宫"},   {0.0, 0.33, "财帛宫"},
    };
    for (const Mark& m : kPalaces) {
      const QPointF at(c.x() + m.x * rx, c.y() + m.y * ry);
      const bool onLeft = m.x < 0 || (m.x == 0 && m.y < -0.3);
      Callout(p, at, QPointF(onLeft ? left : right, at.y()), gbk::ToQString(m.name), !onLeft);
    }
    Callout(p, QPointF(c.x() + 0.5 * rx, c.y() + 0.75 * ry), QPointF(right, c.y() + 0.75 * ry),
            gbk::ToQString("奴仆宫"), false);
  } else {
    static const Mark kMoles[8] = {
        {0.0, -0.55, "额中痣"}, {-0.5, -0.16, "眉中痣"}, {0.7, 0.02, "眼尾痣"},  {-0.22, 0.28, "鼻翼痣"},
        {0.0, 0.45, "人中痣"},  {-0.36, 0.6, "唇边痣"},  {0.5, 0.3, "颧上痣"},   {0.0, 0.82, "下巴痣"},
    };
    for (const Mark& m : kMoles) {
      const QPointF at(c.x() + m.x * rx, c.y() + m.y * ry);
      p.save();
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(60, 36, 24));
      p.drawEllipse(at, 3.2, 3.2);
      p.restore();
      const bool onLeft = m.x <= 0;
      Callout(p, at, QPointF(onLeft ? left : right, at.y()), gbk::ToQString(m.name), !onLeft);
    }
  }
}

void DrawPalm(QPainter& p, QPointF c, qreal h) {
  const qreal u = h / 10.0;
  p.save();
  p.setPen(QPen(kInk, 1.6));
  p.setBrush(QColor(252, 238, 218));
  QPainterPath hand;
  const QRectF palm(c.x() - 2.2 * u, c.y() - 0.6 * u, 4.4 * u, 4.6 * u);
  hand.addRoundedRect(palm, 1.4 * u, 1.4 * u);
  // Four fingers and the thumb.
  const qreal lengths[4] = {3.0, 3.5, 3.3, 2.5};
  for (int i = 0; i < 4; ++i) {
    const qreal x = palm.left() + 0.1 * u + i * 1.08 * u;
    hand.addRoundedRect(QRectF(x, palm.top() - lengths[i] * u + 0.6 * u, 0.98 * u, lengths[i] * u), 0.45 * u,
                        0.45 * u);
  }
  QPainterPath thumb;
  thumb.addRoundedRect(QRectF(-0.5 * u, -2.6 * u, 1.0 * u, 2.8 * u), 0.45 * u, 0.45 * u);
  QTransform t;
  t.translate(palm.left() + 0.5 * u, palm.top() + 3.3 * u);
  t.rotate(-42);
  hand.addPath(t.map(thumb));
  p.drawPath(hand.simplified());

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(168, 32, 26), 2, Qt::SolidLine, Qt::RoundCap));
  QPainterPath life, head, heart, fate;
  life.moveTo(palm.left() + 1.1 * u, palm.top() + 1.0 * u);
  life.cubicTo(palm.left() + 0.5 * u, palm.top() + 2.2 * u, palm.left() + 0.9 * u, palm.top() + 3.6 * u,
               palm.left() + 1.8 * u, palm.bottom() - 0.1 * u);
  head.moveTo(palm.left() + 1.1 * u, palm.top() + 1.0 * u);
  head.cubicTo(palm.left() + 2.0 * u, palm.top() + 1.3 * u, palm.left() + 3.0 * u, palm.top() + 1.6 * u,
               palm.right() - 0.4 * u, palm.top() + 2.3 * u);
  heart.moveTo(palm.right() - 0.05 * u, palm.top() + 0.7 * u);
  heart.cubicTo(palm.right() - 1.3 * u, palm.top() + 0.5 * u, palm.left() + 2.0 * u, palm.top() + 0.4 * u,
                palm.left() + 1.6 * u, palm.top() - 0.1 * u);
  fate.moveTo(c.x() + 0.1 * u, palm.bottom() - 0.1 * u);
  fate.cubicTo(c.x(), palm.top() + 2.6 * u, c.x() + 0.2 * u, palm.top() + 1.4 * u, c.x() + 0.1 * u,
               palm.top() + 0.2 * u);
  p.drawPath(life);
  p.drawPath(head);
  p.drawPath(heart);
  p.setPen(QPen(QColor(58, 86, 150), 1.6, Qt::DashLine, Qt::RoundCap));
  p.drawPath(fate);
  p.restore();

  QFont f = p.font();
  f.setPixelSize(12);
  p.setFont(f);
  const qreal left = palm.left() - 3.0 * u, right = palm.right() + 2.6 * u;
  Callout(p, life.pointAtPercent(0.6), QPointF(left, life.pointAtPercent(0.6).y()), gbk::ToQString("生命线"), false);
  Callout(p, head.pointAtPercent(0.85), QPointF(right, head.pointAtPercent(0.85).y()), gbk::ToQString("智慧线"), true);
  Callout(p, heart.pointAtPercent(0.15), QPointF(right, heart.pointAtPercent(0.15).y()), gbk::ToQString("感情线"),
          true);
  Callout(p, fate.pointAtPercent(0.3), QPointF(right, fate.pointAtPercent(0.3).y() + 0.8 * u),
          gbk::ToQString("事业线"), true);
}

}  // namespace

QPixmap TopicPicture(int family, const QString& title, int page, int pages, QSize size) {
  QPixmap pix(size);
  const qreal w = size.width(), h = size.height();
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient ground(0, 0, 0, h);
  ground.setColorAt(0.0, QColor(253, 250, 241));
  ground.setColorAt(1.0, QColor(238, 226, 200));
  p.fillRect(pix.rect(), ground);
  p.setPen(QPen(QColor(176, 92, 70, 160), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(6, 6, w - 12, h - 12));
  p.setFont(TitleFont(12, false));

  const QPointF centre(w * 0.34, h * 0.5);
  switch (family) {
    case 0:
      DrawCompass(p, centre, h * 0.42);
      break;
    case 1:
      DrawFace(p, centre, h, false);
      break;
    case 2:
      DrawFace(p, centre, h, true);
      break;
    default:
      DrawPalm(p, QPointF(w * 0.34, h * 0.45), h);
      break;
  }

  // The title on the right, written in a column box, and the page.
  const QRectF panel(w * 0.66, h * 0.12, w * 0.3, h * 0.76);
  p.setPen(QPen(QColor(168, 32, 26), 1.5));
  p.setBrush(QColor(255, 252, 244, 200));
  p.drawRoundedRect(panel, 6, 6);
  p.setPen(QColor(140, 28, 22));
  p.setFont(TitleFont(18, true));
  p.drawText(panel.adjusted(10, 14, -10, -40), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, title);
  p.setPen(kInk);
  p.setFont(TitleFont(12, false));
  p.drawText(panel.adjusted(10, 0, -10, -12), Qt::AlignHCenter | Qt::AlignBottom,
             gbk::ToQString("第") + QString::number(page) + gbk::ToQString("页 / 共") + QString::number(pages) +
                 gbk::ToQString("页"));
  return pix;
}

}  // namespace ui

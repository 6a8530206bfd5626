// The window's pictures, painted by the program itself: the input-panel
// banner, the report-area background, the menu-bar background and the
// button pictures.  Each is drawn at the size asked for, in the toolkit's
// logical pixels, and at the pixel ratio asked for: a picture for a screen
// at 200 % has twice the pixels each way and shows as sharp as the text.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace ui {

// The highest pixel ratio of the screens (1 without a screen): a picture
// drawn at it is sharp on every screen.
qreal ScreenPixelRatio();

QPixmap BannerPicture(QSize size, qreal ratio = ScreenPixelRatio());
QPixmap ReportBackground(QSize size, qreal ratio = ScreenPixelRatio());
QPixmap MenuBarBackground(QSize size, qreal ratio = ScreenPixelRatio());
// A round seal carrying one character, coloured by the tab page (0..3).
QPixmap ButtonPicture(const QString& character, int page, int size = 32, qreal ratio = ScreenPixelRatio());
// The same seal as an icon, drawn afresh at every size and pixel ratio it
// is shown at.
QIcon ButtonIcon(const QString& character, int page);

// A round bronze coin with a square hole: the front carries four
// characters round the hole, the back a crescent and a star.
QPixmap CoinPicture(bool front, int size = 56, qreal ratio = ScreenPixelRatio());

}  // namespace ui

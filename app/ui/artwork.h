// The window's pictures, painted by the program itself: the input-panel
// banner, the report-area background, the menu-bar background and the
// button pictures.  Each is drawn at the size asked for.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace ui {

QPixmap BannerPicture(QSize size);
QPixmap ReportBackground(QSize size);
QPixmap MenuBarBackground(QSize size);
// A round seal carrying one character, coloured by the tab page (0..3).
QPixmap ButtonPicture(const QString& character, int page, int size = 32);

// A round bronze coin with a square hole: the front carries four
// characters round the hole, the back a crescent and a star.
QPixmap CoinPicture(bool front, int size = 56);

}  // namespace ui

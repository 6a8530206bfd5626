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

// A page picture of a picture topic: the diagram of its family (0 风水 a
// compass plate, 1 面相 the twelve palaces, 2 痣相 the places of moles,
// 3 手相 the main lines of the palm), its title and the page.
QPixmap TopicPicture(int family, const QString& title, int page, int pages, QSize size);

}  // namespace ui

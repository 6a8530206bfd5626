#include "app/ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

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

}  // namespace ui

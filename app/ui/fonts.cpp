#include "app/ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include "platform/gbk_qt.h"

namespace ui {
namespace {

const QStringList& SongFamilies() {
  // The first name as a Chinese system knows it, then the same style under
  // the names other systems install it with.
  static const QStringList families = {
      gbk::ToQString("宋体"),   QStringLiteral("SimSun"),         QStringLiteral("NSimSun"),
      QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"), QStringLiteral("AR PL UMing HK"),
      QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Source Han Serif SC"),
  };
  return families;
}

}  // namespace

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

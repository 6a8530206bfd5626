// The program's one typeface, the Song (Ming) style, by the family names it
// is installed under: "宋体" as a Chinese system knows it first, then the
// same style under other systems' names, never a sans face.  The window's
// fonts (app/ui/fonts.h) and the printouts take it from here.
#pragma once

#include <QStringList>

namespace print {

const QStringList& SongFamilies();

}  // namespace print

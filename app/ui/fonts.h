// The program's one typeface: the Song (Ming) style that every window and
// the report pane use.  "宋体" is asked for first; where it is not installed
// the same style is found under its other names, never a sans face.
#pragma once

#include <QFont>

namespace ui {

// Registers the substitutes of "宋体" once; call before the first window.
// The family list that the topic pictures name (kPictureFontFamily) is
// registered too: the SVG renderer takes it as one name.
void InstallSongFont();

// The font family written into the topic pictures (data/topics/*/*.svg).
inline constexpr const char* kPictureFontFamily = "AR PL UMing CN, SimSun, serif";

// The Song face at `points`, sized in pixels (9 points is a 12-pixel
// character) so that the screen resolution does not scale it.
QFont SongFont(int points = 9);

// Pixel size used for a point size: the point size at 96 dots per inch,
// taken to the nearest even number of pixels.
int PointsToPixels(int points);

}  // namespace ui

// The program's one typeface: the Song (Ming) style that every window and
// the report pane use.  "宋体" is asked for first; where it is not installed
// the same style is found under its other names, never a sans face.
#pragma once

#include <QFont>

class QFontMetrics;
class QPlainTextEdit;
class QWidget;

namespace ui {

// Registers the substitutes of "宋体" once; call before the first window.
// The family list that the topic pictures name (kPictureFontFamily) is
// registered too: the SVG renderer takes it as one name.
void InstallSongFont();

// The font family written into the topic pictures (data/topics/*/*.svg).
inline constexpr const char* kPictureFontFamily = "AR PL UMing CN, SimSun, serif";

// The Song face at `points`, sized in pixels (9 points is a 12-pixel
// character).  The pixels are the toolkit's logical pixels: a screen's
// dots per inch do not change the size, its scale factor (150 %, 200 %)
// enlarges the text with the rest of the window.
QFont SongFont(int points = 9);

// Pixel size used for a point size: the point size at 96 dots per inch,
// taken to the nearest even number of pixels.
int PointsToPixels(int points);

// Rows with room between them.  The Song face carries no leading of its
// own: set solid, a line of Chinese characters touches the next one and the
// text reads as a block.  The text panes and the drop-down lists give every
// row a little more height than its characters; widths are untouched, so
// columns padded with blanks stay aligned.
//
// The height of one row of a text pane: the character height and a gap of
// about a third of it, split evenly above and below (12 -> 16 pixels).
int TextRowHeight(const QFontMetrics& metrics);
// The height of one row of a drop-down list: a pane's row and a little
// more, as a list row is picked with the mouse (12 -> 18 pixels).
int ListRowHeight(const QFontMetrics& metrics);
// Gives every line of the pane, the wrapped ones too, the height of
// TextRowHeight.  Call while the pane is still empty: it gets a document of
// its own.
void SpaceLines(QPlainTextEdit* pane);

// The width a window needs so that the window system can show its whole
// title beside the icon and the buttons of the title bar (a narrow message
// box otherwise shows "投…").
int TitleWidth(const QWidget* window);

}  // namespace ui

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Which edge of the pages the tabs sit on.
enum class TTabPosition { Top, Bottom, Left, Right };

// Where the parts of one owner-drawn tab go, computed from the tab's
// rectangle as the tab bar reports it.
struct TTabLayout {
  QRect Background;   // filled with the tab's colour
  bool ShowsIcon = false;
  QPoint IconPos;     // top-left of the icon (and of the unseen mark)
  QRect TextRect;     // top and bottom tabs: the caption's line, starting at TextRect.left()
  QPoint TextOrigin;  // left and right tabs: where the rotated caption starts
};

// Whether a tab draws its picture: it has an image index and the strip has
// pictures at all. A tab without one lays out like a strip without pictures.
bool TabShowsImage(int imageIndex, int imageCount);

// The x where a tab's caption starts: 5 pixels in, or 5 pixels after the icon.
int TabTextStart(int rectLeft, int offsetX, bool showsImage, int imageWidth);

// The whole layout of one tab (active or not) on the given edge.
TTabLayout LayoutTab(TTabPosition position, bool active, const QRect& tabRect, bool showsImage, QSize imageSize);

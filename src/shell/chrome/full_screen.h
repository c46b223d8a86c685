#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <optional>

// The geometry of full screen and of the window's placement, as plain
// functions of rectangles. "frame" is the window frame's thickness on each
// side (the top one includes the title bar), as QWidget::frameGeometry()
// minus geometry() gives it.

// The outer (frame) bounds of the full-screen window: its title bar and
// borders lie outside the monitor, its client area starts at the monitor's
// corner and is as large as the work area.
QRect FullScreenBounds(const QRect& monitor, const QRect& workArea, const QMargins& frame);

// The window's state before full screen.
struct TSavedPlacement {
  bool Maximized = false;
  QRect Bounds;  // normal (frame) bounds
};

// The bounds to restore after full screen: the saved bounds of a normal
// window; for a maximised one the saved size at the monitor's corner less
// the borders (the window is then maximised again).
QRect RestoredBounds(const TSavedPlacement& saved, const QRect& monitor, const QMargins& frame);

// The placement options read at start.
struct TPlacementOptions {
  int MonitorNum = 0;
  bool Maximized = false;
  bool FullScreen = false;
  int Top = 10;
  int Left = 10;
  int Height = 0;  // 0 or less: the default
  int Width = 0;   // 0 or less: the default
};

// The options store's values of MonitorNum, Maximized, FullScreen, Top,
// Left, Height and Width.
TPlacementOptions PlacementOptionsFromStore();

// What the window does at creation.
struct TWindowPlacement {
  std::optional<QPoint> MonitorOrigin;  // move here first (a monitor other than the first)
  bool Maximized = false;
  std::optional<QRect> Bounds;  // applied outside full screen when not maximised
};

// The placement at start on the given monitors (geometry, the first one is
// the primary). A MonitorNum naming no monitor, or the first, moves nothing.
// A width or height that is not positive takes its default: the primary
// monitor's size less 40.
TWindowPlacement PlacementAtStart(const TPlacementOptions& options, const QList<QRect>& monitors);

// The bounds as stored at exit: no coordinate or size below 0.
QRect StoredBounds(const QRect& bounds);

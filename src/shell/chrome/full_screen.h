#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <optional>

// The window's placement at start and its bounds as stored at exit (both
// the frame's), as plain functions of rectangles. (Full screen itself is the
// desktop's own full-screen state of the window.)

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

// Stored and placed bounds are the window frame's, as the desktop draws it
// around the client area: these are the frame's margins around the client,
// none while the window has no frame yet.
QMargins FrameMargins(const QRect& frame, const QRect& client);

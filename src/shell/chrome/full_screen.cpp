/*
 * Works out where the window goes at start and which bounds are kept at exit.
 * PlacementOptionsFromStore reads the options, and PlacementAtStart combines them with the monitor
 * rectangles without touching a window. StoredBounds and FrameMargins do the arithmetic for saving
 * and for the step between frame and client area.
 */
#include "shell/chrome/full_screen.h"

#include "settings/options.h"

namespace {
constexpr int kDefaultMargin = 40;  // the default window is the primary monitor less this
}

TPlacementOptions PlacementOptionsFromStore() {
  const TVKOptions& options = Options();
  TPlacementOptions result;
  result.MonitorNum = options.GetInt(TIntOption::MonitorNum);
  result.Maximized = options.GetBool(TBoolOption::Maximized);
  result.FullScreen = options.GetBool(TBoolOption::FullScreen);
  result.Top = options.GetInt(TIntOption::Top);
  result.Left = options.GetInt(TIntOption::Left);
  result.Height = options.GetInt(TIntOption::Height);
  result.Width = options.GetInt(TIntOption::Width);
  return result;
}

TWindowPlacement PlacementAtStart(const TPlacementOptions& options, const QList<QRect>& monitors) {
  TWindowPlacement placement;
  if (options.MonitorNum > 0 && options.MonitorNum < monitors.size())
    placement.MonitorOrigin = monitors.at(options.MonitorNum).topLeft();
  placement.Maximized = options.Maximized;
  // Bounds stays unset here, while a monitor origin found above is still returned.
  if (options.Maximized || options.FullScreen) return placement;
  const QSize primary = monitors.isEmpty() ? QSize(1024, 768) : monitors.first().size();
  // Each size falls back on its own: on a 1920x1080 primary monitor, Width 0 and Height 600 give
  // 1880x600.
  const int width = options.Width > 0 ? options.Width : primary.width() - kDefaultMargin;
  const int height = options.Height > 0 ? options.Height : primary.height() - kDefaultMargin;
  placement.Bounds = QRect(options.Left, options.Top, width, height);
  return placement;
}

QRect StoredBounds(const QRect& bounds) {
  // Each value is clamped alone, so x -8 with width 800 becomes x 0 with the width still 800.
  return QRect(qMax(0, bounds.x()), qMax(0, bounds.y()), qMax(0, bounds.width()), qMax(0, bounds.height()));
}

QMargins FrameMargins(const QRect& frame, const QRect& client) {
  return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                  frame.bottom() - client.bottom());
}

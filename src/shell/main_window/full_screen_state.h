#pragma once

#include <QRect>

// What full screen keeps of the window to put it back afterwards: its state
// and bounds and which bars it showed.
struct TFullScreenState {
  bool Applied = false;
  bool SavedMaximized = false;
  QRect SavedBounds;
  bool SavedStatusBar = true;
  bool SavedToolbar = true;
};

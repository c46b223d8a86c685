#pragma once

#include <QMargins>
#include <QRect>

// What full screen keeps of the window to put it back afterwards: its state
// and bounds and which bars it showed.
struct TFullScreenState {
  bool Applied = false;
  bool SavedMaximized = false;
  // The frame's bounds and its margins around the client area; no margins
  // when full screen began at start, before the window had a frame.
  QRect SavedBounds;
  QMargins SavedFrameMargins;
  bool SavedStatusBar = true;
  bool SavedToolbar = true;
};

// A page shown full screen (a video's full-screen button): only the page
// covers the screen, and the window goes back to how it was afterwards,
// whatever the program's own full screen is.
struct TPageFullScreenState {
  bool Active = false;
  bool WindowWasFullScreen = false;
  bool WindowWasMaximized = false;
};

#pragma once

class QEvent;
class QObject;
class TBrowserTab;
class TfrmMain;

// Feeds the active tab's gesture recognizer from the mouse input over its
// page and turns recognized gestures into the window's commands. The options
// are read at each press, so a change in the options takes effect at once.
class TGestureRouter {
 public:
  explicit TGestureRouter(TfrmMain& window) : FWindow(window) {}

  // Gives a new tab's gestures their commands.
  void AssignGestures(TBrowserTab& tab);
  // A mouse event on its way to a widget; true when it must not reach it
  // (the release that ended a gesture).
  bool MouseEvent(QObject* watched, QEvent* event);

 private:
  TfrmMain& FWindow;
};

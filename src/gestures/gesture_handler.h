#pragma once

#include <QPoint>
#include <QString>
#include <array>
#include <functional>

// The recognizer of one tab's mouse gestures: with the right button held the
// pointer draws strokes (left, right, up, down), and the release names a
// command by the whole sequence. Two rocker clicks go back (right held, left
// clicked) and forward (left held, right clicked). Points are in screen
// coordinates; every call comes from the UI thread.
class TVKGestureHandler {
 public:
  // The events in their table order; each may be left unassigned.
  enum TGesture { L, R, UD, DR, D, DU, UR, UL, DRU, DL, kGestureCount };
  using TEvent = std::function<void()>;

  // The stroke sequence of each gesture ("L", "DRU", ...).
  static QString Strokes(TGesture gesture);

  void SetEvent(TGesture gesture, TEvent event) { FEvents[gesture] = std::move(event); }
  // The distance a stroke needs before it counts (20 to 100 pixels).
  void SetGesturePixels(int pixels) { FGesturePixels = pixels; }

  void GestureReset();
  void GestureLeftDown();
  void GestureLeftUp();
  void GestureRightDown(QPoint point);
  void GestureMove(QPoint point);
  // Ends the gesture; true when the release must not reach the page (a
  // gesture or a rocker click fired).
  bool GestureRightUp();

  // Set on the tab a close-all from a gesture keeps, so that the release
  // ending the gesture is swallowed there.
  void SetHandled() { FHandled = true; }

  const QString& StrokesSoFar() const { return FStrokes; }
  bool Tracking() const { return FTracking; }
  // The pointer went at least the stroke distance away from where the right
  // button went down since it did: that right click is a drag, not a click
  // that opens the page's context menu.
  bool MovedSincePress() const { return FMovedSincePress; }

 private:
  void Fire(TGesture gesture) const;

  std::array<TEvent, kGestureCount> FEvents;
  int FGesturePixels = 20;
  QString FStrokes;
  int FLastX = 0;
  int FLastY = 0;
  QPoint FPressPoint;
  bool FLeftDown = false;
  bool FTracking = false;
  bool FHandled = false;
  bool FMovedSincePress = false;
};

// The rightmost strip of a page view as wide as a vertical scroll bar: a
// press there works the page's scroll bar and never starts a gesture.
bool InScrollBarStrip(int x, int viewWidth, int scrollBarWidth);

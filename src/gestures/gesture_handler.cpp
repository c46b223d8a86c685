#include "gestures/gesture_handler.h"

#include <cstdlib>

namespace {
constexpr const char* kStrokes[TVKGestureHandler::kGestureCount] = {"L",  "R",  "UD", "DR",  "D",
                                                                     "DU", "UR", "UL", "DRU", "DL"};

// The table the release looks the strokes up in: its position is the
// recognition order, which is not the order of the events.
constexpr TVKGestureHandler::TGesture kTable[] = {
    TVKGestureHandler::L,  TVKGestureHandler::R,  TVKGestureHandler::UD, TVKGestureHandler::D,
    TVKGestureHandler::DU, TVKGestureHandler::DR, TVKGestureHandler::UL, TVKGestureHandler::UR,
    TVKGestureHandler::DRU, TVKGestureHandler::DL};

QChar Direction(int dx, int dy) {
  if (std::abs(dy) < std::abs(dx)) return dx <= 0 ? QLatin1Char('L') : QLatin1Char('R');
  return dy <= 0 ? QLatin1Char('U') : QLatin1Char('D');
}
}  // namespace

QString TVKGestureHandler::Strokes(TGesture gesture) { return QString::fromLatin1(kStrokes[gesture]); }

void TVKGestureHandler::Fire(TGesture gesture) const {
  if (FEvents[gesture]) FEvents[gesture]();
}

void TVKGestureHandler::GestureReset() {
  FLastX = 0;
  FLastY = 0;
  FStrokes.clear();
  FLeftDown = false;
  FTracking = false;
}

void TVKGestureHandler::GestureLeftDown() { FLeftDown = true; }

void TVKGestureHandler::GestureLeftUp() {
  FLeftDown = false;
  if (!FTracking || !FEvents[L]) return;
  FHandled = true;
  GestureReset();
  Fire(L);
}

void TVKGestureHandler::GestureRightDown(QPoint point) {
  FTracking = true;
  FLastX = point.x();
  FLastY = point.y();
  FPressPoint = point;
  FMovedSincePress = false;
}

void TVKGestureHandler::GestureMove(QPoint point) {
  if (!FTracking) return;
  const QPoint fromPress = point - FPressPoint;
  if (qMax(std::abs(fromPress.x()), std::abs(fromPress.y())) >= FGesturePixels) FMovedSincePress = true;
  const int dx = point.x() - FLastX;
  const int dy = point.y() - FLastY;
  if (dx == dy) return;
  if (qMax(std::abs(dx), std::abs(dy)) < FGesturePixels) return;
  // A stroke that goes on in its direction adds no letter but moves the
  // reference with it, so that the next stroke is measured from where the
  // pointer turned, not from where this one began.
  const QChar letter = Direction(dx, dy);
  if (!FStrokes.endsWith(letter)) FStrokes.append(letter);
  FLastX = point.x();
  FLastY = point.y();
}

bool TVKGestureHandler::GestureRightUp() {
  FTracking = false;
  bool fired = false;
  if (FLeftDown && FEvents[R]) {
    Fire(R);
    GestureReset();
    fired = true;
  }
  const QString strokes = FStrokes;
  FStrokes.clear();
  for (TGesture gesture : kTable) {
    if (strokes != QLatin1String(kStrokes[gesture])) continue;
    Fire(gesture);
    fired = true;
    break;
  }
  const bool swallow = fired || FHandled;
  FHandled = false;
  return swallow;
}

bool InScrollBarStrip(int x, int viewWidth, int scrollBarWidth) { return x >= viewWidth - scrollBarWidth; }

/*
 * Turns mouse, timer and click events into slide actions. Entering or leaving only picks a delay
 * and asks for the timer, and the change of State waits for TimerTick; a click on the tab strip
 * changes it at once.
 */
#include "sidebar/slide_rules.h"

#include <algorithm>

// On a screen narrower than twice the minimum, the minimum still holds.
int ClampBarWidth(int width, int screenWidth) { return std::max(kMinBarWidth, std::min(width, screenWidth / 2)); }

TSlideAction TSlideRules::MouseEntered() {
  if (!AutoHide || !AutoOpen || State != TSlideState::Collapsed) return TSlideAction::None;
  FInterval = kOpenDelayMs;
  return TSlideAction::StartTimer;
}

TSlideAction TSlideRules::MouseLeft(bool cursorInside) {
  if (!AutoHide || State != TSlideState::Floating || cursorInside) return TSlideAction::None;
  FInterval = kCloseDelayMs;
  return TSlideAction::StartTimer;
}

TSlideAction TSlideRules::TimerTick(bool cursorInside) {
  if (State == TSlideState::Collapsed && AutoOpen && cursorInside) {
    State = TSlideState::Floating;
    return TSlideAction::SlideOut;
  }
  // AutoOpen is not asked here, so a bar opened by a click also slides back once a tick finds the
  // mouse outside.
  if (State == TSlideState::Floating && !cursorInside) {
    State = TSlideState::Collapsed;
    return TSlideAction::SlideBack;
  }
  return TSlideAction::None;
}

TSlideAction TSlideRules::TabStripClicked() {
  if (!AutoHide || AutoOpen || State != TSlideState::Collapsed) return TSlideAction::None;
  State = TSlideState::Floating;
  return TSlideAction::SlideOut;
}

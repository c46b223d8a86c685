#pragma once

// The side bar's arithmetic and its sliding in the auto-hide arrangement,
// without widgets, so that the rules can be checked on their own.

// The pages are at least 100 pixels wide and at most half the screen.
inline constexpr int kMinBarWidth = 100;
int ClampBarWidth(int width, int screenWidth);

enum class TSlideState { Collapsed, Floating };

// What the side bar does next.
enum class TSlideAction {
  None,
  StartTimer,  // (re)start the hover timer with TimerInterval()
  SlideOut,    // stop the timer, float over the pages
  SlideBack,   // stop the timer, collapse to the tab strip
};

// In auto-hide mode only the tab strip stays in the window; resting the
// mouse on it (with auto-open) or a click on a tab slides the pages out
// over the page area, and leaving them slides them back. A polling timer
// decides: it is started by entering or leaving and stopped only by a slide,
// so a mouse that leaves again before the first tick still slides the bar
// out at the first later tick that finds it inside.
class TSlideRules {
 public:
  static constexpr int kOpenDelayMs = 200;
  static constexpr int kCloseDelayMs = 500;

  bool AutoHide = true;
  bool AutoOpen = false;
  TSlideState State = TSlideState::Collapsed;

  TSlideAction MouseEntered();
  TSlideAction MouseLeft(bool cursorInside);
  TSlideAction TimerTick(bool cursorInside);
  // The left button released on the tab strip.
  TSlideAction TabStripClicked();
  // The window lost the focus, or the bar changed sides.
  void Collapse() { State = TSlideState::Collapsed; }

  int TimerInterval() const { return FInterval; }

 private:
  int FInterval = kOpenDelayMs;
};

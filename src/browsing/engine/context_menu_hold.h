#pragma once

#include <functional>

// Holds a page's context menu from the right-button press until whoever
// watches the gesture decides at the release whether it opens. The engine
// raises the menu at the press on X11, and sometimes only after the release
// has come (it asks the page first), so both orders are handled: a menu that
// arrives after a decision follows that decision; the next press starts
// afresh. Without a hold a menu opens at once.
class TContextMenuHold {
 public:
  using TShow = std::function<void()>;

  // The right button went down over the page: menus wait from now on.
  void Hold();
  // The engine wants to open a menu; show opens it.
  void MenuRequested(TShow show);
  // The release: open the menu that waits (or the one still to come), or
  // drop it.
  void Release(bool open);
  bool Holding() const { return FState == TState::Holding; }

 private:
  enum class TState { Idle, Holding, Open, Drop };
  TState FState = TState::Idle;
  TShow FPending;
};

/*
 * Brings together a menu request and the decision whether to show it, whichever comes first. After
 * Hold, an early request waits in FPending, and an early decision waits as Open or Drop for one
 * request.
 */
#include "browsing/engine/context_menu_hold.h"

void TContextMenuHold::Hold() {
  FState = TState::Holding;
  FPending = nullptr;
}

void TContextMenuHold::MenuRequested(TShow show) {
  switch (FState) {
    case TState::Holding:
      FPending = std::move(show);
      return;
    case TState::Drop:
      FState = TState::Idle;
      return;
    case TState::Open:
    case TState::Idle:
      FState = TState::Idle;
      show();
      return;
  }
}

void TContextMenuHold::Release(bool open) {
  if (FState != TState::Holding) return;
  if (!FPending) {
    FState = open ? TState::Open : TState::Drop;
    return;
  }
  // Reset before the menu runs, so that it may start a new hold.
  FState = TState::Idle;
  TShow pending = std::move(FPending);
  FPending = nullptr;
  if (open) pending();
}

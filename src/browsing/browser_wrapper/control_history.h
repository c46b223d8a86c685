/*
 * Adapts a browser control to the interface the navigation history reads through. It holds nothing
 * but a reference, so the control must outlive it, and the answers are read afresh from the
 * control.
 */
#pragma once

#include "browsing/engine/web_browser.h"
#include "browsing/nav_history/nav_history_engine.h"

// What the navigation history reads of a control.
class TControlHistory final : public TNavHistoryEngine {
 public:
  explicit TControlHistory(TWebBrowser& control) : FControl(control) {}

  bool HasDocument() const override { return FControl.Document() != nullptr; }
  int FrameCount() const override;
  int HistoryLength() const override;
  QString LocationName() const override { return FControl.LocationName(); }
  void GoHistory(int offset) override;

 private:
  TWebBrowser& FControl;
};

#pragma once

#include "shell/main_window/main_window.h"
#include "sidebar/slider_host.h"

// The window as the side bar sees it.
class TMainSliderHost : public TSliderHost {
 public:
  explicit TMainSliderHost(TfrmMain& window) : FWindow(window) {}

  void OpenLocation(const QString& text, bool newTab) override { FWindow.OpenLocation(text, newTab); }
  void OpenInNewTab(const QString& address) override;
  void OpenKelionGroup(const QString& path) override;
  // The pane's new windows come to the front as tabs of this window.
  TWebBrowser* NewWindowForSearchPane() override;
  void ClearHistory() override { FWindow.ClearUrlHistory(); }
  void HideSlider() override { FWindow.ShowKelionBar(false); }

 private:
  TfrmMain& FWindow;
};

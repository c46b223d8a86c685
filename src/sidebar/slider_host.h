#pragma once

#include <QString>

class TWebBrowser;

// What the side bar asks of the window it sits in.
class TSliderHost {
 public:
  virtual ~TSliderHost() = default;
  // Opens text as the address bar would, in a new tab or the current one.
  virtual void OpenLocation(const QString& text, bool newTab) = 0;
  // A new tab goes to the address.
  virtual void OpenInNewTab(const QString& address) = 0;
  // Opens a KelionGroup file as the window's groups are opened from menus.
  virtual void OpenKelionGroup(const QString& path) = 0;
  // The control that shows a window the search pane's page asks for;
  // nullptr refuses it.
  virtual TWebBrowser* NewWindowForSearchPane() = 0;
  // Asks, then clears the whole history of visited pages.
  virtual void ClearHistory() = 0;
  // The side bar's close button: the window's show/hide command, hiding.
  virtual void HideSlider() = 0;
};

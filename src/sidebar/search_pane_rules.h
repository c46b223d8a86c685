#pragma once

#include <QString>

// Where a navigation of the side bar's search pane goes. The pane's own
// page keeps to the pane; an address "DEF:" + address is loaded in the pane
// as that address; a link aimed at the window "_main" (or any link of a page
// whose BASE element aims there) opens in the browser's tabs.
class TSearchPaneRules {
 public:
  enum class TRoute { Pane, PaneAddress, MainWindow };
  struct TDecision {
    TRoute Route = TRoute::Pane;
    QString Address;  // PaneAddress: what the pane loads instead
  };

  // The next navigation was started by the side bar itself and stays.
  void SkipNextNavigate() { FSkipNext = true; }

  TDecision BeforeNavigate(const QString& url, const QString& targetFrameName, const QString& baseTarget = QString());

 private:
  bool FSkipNext = false;
};

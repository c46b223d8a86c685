#pragma once

#include <QObject>

class TBrowserTab;

// Watches the mouse over one tab's page for the popup rules: a press or
// release stamps the time of the click and starts a new count of moves, a
// move is counted. It never swallows an event.
class TPageMouseFilter : public QObject {
  Q_OBJECT

 public:
  explicit TPageMouseFilter(TBrowserTab& tab);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TBrowserTab& FTab;
};

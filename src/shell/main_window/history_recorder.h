#pragma once

#include <QDateTime>
#include <QObject>
#include <functional>

class THistoryStore;
class TWebBrowser;

// Writes the completed top-level navigations of the window's tabs into the
// history of visited pages, and their titles as they arrive.
class THistoryRecorder : public QObject {
  Q_OBJECT

 public:
  THistoryRecorder(THistoryStore& store, std::function<QDateTime()> clock, QObject* parent = nullptr);

  // Records the control's pages from now on, for as long as it lives.
  void Attach(TWebBrowser* control);

 private:
  THistoryStore& FStore;
  std::function<QDateTime()> FClock;
};

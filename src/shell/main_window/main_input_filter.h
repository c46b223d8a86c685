#pragma once

#include <QObject>

class QKeyEvent;
class TfrmMain;

// The main window's view of every input event of the application, seen
// before the widget it is meant for: keyboard and mouse input while the
// window is active restarts the open-tab save timer, and key presses go
// through the keyboard table (the Alt, Ctrl and function keys and the
// keyboard's application keys) to the command table.
class TMainInputFilter : public QObject {
  Q_OBJECT

 public:
  explicit TMainInputFilter(TfrmMain& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool HandleKey(QObject* watched, const QKeyEvent& key);

  TfrmMain& FWindow;
};

#pragma once

#include <QObject>
#include <QProcess>
#include <QTimer>

class TBrowserRun;

// When the browser's main window was first shown, as far as a program
// outside can tell without a window manager, polled every 20 ms while the
// run's event loop turns:
// - on X (QT_QPA_PLATFORM=xcb, DISPLAY set, xdotool installed): the first
//   time the process has a viewable window, that is, its window is mapped;
// - elsewhere (the offscreen platform): the first answer of the automation
//   object that names a window (Hwnd not 0). Calls are answered on the UI
//   thread, which turns to its event loop only after it has shown the window.
class TWindowShownWatch : public QObject {
 public:
  // Starts watching the run's browser, which has been started.
  explicit TWindowShownWatch(TBrowserRun& run);
  ~TWindowShownWatch() override;

  // Ms since the run's start; -1 until it was seen.
  qint64 ShownAt() const { return FShownAt; }
  // What the watch measures, for the printed figures.
  static const char* Signal();

 private:
  static bool OnX();
  void Poll();
  void PollX();
  void PollAutomation();
  void Seen(bool shown);

  TBrowserRun& FRun;
  QProcess FProbe;
  QTimer FPause;
  qint64 FShownAt = -1;
};

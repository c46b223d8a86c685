#pragma once

#include <QApplication>

// The browser's application object. Every event runs inside the error
// boundary, and with it every widget event handler and whatever it calls, the
// commands, the timers, the queued calls and the signals they emit: a failure
// of ours shows its message and never unwinds through the event loop, which
// would end the process without its close sequence. The event that failed
// counts as refused, so a close that fails leaves the window open.
class TVarkelionApplication : public QApplication {
 public:
  TVarkelionApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;
};

#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the end of the desktop session and the termination signals
// (SIGTERM, SIGINT, SIGHUP) into one signal on the UI thread. The signal
// handler only writes a byte to a pipe; a socket notifier reads it on the
// event loop. After the first termination signal the default action is back
// in place, so a second one ends a program that no longer answers.
// One watcher per process.
class TSessionEndWatcher : public QObject {
  Q_OBJECT

 public:
  explicit TSessionEndWatcher(QObject* parent = nullptr);
  ~TSessionEndWatcher() override;  // puts the previous signal handlers back

  // Whether the signal handlers are in place (false when another watcher
  // exists or the pipe could not be made).
  bool Installed() const { return FInstalled; }

 Q_SIGNALS:
  // The session is ending or the process was asked to terminate.
  // StartupState().SystemShutdown is already set.
  void ShutdownRequested();

 private:
  void ReadSignalPipe();
  void Announce();
  bool FInstalled = false;
  QSocketNotifier* FNotifier = nullptr;
};

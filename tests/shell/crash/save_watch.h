#pragma once

#include <sys/types.h>

#include <QString>
#include <QStringList>
#include <atomic>
#include <thread>

// Kills a process (SIGKILL) the moment a save's temporary file appears in one
// of the watched folders: a file named after a settings or list file with a
// suffix, as a whole-file write makes beside its target before the rename.
// The watch runs on a thread of its own so that the kill follows the file's
// creation without waiting for the test's event loop.
class TSaveWatch {
 public:
  // skip temporary files pass before the one that kills.
  TSaveWatch(const QStringList& folders, pid_t pid, int skip);
  ~TSaveWatch();
  TSaveWatch(const TSaveWatch&) = delete;
  TSaveWatch& operator=(const TSaveWatch&) = delete;

  // True once the kill was sent; the name of the file that caused it.
  bool Fired() const { return FFired; }
  QString FiredOn() const;

  static bool IsSaveTemporary(const QString& name);

 private:
  void Run(pid_t pid, int skip);

  int FInotify = -1;
  int FStopPipe[2] = {-1, -1};
  std::atomic<bool> FFired{false};
  char FFiredOn[256] = {};
  std::thread FThread;
};

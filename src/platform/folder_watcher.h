#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

// Tells when anything changes in a folder's whole subtree: a file or folder
// added, removed or renamed, a file written. The watch re-arms itself on
// new subfolders. A burst of changes (a copy of many files) is reported once,
// a moment after it ends.
class TFolderWatcher : public QObject {
  Q_OBJECT
 public:
  explicit TFolderWatcher(QObject* parent = nullptr);

  // Watches this folder from now on; empty stops watching. A folder that
  // does not exist (yet) is not watched; nothing fails.
  void SetFolder(const QString& folder);
  const QString& Folder() const { return FFolder; }

  // While paused changes are not reported (the program's own rebuilds).
  // Resuming does not report what happened meanwhile.
  void Pause() { ++FPaused; }
  void Resume();

  // Time from the last change of a burst to the report, in milliseconds.
  void SetDelay(int ms) { FDelay.setInterval(ms); }

 Q_SIGNALS:
  void Changed();

 private:
  void Rearm();
  void Touched();

  QString FFolder;
  QFileSystemWatcher* FWatcher;
  QTimer FDelay;
  int FPaused = 0;
};

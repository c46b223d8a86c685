#include "platform/folder_watcher.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

namespace {
constexpr int kDefaultDelayMs = 200;
}  // namespace

TFolderWatcher::TFolderWatcher(QObject* parent) : QObject(parent), FWatcher(new QFileSystemWatcher(this)) {
  FDelay.setSingleShot(true);
  FDelay.setInterval(kDefaultDelayMs);
  connect(&FDelay, &QTimer::timeout, this, [this] {
    Rearm();
    if (FPaused == 0) Q_EMIT Changed();
  });
  connect(FWatcher, &QFileSystemWatcher::directoryChanged, this, &TFolderWatcher::Touched);
  connect(FWatcher, &QFileSystemWatcher::fileChanged, this, &TFolderWatcher::Touched);
}

void TFolderWatcher::SetFolder(const QString& folder) {
  FFolder = folder;
  Rearm();
}

void TFolderWatcher::Resume() {
  if (FPaused > 0) --FPaused;
  // Changes made while paused are the program's own; a rebuild is already
  // under way, so only the watch is brought up to date.
  if (FPaused == 0) {
    FDelay.stop();
    Rearm();
  }
}

void TFolderWatcher::Touched() {
  if (FPaused == 0) FDelay.start();
}

// Every folder and file of the subtree is watched: folders report names that
// come and go, files report writes. Links are not followed, so a link to a
// folder above cannot make the walk endless.
void TFolderWatcher::Rearm() {
  QStringList wanted;
  if (!FFolder.isEmpty() && QFileInfo(FFolder).isDir()) {
    wanted.append(FFolder);
    QDirIterator it(FFolder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) wanted.append(it.next());
  }
  const QStringList watchedList = FWatcher->directories() + FWatcher->files();
  const QSet<QString> watched(watchedList.cbegin(), watchedList.cend());
  const QSet<QString> wantedSet(wanted.cbegin(), wanted.cend());
  QStringList gone;
  for (const QString& path : watchedList)
    if (!wantedSet.contains(path)) gone.append(path);
  if (!gone.isEmpty()) FWatcher->removePaths(gone);
  QStringList added;
  for (const QString& path : wanted)
    if (!watched.contains(path)) added.append(path);
  if (!added.isEmpty()) FWatcher->addPaths(added);
}

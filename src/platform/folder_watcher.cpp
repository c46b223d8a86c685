#include "platform/folder_watcher.h"

#include <QDirIterator>
#include <QFileSystemWatcher>

TFolderWatcher::TFolderWatcher(QObject* parent) : QObject(parent), FWatcher(new QFileSystemWatcher(this)) {
  connect(FWatcher, &QFileSystemWatcher::directoryChanged, this, &TFolderWatcher::FolderChanged);
}

void TFolderWatcher::Watch(const QString& root) {
  if (!FWatcher->directories().isEmpty()) FWatcher->removePaths(FWatcher->directories());
  FRoot = root;
  Rearm();
}

void TFolderWatcher::Rearm() {
  if (FRoot.isEmpty() || !QFileInfo(FRoot).isDir()) return;
  QStringList folders{FRoot};
  QDirIterator tree(FRoot, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (tree.hasNext()) folders << tree.next();
  const QStringList watched = FWatcher->directories();
  folders.removeIf([&watched](const QString& folder) { return watched.contains(folder); });
  if (!folders.isEmpty()) FWatcher->addPaths(folders);
}

// A folder that went away leaves the watcher by itself; a new one joins.
void TFolderWatcher::FolderChanged() {
  Rearm();
  Q_EMIT Changed();
}

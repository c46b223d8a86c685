#pragma once

#include <QObject>
#include <QString>

class QFileSystemWatcher;

// Watches a folder with all of its subfolders: a file or folder made,
// renamed or removed anywhere in the tree (files are written by replacing
// them, which their folder reports) emits Changed. A subfolder made later is
// watched from then on; a root that does not exist yet is watched once it is
// there and Rearm runs.
class TFolderWatcher : public QObject {
  Q_OBJECT
 public:
  explicit TFolderWatcher(QObject* parent = nullptr);

  void Watch(const QString& root);
  // Watches every folder of the tree as it is now.
  void Rearm();

 Q_SIGNALS:
  void Changed();

 private:
  void FolderChanged();

  QFileSystemWatcher* FWatcher;
  QString FRoot;
};

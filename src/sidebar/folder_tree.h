#pragma once

#include <QIdentityProxyModel>
#include <QTreeView>

class QFileSystemModel;

// A tree of one folder on disk, folders and files, names only. Internet
// shortcuts show their names without ".url", and renaming one in place
// keeps the extension. Reload() reads the folder again from scratch;
// expanding a node collapses its siblings when the option KBAutoExpand is
// on.
class TFolderTree : public QTreeView {
  Q_OBJECT

 public:
  explicit TFolderTree(QWidget* parent = nullptr);

  // Sets the folder shown (made when missing) and reads it.
  void SetRootFolder(const QString& folder);
  QString RootFolder() const { return FRoot; }
  void Reload();
  // The path of a node; the root folder for an invalid index.
  QString PathOf(const QModelIndex& index) const;
  bool IsFolder(const QModelIndex& index) const;
  QModelIndex IndexOf(const QString& path) const;
  // A folder with the desktop's usual name for a new one, unique, inside the
  // selected folder (or the folder of the selected file, or the root), then
  // its name in place for editing. Empty when it could not be made.
  QString NewFolder(const QString& baseName);

 private:
  void CollapseSiblings(const QModelIndex& index);

  QFileSystemModel* FModel = nullptr;
  QIdentityProxyModel* FNames = nullptr;
  QString FRoot;
};

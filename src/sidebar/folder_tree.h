#pragma once

#include <QIdentityProxyModel>
#include <QTreeView>

class QFileSystemModel;

// With the option KBAutoExpand, a node that opens closes its open siblings.
void CollapseSiblings(QTreeView* tree, const QModelIndex& index);

// A tree of one folder on disk, folders and files, names only. Files of the
// tree's kind (".url" shortcuts, ".kgf" groups) show their names without
// the extension, and renaming one in place keeps it. Reload() reads the
// folder again from scratch; opening a node closes its siblings when the
// option KBAutoExpand is on.
class TFolderTree : public QTreeView {
  Q_OBJECT

 public:
  explicit TFolderTree(QString hiddenExtension, QWidget* parent = nullptr);

  // Sets the folder shown (made when missing) and reads it.
  void SetRootFolder(const QString& folder);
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
  QFileSystemModel* FModel = nullptr;
  QIdentityProxyModel* FNames = nullptr;
  QString FRoot;
  QString FHiddenExtension;
};

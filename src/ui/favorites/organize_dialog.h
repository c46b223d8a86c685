#pragma once

#include <QDialog>
#include <QString>

#include "ui/item_menu/item_menu.h"

class QFileSystemModel;
class QTreeView;
class TFavoriteNames;

// Organize Favorites: the favorites folder as a tree. Entries move by drag
// and drop; New Folder, Rename (the extension is kept), Delete (to the
// desktop's trash) act on the selected entry; a double click opens a
// favorite, a right click shows the entry's menu.
class TfrmOrganizeFavorites : public QDialog {
  Q_OBJECT
 public:
  TfrmOrganizeFavorites(const QString& favoritesFolder, TItemHost host, QWidget* owner);

  QTreeView* Tree() const { return FTree; }
  QFileSystemModel* Model() const { return FModel; }
  // The selected entry's path; the favorites folder when none is selected.
  QString SelectedPath() const;
  void Select(const QString& path);

 private:
  void NewFolder();
  void Open(const QString& path);

  QString FRoot;
  TItemHost FHost;
  QFileSystemModel* FModel;
  TFavoriteNames* FNames;
  QTreeView* FTree;
};

#pragma once

#include <QFrame>
#include <QString>

#include "ui/item_menu/item_menu.h"

class QFileSystemModel;
class QTreeView;
class TFavoriteNames;

// The favorites window: a borderless pop-up under the toolbar's Favorites
// button with the favorites folder as a tree (favorites shown by name,
// entries moved by drag and drop) under a row of Add, Organize, New Folder,
// Refresh and Close. A click on a favorite opens it and hides the window; a
// click on a folder opens or closes it. Escape, Close and a click outside
// hide it.
class TfrmFavorites : public QFrame {
  Q_OBJECT
 public:
  TfrmFavorites(const QString& favoritesFolder, TItemHost host, QWidget* owner);
  ~TfrmFavorites() override;

  // Shows the window with its top left corner at the point.
  void PopupAt(const QPoint& globalPos);

  QTreeView* Tree() const { return FTree; }
  // A click on the entry, as the user gives it.
  void Activate(const QModelIndex& index);

 Q_SIGNALS:
  void AddRequested();
  void OrganizeRequested();

 private:
  void NewFolder();
  void CollapseSiblings(const QModelIndex& index);

  QString FRoot;
  TItemHost FHost;
  QFileSystemModel* FModel;
  TFavoriteNames* FNames;
  QTreeView* FTree;
};

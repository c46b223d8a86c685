/*
 * Puts a renaming layer between a file-system model and a tree view, so that shortcuts lose their
 * extension on screen while the files keep it.
 */
#include "ui/favorites/favorite_names.h"

#include <QFileSystemModel>
#include <QTreeView>

#include "util/internet_shortcut.h"

QVariant TFavoriteNames::data(const QModelIndex& index, int role) const {
  const QVariant value = QIdentityProxyModel::data(index, role);
  if (role != Qt::DisplayRole || index.column() != 0) return value;
  const QString name = value.toString();
  // Cuts the four characters of the extension: "News.url" shows as "News". Other names pass
  // unchanged.
  return IsInternetShortcut(name) ? QVariant(name.left(name.size() - 4)) : value;
}

void ShowFavoritesTree(QTreeView* tree, QFileSystemModel* model, TFavoriteNames* names, const QString& folder) {
  model->setReadOnly(false);
  model->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
  names->setSourceModel(model);
  tree->setObjectName(QStringLiteral("tvFavorites"));
  tree->setModel(names);
  // setRootPath answers an index of the file model, but the tree holds the proxy, so it must be
  // mapped first.
  tree->setRootIndex(names->mapFromSource(model->setRootPath(folder)));
  for (int column = 1; column < model->columnCount(); ++column) tree->hideColumn(column);
  tree->setHeaderHidden(true);
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree->setDragDropMode(QAbstractItemView::DragDrop);
  tree->setDefaultDropAction(Qt::MoveAction);
  tree->setContextMenuPolicy(Qt::CustomContextMenu);
}

#pragma once

#include <QIdentityProxyModel>
#include <QString>

class QFileSystemModel;
class QTreeView;

// A file-system model's entries as the favorites' trees show them:
// shortcuts by their names, without the ".url" of the file.
class TFavoriteNames : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override;
};

// Shows the folder in the tree through names: one column, no header, names
// changed only by our Rename (which keeps the extension), entries moved by
// drag and drop, the right button asking for the item menu. The model is
// writable, so that a drop moves the file.
void ShowFavoritesTree(QTreeView* tree, QFileSystemModel* model, TFavoriteNames* names, const QString& folder);

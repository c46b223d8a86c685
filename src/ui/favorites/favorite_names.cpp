#include "ui/favorites/favorite_names.h"

#include "util/internet_shortcut.h"

QVariant TFavoriteNames::data(const QModelIndex& index, int role) const {
  const QVariant value = QIdentityProxyModel::data(index, role);
  if (role != Qt::DisplayRole || index.column() != 0) return value;
  const QString name = value.toString();
  return IsInternetShortcut(name) ? QVariant(name.left(name.size() - 4)) : value;
}

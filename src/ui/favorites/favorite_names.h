#pragma once

#include <QIdentityProxyModel>

// A file-system model's entries as the favorites' trees show them:
// shortcuts by their names, without the ".url" of the file.
class TFavoriteNames : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override;
};

#include "sidebar/folder_tree.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>

#include "settings/options.h"

namespace {
// Files of the tree's own kind by name; a name edited in place gets the
// extension back.
class TShortcutNames : public QIdentityProxyModel {
 public:
  TShortcutNames(QString extension, QObject* parent) : QIdentityProxyModel(parent), FExtension(std::move(extension)) {}

  QVariant data(const QModelIndex& index, int role) const override {
    QVariant value = QIdentityProxyModel::data(index, role);
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && index.column() == 0 && IsShortcut(index))
      return value.toString().chopped(FExtension.size());
    return value;
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role != Qt::EditRole || !IsShortcut(index)) return QIdentityProxyModel::setData(index, value, role);
    const QString name = value.toString().trimmed();
    const QString extension = Files()->fileName(mapToSource(index)).right(FExtension.size());
    return !name.isEmpty() && QIdentityProxyModel::setData(index, name + extension, role);
  }

 private:
  const QFileSystemModel* Files() const { return static_cast<const QFileSystemModel*>(sourceModel()); }
  bool IsShortcut(const QModelIndex& index) const {
    const QModelIndex source = mapToSource(index);
    return !Files()->isDir(source) && Files()->fileName(source).endsWith(FExtension, Qt::CaseInsensitive);
  }

  QString FExtension;
};
}  // namespace

TFolderTree::TFolderTree(QString hiddenExtension, QWidget* parent)
    : QTreeView(parent), FHiddenExtension(std::move(hiddenExtension)) {
  setHeaderHidden(true);
  setMouseTracking(true);
  setAnimated(false);
  setEditTriggers(QAbstractItemView::EditKeyPressed);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::MoveAction);
  connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) { CollapseSiblings(this, index); });
}

void TFolderTree::SetRootFolder(const QString& folder) {
  FRoot = QDir::cleanPath(folder);
  QDir().mkpath(FRoot);
  Reload();
}

void TFolderTree::Reload() {
  QFileSystemModel* old = FModel;
  QIdentityProxyModel* oldNames = FNames;
  FModel = new QFileSystemModel(this);
  FModel->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
  FModel->setReadOnly(false);
  FModel->setRootPath(FRoot);
  FNames = new TShortcutNames(FHiddenExtension, this);
  FNames->setSourceModel(FModel);
  setModel(FNames);
  setRootIndex(FNames->mapFromSource(FModel->index(FRoot)));
  for (int column = 1; column < FModel->columnCount(); ++column) hideColumn(column);
  delete oldNames;
  delete old;
}

QString TFolderTree::PathOf(const QModelIndex& index) const {
  if (!index.isValid() || !FModel) return FRoot;
  return FModel->filePath(FNames->mapToSource(index));
}

bool TFolderTree::IsFolder(const QModelIndex& index) const {
  return FModel && index.isValid() && FModel->isDir(FNames->mapToSource(index));
}

QModelIndex TFolderTree::IndexOf(const QString& path) const {
  return FModel ? FNames->mapFromSource(FModel->index(path)) : QModelIndex();
}

QString TFolderTree::NewFolder(const QString& baseName) {
  if (!FModel) return {};
  const QModelIndex selected = currentIndex();
  QString parent = PathOf(selected);
  if (selected.isValid() && !IsFolder(selected)) parent = QFileInfo(parent).absolutePath();
  QDir dir(parent);
  QString name = baseName;
  for (int n = 2; dir.exists(name); ++n) name = QStringLiteral("%1 (%2)").arg(baseName).arg(n);
  // Made through the model, so the new node exists at once.
  const QModelIndex source = FModel->mkdir(FModel->index(parent), name);
  if (!source.isValid()) return {};
  const QModelIndex created = FNames->mapFromSource(source);
  setCurrentIndex(created);
  edit(created);
  return dir.filePath(name);
}

void CollapseSiblings(QTreeView* tree, const QModelIndex& index) {
  if (!Options().GetBool(TBoolOption::KBAutoExpand)) return;
  const QModelIndex parent = index.parent();
  for (int row = 0; row < tree->model()->rowCount(parent); ++row) {
    const QModelIndex sibling = tree->model()->index(row, 0, parent);
    if (sibling != index && tree->isExpanded(sibling)) tree->collapse(sibling);
  }
}

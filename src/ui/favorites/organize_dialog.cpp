#include "ui/favorites/organize_dialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "ui/favorites/favorite_names.h"
#include "ui/language/widget_translation.h"
#include "util/internet_shortcut.h"

TfrmOrganizeFavorites::TfrmOrganizeFavorites(const QString& favoritesFolder, TItemHost host, QWidget* owner)
    : QDialog(owner), FRoot(favoritesFolder), FHost(std::move(host)), FModel(new QFileSystemModel(this)),
      FNames(new TFavoriteNames(this)), FTree(new QTreeView(this)) {
  setObjectName(QStringLiteral("frmOrganizeFavorites"));
  setWindowTitle(QStringLiteral("__OrganizeCaption"));
  if (!FHost.OpenFile) FHost.OpenFile = [](const QString&) {};
  ShowFavoritesTree(FTree, FModel, FNames, FRoot);
  connect(FTree, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
    const QModelIndex entry = FNames->mapToSource(index);
    if (!FModel->isDir(entry)) Open(FModel->filePath(entry));
  });
  connect(FTree, &QTreeView::customContextMenuRequested, this, [this](const QPoint& pos) {
    const QModelIndex index = FNames->mapToSource(FTree->indexAt(pos));
    ShowItemMenu(index.isValid() ? FModel->filePath(index) : FRoot, this, FTree->viewport()->mapToGlobal(pos), FHost);
  });

  const auto button = [this](const char* name, const char* key) {
    auto* b = new QPushButton(QString::fromLatin1(key), this);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  QPushButton* newFolder = button("btnNewFolder", "__NewFolder");
  QPushButton* rename = button("btnRename", "__ItemRename");
  QPushButton* remove = button("btnDelete", "__ItemDelete");
  connect(newFolder, &QPushButton::clicked, this, &TfrmOrganizeFavorites::NewFolder);
  connect(rename, &QPushButton::clicked, this, [this] {
    if (SelectedPath() != FRoot) RenameItem(this, SelectedPath());
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    if (SelectedPath() != FRoot) DeleteItem(this, SelectedPath());
  });
  auto* close = new QDialogButtonBox(this);
  close->addButton(QStringLiteral("~~Close"), QDialogButtonBox::RejectRole)->setObjectName("btnClose");
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* side = new QVBoxLayout;
  side->addWidget(newFolder);
  side->addWidget(rename);
  side->addWidget(remove);
  side->addStretch();
  auto* row = new QHBoxLayout;
  row->addWidget(FTree, 1);
  row->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row, 1);
  layout->addWidget(close);
  resize(520, 420);
  TranslateForm(this, QStringLiteral("FAVORITES"));
}

QString TfrmOrganizeFavorites::SelectedPath() const {
  const QModelIndex index = FNames->mapToSource(FTree->currentIndex());
  return index.isValid() ? FModel->filePath(index) : FRoot;
}

void TfrmOrganizeFavorites::Select(const QString& path) {
  FTree->setCurrentIndex(FNames->mapFromSource(FModel->index(path)));
}

void TfrmOrganizeFavorites::NewFolder() {
  const QString selected = SelectedPath();
  const QString path =
      NewFavoritesFolder(this, QFileInfo(selected).isDir() ? selected : QFileInfo(selected).absolutePath());
  if (!path.isEmpty()) Select(path);
}

void TfrmOrganizeFavorites::Open(const QString& path) {
  if (IsInternetShortcut(path)) {
    const QString target = ShortcutTarget(path);
    if (!target.isEmpty() && FHost.OpenAddress) FHost.OpenAddress(target, true);
  } else {
    FHost.OpenFile(path);
  }
}

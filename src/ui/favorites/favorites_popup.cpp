/*
 * Shows the favorites folder as a tree in a pop-up window and passes what the user picks to the
 * host's callbacks or to signals. The tree works on the renaming proxy while paths come from the
 * file model beneath it, so view indexes are mapped to the source before a path is asked for.
 * Window size is read from the options on construction and written back on destruction, not on
 * each hide.
 */
#include "ui/favorites/favorites_popup.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "ui/favorites/favorite_names.h"
#include "settings/options.h"
#include "ui/language/widget_translation.h"
#include "util/internet_shortcut.h"


TfrmFavorites::TfrmFavorites(const QString& favoritesFolder, TItemHost host, QWidget* owner)
    : QFrame(owner, Qt::Popup), FRoot(favoritesFolder), FHost(std::move(host)), FModel(new QFileSystemModel(this)),
      FNames(new TFavoriteNames(this)), FTree(new QTreeView(this)) {
  setObjectName(QStringLiteral("frmFavorites"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  ShowFavoritesTree(FTree, FModel, FNames, FRoot);
  // A single click already toggles a folder in Activate; expanding on double click as well would
  // work against it.
  FTree->setExpandsOnDoubleClick(false);
  connect(FTree, &QTreeView::clicked, this, &TfrmFavorites::Activate);
  connect(FTree, &QTreeView::expanded, this, &TfrmFavorites::CollapseSiblings);
  connect(FTree, &QTreeView::customContextMenuRequested, this, [this](const QPoint& pos) {
    // Below the last entry indexAt gives an invalid index, and the menu is then shown for the
    // favorites folder itself.
    const QModelIndex index = FNames->mapToSource(FTree->indexAt(pos));
    ShowItemMenu(index.isValid() ? FModel->filePath(index) : FRoot, this, FTree->viewport()->mapToGlobal(pos), FHost);
  });

  auto* tools = new QHBoxLayout;
  tools->setSpacing(2);
  const auto tool = [&](const char* name, const char* key, const std::function<void()>& run) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromLatin1(key));
    button->setAutoRaise(true);
    connect(button, &QToolButton::clicked, this, run);
    tools->addWidget(button);
  };
  tool("btnAdd", "__Add", [this] {
    // Hidden before the signal goes out, so whatever a receiver opens does not compete with a
    // pop-up that still holds the input.
    hide();
    Q_EMIT AddRequested();
  });
  tool("btnOrganize", "__Organize", [this] {
    hide();
    Q_EMIT OrganizeRequested();
  });
  tool("btnNewFolder", "__NewFolder", [this] { NewFolder(); });
  tool("btnRefresh", "__Refresh", [this] {
    // setRootPath does nothing when given the path it already has, so the root is moved away and
    // back. The tree's root index is then set anew.
    FModel->setRootPath(QString());
    FTree->setRootIndex(FNames->mapFromSource(FModel->setRootPath(FRoot)));
  });
  tools->addStretch();
  tool("btnClose", "__Close", [this] { hide(); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addLayout(tools);
  layout->addWidget(FTree, 1);
  resize(Options().GetInt(TIntOption::FavoritesWidth), Options().GetInt(TIntOption::FavoritesHeight));
  TranslateForm(this, QStringLiteral("FAVORITES_POPUP"));
}

TfrmFavorites::~TfrmFavorites() {
  Options().SetInt(TIntOption::FavoritesWidth, width());
  Options().SetInt(TIntOption::FavoritesHeight, height());
}

void TfrmFavorites::PopupAt(const QPoint& globalPos) {
  move(globalPos);
  show();
  FTree->setFocus();
}

// A folder is toggled and the window stays open; for a file the window hides, even when a shortcut
// has no target and nothing was opened. Shortcuts go to OpenAddress, other files to OpenFile, and
// either callback may be unset.
void TfrmFavorites::Activate(const QModelIndex& viewIndex) {
  const QModelIndex index = FNames->mapToSource(viewIndex);
  if (!index.isValid()) return;
  if (FModel->isDir(index)) {
    FTree->setExpanded(viewIndex, !FTree->isExpanded(viewIndex));
    return;
  }
  const QString path = FModel->filePath(index);
  if (IsInternetShortcut(path)) {
    const QString target = ShortcutTarget(path);
    if (!target.isEmpty() && FHost.OpenAddress) FHost.OpenAddress(target, Options().GetBool(TBoolOption::FavoritesNewWin));
  } else if (FHost.OpenFile) {
    FHost.OpenFile(path);
  }
  hide();
}

// With automatic expanding only one folder of a level is open at a time.
void TfrmFavorites::CollapseSiblings(const QModelIndex& index) {
  if (!Options().GetBool(TBoolOption::KBAutoExpand)) return;
  const QAbstractItemModel* model = FTree->model();
  // Walks the rows beside the expanded one: with A open, expanding C collapses A. Collapsing does
  // not emit expanded, so this does not call itself again.
  for (int row = 0; row < model->rowCount(index.parent()); ++row) {
    const QModelIndex sibling = model->index(row, 0, index.parent());
    if (sibling != index && FTree->isExpanded(sibling)) FTree->collapse(sibling);
  }
}

void TfrmFavorites::NewFolder() {
  const QModelIndex current = FNames->mapToSource(FTree->currentIndex());
  const QString selected = current.isValid() ? FModel->filePath(current) : FRoot;
  // A selected file stands for the folder it lies in: with News/a.url selected the new folder goes
  // into News. Without a selection it goes into the favorites folder.
  NewFavoritesFolder(this, QFileInfo(selected).isDir() ? selected : QFileInfo(selected).absolutePath());
}

#include "sidebar/favorites_page.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMetaMethod>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/launcher.h"
#include "settings/data_files.h"
#include "settings/language.h"
#include "settings/options.h"
#include "sidebar/favorites_search.h"
#include "sidebar/find_panel.h"
#include "sidebar/folder_tree.h"
#include "sidebar/slider_host.h"
#include "util/internet_shortcut.h"

namespace {
QString Text(const char* key) { return Language().GetText("KELIONBAR", key); }
}  // namespace

TFavoritesPage::TFavoritesPage(TSliderHost& host, QWidget* parent)
    : QWidget(parent), FHost(host), shFavorites(new TFolderTree(QStringLiteral(".url"))), FFind(new TFindPanel), FStack(new QStackedWidget) {
  setObjectName(QStringLiteral("tsFavorites"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* bar = new QToolBar(this);
  bar->setIconSize(QSize(16, 16));
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  FAdd = bar->addAction(QIcon::fromTheme(QStringLiteral("bookmark-new")), Text("AddFavorite"),
                        this, &TFavoritesPage::AddFavoriteRequested);
  FOrganize = bar->addAction(QIcon::fromTheme(QStringLiteral("bookmarks-organize")), Text("OrganizeFavorites"),
                             this, &TFavoritesPage::OrganizeFavoritesRequested);
  tbFindFavorite = bar->addAction(QIcon::fromTheme(QStringLiteral("edit-find")), Text("FindFavorites"));
  tbFindFavorite->setCheckable(true);
  connect(tbFindFavorite, &QAction::toggled, this, &TFavoritesPage::ShowFind);
  bar->addAction(QIcon::fromTheme(QStringLiteral("view-refresh"), style()->standardIcon(QStyle::SP_BrowserReload)),
                 Text("Refresh"), this, &TFavoritesPage::Reload);
  bar->addAction(QIcon::fromTheme(QStringLiteral("folder-new"), style()->standardIcon(QStyle::SP_FileDialogNewFolder)),
                 Text("NewFolder"), this, [this] { shFavorites->NewFolder(Text("NewFolderName")); });
  column->addWidget(bar);
  column->addWidget(FStack, 1);
  FStack->addWidget(shFavorites);
  FStack->addWidget(FFind);
  shFavorites->setObjectName(QStringLiteral("shFavorites"));
  shFavorites->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(shFavorites, &QTreeView::clicked, this, &TFavoritesPage::Clicked);
  connect(shFavorites, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    const QModelIndex index = shFavorites->indexAt(pos);
    if (index.isValid()) Q_EMIT ItemMenuRequested(shFavorites->PathOf(index), shFavorites->viewport()->mapToGlobal(pos));
  });
  connect(FFind, &TFindPanel::FindRequested, this, &TFavoritesPage::Find);
  connect(FFind, &TFindPanel::Chosen, this,
          [this](const QString& address) { FHost.OpenLocation(address, Options().GetBool(TBoolOption::FavoritesNewWin)); });
}

void TFavoritesPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  UpdateButtons();
}

void TFavoritesPage::UpdateButtons() {
  FAdd->setVisible(isSignalConnected(QMetaMethod::fromSignal(&TFavoritesPage::AddFavoriteRequested)));
  FOrganize->setVisible(isSignalConnected(QMetaMethod::fromSignal(&TFavoritesPage::OrganizeFavoritesRequested)));
}

void TFavoritesPage::Reload() {
  FLoaded = true;
  shFavorites->SetRootFolder(FavoritesFolder());
}

// A folder opens or closes; a shortcut opens its address, another file
// opens with the desktop's program for it.
void TFavoritesPage::Clicked(const QModelIndex& index) {
  if (shFavorites->IsFolder(index)) {
    shFavorites->setExpanded(index, !shFavorites->isExpanded(index));
    return;
  }
  OpenFile(shFavorites->PathOf(index));
}

void TFavoritesPage::OpenFile(const QString& path) {
  if (IsInternetShortcut(path)) {
    const QString address = ShortcutTarget(path);
    if (!address.isEmpty()) FHost.OpenLocation(address, Options().GetBool(TBoolOption::FavoritesNewWin));
  } else if (QFileInfo(path).isFile()) {
    OpenDocument(path);
  }
}

void TFavoritesPage::ShowFind(bool on) {
  FStack->setCurrentWidget(on ? static_cast<QWidget*>(FFind) : shFavorites);
  if (on) FFind->Edit()->setFocus();
}

void TFavoritesPage::Find(const QString& text) {
  QList<TFindPanel::TResult> results;
  for (const TFoundFavorite& found : FindFavorites(FavoritesFolder(), text)) results.append({found.Title, found.Address});
  FFind->ShowResults(results);
}

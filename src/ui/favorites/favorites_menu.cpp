/*
 * Keeps the favorites menu in step with its folder without rebuilding it for each change. Changes
 * of folder, style or disk content only mark the menu stale; a queued timer or the opening of the
 * menu then calls Rebuild, which replaces what follows the fixed entries.
 */
#include "ui/favorites/favorites_menu.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <utility>

#include "platform/folder_watcher.h"
#include "settings/language.h"

TFavoritesMenu::TFavoritesMenu(QMenu* root, QAction* addFavorite, QAction* organize, QObject* parent)
    : QObject(parent), FRoot(root), FFiller(new TFolderMenuFiller(this)), FWatcher(new TFolderWatcher(this)) {
  FRoot->clear();
  FRoot->addAction(addFavorite);
  FRoot->addAction(organize);
  FOpenAll = FRoot->addAction(Language().GetGlobalText(QStringLiteral("OpenAllFavorites")));
  FOpenAll->setObjectName(QStringLiteral("miOpenAll"));
  FRoot->addSeparator();
  FFiller->Adopt(FRoot);
  // Sent through the filler's own signal, so one connection serves this entry and those in the
  // submenus.
  connect(FOpenAll, &QAction::triggered, this, [this] { Q_EMIT FFiller->OpenAllChosen(FFolder); });
  connect(FWatcher, &TFolderWatcher::Changed, this, &TFavoritesMenu::MarkStale);
  connect(FRoot, &QMenu::aboutToShow, this, [this] {
    if (FStale) Rebuild();
  });
  SetStyle(FFiller->Style());
}

void TFavoritesMenu::SetFolder(const QString& folder) {
  FFolder = folder;
  FWatcher->SetFolder(folder);
  FOpenAll->setStatusTip(folder);
  MarkStale();
}

void TFavoritesMenu::SetStyle(const TFolderMenuFiller::TStyle& style) {
  FFiller->SetStyle(style);
  FOpenAll->setVisible(style.ShowOpenAll);
  MarkStale();
}

void TFavoritesMenu::MarkStale() {
  FStale = true;
  // Several calls before the timer fires share one rebuild.
  if (std::exchange(FRebuildQueued, true)) return;
  QTimer::singleShot(0, this, [this] {
    FRebuildQueued = false;
    // An open menu is left alone and stays stale, so its next opening rebuilds it.
    if (FStale && !FRoot->isVisible()) Rebuild();
  });
}

void TFavoritesMenu::Rebuild() {
  FWatcher->Pause();
  const QList<QAction*> actions = FRoot->actions();
  for (qsizetype i = kFixedEntries; i < actions.size(); ++i) {
    FRoot->removeAction(actions[i]);
    // A submenu owns its menu action, so deleting the submenu removes both.
    if (QMenu* submenu = actions[i]->menu()) submenu->deleteLater();
    else if (actions[i]->parent() == FRoot) actions[i]->deleteLater();
  }
  FFiller->Adopt(FRoot);
  if (!FFolder.isEmpty()) FFiller->FillLevel(FRoot, FFolder, true);
  FStale = false;
  FWatcher->Resume();
}

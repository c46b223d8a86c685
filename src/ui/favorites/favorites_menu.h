#pragma once

#include <QObject>
#include <QString>

#include "ui/favorites/folder_menu.h"

class QAction;
class QMenu;
class TFolderWatcher;

// The Favorites menu: Add, Organize, Open all and a separator, then the
// favorites folder. The content is built at the first idle moment and again
// whenever it went stale (the folder changed, an option of its look
// changed); a stale menu that opens is rebuilt first. Submenus fill when
// they first open and stay filled until the next rebuild.
class TFavoritesMenu : public QObject {
  Q_OBJECT
 public:
  TFavoritesMenu(QMenu* root, QAction* addFavorite, QAction* organize, QObject* parent = nullptr);

  void SetFolder(const QString& folder);
  const QString& Folder() const { return FFolder; }
  void SetStyle(const TFolderMenuFiller::TStyle& style);

  // The content no longer matches the folder: rebuilt when the event loop is
  // next idle, or when the menu opens before that.
  void MarkStale();
  bool IsStale() const { return FStale; }
  void Rebuild();

  TFolderMenuFiller& Filler() { return *FFiller; }

  // The number of fixed entries before the folder's content.
  static constexpr int kFixedEntries = 4;

 private:
  QMenu* FRoot;
  QAction* FOpenAll;
  TFolderMenuFiller* FFiller;
  TFolderWatcher* FWatcher;
  QString FFolder;
  bool FStale = true;
  bool FRebuildQueued = false;
};

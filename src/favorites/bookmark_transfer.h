#pragma once

#include <QList>
#include <QString>

#include "favorites/bookmark_file.h"

// Bookmark files to and from the favorites folder: a bookmark becomes an
// internet shortcut, a folder a folder, and back.

struct TImportCount {
  int Imported = 0;  // shortcuts written
  int Folders = 0;   // folders made
  int Skipped = 0;   // entries without an address we can open, or already there
};

// Writes the tree into `folder`. The browser's toolbar folder goes into the
// Links folder `linksFolder` (when given). Titles become safe file names; a
// name already used by a favorite for the same address is skipped, one used
// by another favorite gets " (2)", ... Separators are not kept. Throws
// EFileError when a folder or file cannot be written (what was written
// before stays).
TImportCount ImportBookmarks(const QList<TBookmarkNode>& nodes, const QString& folder, const QString& linksFolder);

// The favorites folder as a tree: folders first, then files, each sorted by
// name without regard to letter case. A shortcut gives its address, another
// file its file address; the Links folder is marked as the toolbar folder.
QList<TBookmarkNode> ReadFavoritesTree(const QString& folder, const QString& linksFolder);

// Writes the favorites to a bookmark file; throws EFileError when it cannot.
// Returns the number of bookmarks written.
int ExportFavorites(const QString& favoritesFolder, const QString& linksFolder, const QString& file);

#pragma once

#include <QString>

// Where the favorites live: the "Favorites" shell folder, and the Links
// folder inside it that the links bar shows.

// The favorites folder; empty when the shell folder names no existing
// directory.
QString FavoritesFolder();

// The favorites folder, made when it does not exist yet (at the place the
// "Shell Folders" value names), with its Links folder. Empty when no place
// is known or it cannot be made.
QString EnsureFavoritesFolder();

// The Links folder of a favorites folder: its "LinksFolderName" (the
// toolbar's setting, "Links" by default). Empty for an empty favorites
// folder.
QString LinksFolderOf(const QString& favoritesFolder);

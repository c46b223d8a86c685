#pragma once

#include <QString>

// Where the favorites live: the favorites folder (settings' FavoritesFolder)
// and the Links folder inside it that the links bar shows.

// The favorites folder, made when it does not exist yet, with its Links
// folder. Empty when it cannot be made.
QString EnsureFavoritesFolder();

// The Links folder of a favorites folder: its "LinksFolderName" (the
// toolbar's setting, "Links" by default). Empty for an empty favorites
// folder.
QString LinksFolderOf(const QString& favoritesFolder);

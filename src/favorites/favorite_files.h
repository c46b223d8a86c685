#pragma once

#include <QString>

// Changes to the favorites folder: new favorites, new folders, renames.
// Names come from page titles and bookmark files, so every name passes
// FavoriteFileName before it becomes part of a path.

// A title as one file name: "/" and control characters become blanks, runs
// of blanks shrink to one, leading dots and blanks are dropped (no hidden
// files, no "." or ".."), and the name is cut to fit the file system's limit
// with room for an extension. "Untitled" when nothing is left.
QString FavoriteFileName(const QString& title);

// The path of the shortcut a favorite named `name` gets in `folder`.
QString FavoritePath(const QString& folder, const QString& name);

// Writes the favorite `name` (made safe) for `url` into `folder`, replacing a
// favorite of that name. Returns the path; throws EFileError when the folder
// or the file cannot be written.
QString SaveFavorite(const QString& folder, const QString& name, const QString& url);

// A new subfolder of `parent` named `name` (made safe); " (2)", " (3)", ...
// when the name is taken. Returns its path; throws EFileError on failure.
QString MakeFavoritesFolder(const QString& parent, const QString& name);

// A free name in `folder` for `stem` + `suffix`: the name itself, else
// "stem (2)suffix", "stem (3)suffix", ...
QString FreePathFor(const QString& folder, const QString& stem, const QString& suffix);

// The path a rename leads to: a folder takes the new name in its parent; a
// file keeps its folder and extension ("Home.url" renamed "Start" becomes
// "Start.url"). Empty when the new name is empty or unusable.
QString RenamedPath(const QString& path, const QString& newName);

// Renames the file or folder as RenamedPath says. False (and nothing
// changed) when the name is unusable, already in use, or the rename fails.
bool RenameKeepingExtension(const QString& path, const QString& newName);

// The name a rename proposes: a file's name without its extension, a
// folder's name.
QString EditableName(const QString& path);

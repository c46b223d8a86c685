#pragma once

#include <QString>

class QWidget;

// Import and Export of the favorites as a bookmark file, asking for the
// file and telling the outcome.

// Reads a bookmark file chosen by the user into the favorites folder and
// tells how many favorites and folders came in and how many were skipped.
void ImportBookmarksInteractive(QWidget* owner, const QString& favoritesFolder, const QString& linksFolder);
// The same for a given file, without asking for one.
void ImportBookmarksFrom(QWidget* owner, const QString& file, const QString& favoritesFolder, const QString& linksFolder);

// Writes the favorites to a bookmark file chosen by the user.
void ExportFavoritesInteractive(QWidget* owner, const QString& favoritesFolder, const QString& linksFolder);

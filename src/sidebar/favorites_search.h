#pragma once

#include <QList>
#include <QString>

// A shortcut of the favorites folder that a search found.
struct TFoundFavorite {
  QString Title;    // the file name without ".url"
  QString Address;  // the shortcut's target
  bool operator==(const TFoundFavorite&) const = default;
};

// The shortcuts under folder whose name or target contains text, letter
// case ignored: in each folder those of its subfolders first (folders whose
// names begin with "." are skipped), then its own, in the order the file
// system lists them.
QList<TFoundFavorite> FindFavorites(const QString& folder, const QString& text);

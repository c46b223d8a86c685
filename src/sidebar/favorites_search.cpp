#include "sidebar/favorites_search.h"

#include <QDir>

#include "util/internet_shortcut.h"

namespace {
void Walk(const QDir& folder, const QString& text, QList<TFoundFavorite>& found) {
  for (const QString& sub : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted))
    if (!sub.startsWith(u'.')) Walk(QDir(folder.filePath(sub)), text, found);
  // Name filters ignore letter case: ".URL" files are found too.
  for (const QString& name : folder.entryList({QStringLiteral("*.url")}, QDir::Files, QDir::Unsorted)) {
    const QString title = name.left(name.size() - 4);
    const QString address = ShortcutTarget(folder.filePath(name));
    if (title.contains(text, Qt::CaseInsensitive) || address.contains(text, Qt::CaseInsensitive))
      found.append({title, address});
  }
}
}  // namespace

QList<TFoundFavorite> FindFavorites(const QString& folder, const QString& text) {
  QList<TFoundFavorite> found;
  if (!text.isEmpty() && QDir(folder).exists()) Walk(QDir(folder), text, found);
  return found;
}

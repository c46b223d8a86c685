/*
 * Reads one level of a groups folder into two separately sorted lists, ready for a menu.
 * Subfolders are listed but not entered; the caller asks again with an entry's path.
 */
#include "groups/group_folder.h"

#include <QDir>
#include <algorithm>

#include "util/menu_text.h"

namespace {
void SortByCaption(QList<TGroupMenuEntry>& entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const TGroupMenuEntry& a, const TGroupMenuEntry& b) {
    return a.Caption.compare(b.Caption, Qt::CaseInsensitive) < 0;
  });
}
}  // namespace

TGroupFolderContent GroupFolderContent(const QString& folder) {
  const QDir dir(folder);
  TGroupFolderContent content;
  for (const QFileInfo& info : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
    content.Folders.append({EscapeAmpersands(info.fileName()), info.absoluteFilePath()});
  // Name filters ignore letter case by default, so "Work.KGF" is found too; the four characters
  // cut are the extension with its dot.
  for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.kgf")}, QDir::Files))
    content.Groups.append({EscapeAmpersands(info.fileName().chopped(4)), info.absoluteFilePath()});
  SortByCaption(content.Folders);
  SortByCaption(content.Groups);
  return content;
}

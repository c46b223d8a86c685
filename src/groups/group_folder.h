#pragma once

#include <QList>
#include <QString>

// One item of the KelionGroups menu's folder content: a subfolder or a group
// file, with its menu caption ("&" doubled; a group's is its file name
// without the extension) and its full path.
struct TGroupMenuEntry {
  QString Caption;
  QString Path;
  bool operator==(const TGroupMenuEntry&) const = default;
};

// What a folder of the KelionGroups tree shows: its subfolders, then its
// group files, each kind sorted by caption without regard to letter case.
struct TGroupFolderContent {
  QList<TGroupMenuEntry> Folders;
  QList<TGroupMenuEntry> Groups;
  bool IsEmpty() const { return Folders.isEmpty() && Groups.isEmpty(); }
};

TGroupFolderContent GroupFolderContent(const QString& folder);

/*
 * Moves bookmarks between a parsed bookmark tree and a folder of shortcut files, in both
 * directions. On import, one importer object walks the tree: its folder and subfolder steps call
 * each other level by level, bookmarks are written as they are met, and the shared counts grow
 * along the way. On export, the folder is read back into the same kind of tree, which is turned
 * into one file and then counted. The disk itself is the record of what was imported before, so
 * duplicates are found by looking at existing files.
 */
#include "favorites/bookmark_transfer.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <algorithm>

#include "favorites/favorite_files.h"
#include "util/errors.h"
#include "util/internet_shortcut.h"

namespace {
// Addresses a tab can open. Queries of a browser's own bookmark store
// ("place:") and entries without an address are not bookmarks of a page.
bool IsOpenableAddress(const QString& url) {
  const QUrl parsed(url);
  // An address without a scheme, such as "page.html", parses as valid but is still refused here.
  return !url.isEmpty() && parsed.isValid() && !parsed.scheme().isEmpty() &&
         parsed.scheme().compare(QLatin1String("place"), Qt::CaseInsensitive) != 0;
}

class TImporter {
 public:
  // Shared by the whole recursion, so it is complete only when the outermost Folder call returns.
  TImportCount Count;

  // Nodes are handled in list order, so of two bookmarks with one title and different addresses
  // the earlier gets the plain name.
  void Folder(const QList<TBookmarkNode>& nodes, const QString& folder, const QString& linksFolder, int depth) {
    for (const TBookmarkNode& node : nodes) {
      switch (node.Kind) {
        case TBookmarkNode::TKind::Separator:
          break;
        case TBookmarkNode::TKind::Bookmark:
          Bookmark(node, folder);
          break;
        case TBookmarkNode::TKind::Folder:
          Subfolder(node, folder, linksFolder, depth);
          break;
      }
    }
  }

 private:
  void Bookmark(const TBookmarkNode& node, const QString& folder) {
    if (!IsOpenableAddress(node.Url)) {
      ++Count.Skipped;
      return;
    }
    // An untitled bookmark is named after its host; an address with no host, such as
    // "about:blank", ends up as "Untitled".
    const QString stem = FavoriteFileName(node.Title.isEmpty() ? QUrl(node.Url).host() : node.Title);
    QString path = folder + QLatin1Char('/') + stem + QStringLiteral(".url");
    // Walks the numbered names until one is free or already holds this address. With "News.url"
    // for address A and "News (2).url" for B, importing B as "News" stops at the second file and
    // is skipped, while C is written to "News (3).url".
    for (int n = 2; QFileInfo::exists(path); ++n) {
      if (ShortcutTarget(path) == node.Url) {
        ++Count.Skipped;
        return;
      }
      // The number is filled into the literal alone, so a "%1" inside a title stays as it is.
      path = folder + QLatin1Char('/') + stem + QStringLiteral(" (%1).url").arg(n);
    }
    WriteInternetShortcut(path, node.Url);
    ++Count.Imported;
  }

  // A folder of the same name is filled, not doubled, so importing a file
  // twice adds nothing the second time.
  void Subfolder(const TBookmarkNode& node, const QString& folder, const QString& linksFolder, int depth) {
    // Only a toolbar folder at the top level is redirected; deeper down, or without a Links
    // folder, it is made under its own title.
    QString path = node.ToolbarFolder && !linksFolder.isEmpty() && depth == 0
                       ? linksFolder
                       : folder + QLatin1Char('/') + FavoriteFileName(node.Title);
    // A plain file in the way cannot be filled, so the folder takes a free numbered name, which
    // the next step then creates.
    if (QFileInfo(path).exists() && !QFileInfo(path).isDir()) path = FreePathFor(folder, FavoriteFileName(node.Title), QString());
    if (!QFileInfo::exists(path)) {
      if (!QDir().mkpath(path)) throw EFileError(QStringLiteral("Cannot make the folder %1").arg(path));
      ++Count.Folders;
    }
    Folder(node.Children, path, linksFolder, depth + 1);
  }
};

// Links to folders above could make a tree without end: it is read to the
// depth a bookmark file keeps.
QList<TBookmarkNode> ReadTree(const QString& folder, const QString& linksFolder, int depth) {
  QList<TBookmarkNode> folders;
  QList<TBookmarkNode> files;
  const QDir dir(folder);
  for (const QFileInfo& info : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Files, QDir::Name | QDir::IgnoreCase | QDir::DirsFirst)) {
    TBookmarkNode node;
    // Not every file system records a creation time; the time of the last change stands in for it.
    node.AddDate = info.birthTime().isValid() ? info.birthTime().toSecsSinceEpoch() : info.lastModified().toSecsSinceEpoch();
    if (info.isDir()) {
      // A folder at the limit is left out entirely, while the files beside it are still read.
      if (depth >= kMaxBookmarkDepth) continue;
      node.Kind = TBookmarkNode::TKind::Folder;
      node.Title = info.fileName();
      // Both paths are cleaned first, so a doubled or trailing slash does not hide a match.
      node.ToolbarFolder = !linksFolder.isEmpty() && QDir::cleanPath(info.absoluteFilePath()) == QDir::cleanPath(linksFolder);
      node.Children = ReadTree(info.absoluteFilePath(), linksFolder, depth + 1);
      folders.append(node);
    } else {
      const bool shortcut = IsInternetShortcut(info.fileName());
      // Only a shortcut loses its extension: "a.b.url" becomes "a.b", but "notes.txt" keeps its
      // full name.
      node.Title = shortcut ? info.completeBaseName() : info.fileName();
      node.Url = shortcut ? ShortcutTarget(info.absoluteFilePath()) : QUrl::fromLocalFile(info.absoluteFilePath()).toString();
      if (!node.Url.isEmpty()) files.append(node);
    }
  }
  return folders + files;
}

// A folder adds what it contains, not itself: one holding two bookmarks, a separator and an empty
// folder counts 2.
int CountBookmarks(const QList<TBookmarkNode>& nodes) {
  int count = 0;
  for (const TBookmarkNode& node : nodes)
    count += node.Kind == TBookmarkNode::TKind::Folder ? CountBookmarks(node.Children) : node.Kind == TBookmarkNode::TKind::Bookmark;
  return count;
}
}  // namespace

TImportCount ImportBookmarks(const QList<TBookmarkNode>& nodes, const QString& folder, const QString& linksFolder) {
  // Bookmarks at the top level are written straight into this folder, so it must exist before the
  // walk starts.
  if (!QDir().mkpath(folder)) throw EFileError(QStringLiteral("Cannot make the folder %1").arg(folder));
  TImporter importer;
  importer.Folder(nodes, folder, linksFolder, 0);
  return importer.Count;
}

QList<TBookmarkNode> ReadFavoritesTree(const QString& folder, const QString& linksFolder) {
  return ReadTree(folder, linksFolder, 0);
}

int ExportFavorites(const QString& favoritesFolder, const QString& linksFolder, const QString& file) {
  const QList<TBookmarkNode> tree = ReadFavoritesTree(favoritesFolder, linksFolder);
  // The data goes to a temporary file that replaces the target on commit, so a failed export
  // leaves an earlier file untouched.
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly) || out.write(WriteBookmarkFile(tree)) < 0 || !out.commit())
    throw EFileError(QStringLiteral("Cannot write %1: %2").arg(file, out.errorString()));
  return CountBookmarks(tree);
}

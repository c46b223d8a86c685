/*
 * Lists one folder as menu entries and works out what opening all of them means. Each entry
 * carries its target in a hint, and the links bar's form puts a caption before it, which is
 * stripped again before the target is classified. Open all reads the level in menu form, then
 * turns the hints into steps; nothing is opened here.
 */
#include "favorites/folder_level.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "util/internet_shortcut.h"
#include "util/menu_text.h"

namespace {
// Compares the finished captions, after shortening and doubling of "&"; entries with equal
// captions keep the order of the listing.
void SortByCaption(QList<TFolderEntry>& entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const TFolderEntry& a, const TFolderEntry& b) {
    return a.Caption.compare(b.Caption, Qt::CaseInsensitive) < 0;
  });
}

// Menus and buttons take "&" for an accelerator mark, so captions double it;
// the links bar's hints carry the name as it is.
QString MenuCaption(const QString& name) { return EscapeAmpersands(ShortenCaption(name)); }

TFolderEntry FolderEntry(const QFileInfo& info, const TLevelOptions& options) {
  const QString path = info.absoluteFilePath();
  // In menu form the hint stays empty, which is what makes Open all pass over subfolders.
  return {TEntryKind::Folder, MenuCaption(info.fileName()), options.LinksForm ? path : QString(), path};
}

// The caption drops the real extension, however long: "readme.html" reads
// "readme", "a.js" reads "a".
TFolderEntry FileEntry(const QFileInfo& info, const TLevelOptions& options) {
  const QString path = info.absoluteFilePath();
  // A name with nothing before its last dot would leave an empty caption, so it is shown whole.
  const QString stem = info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName();
  const QString target = IsInternetShortcut(path) ? ShortcutTarget(path) : path;
  // The line break is the mark LaunchTarget splits at: "News", the break and an address give back
  // the address.
  const QString hint = options.LinksForm ? ShortenCaption(stem) + QStringLiteral("\r\n") + target : target;
  return {TEntryKind::File, MenuCaption(stem), hint, path};
}
}  // namespace

QList<TFolderEntry> ReadFolderLevel(const QString& folder, const TLevelOptions& options) {
  QList<TFolderEntry> entries;
  if (options.ShowOpenAll) {
    entries.append({TEntryKind::OpenAll, QString(), folder, QString()});
    entries.append({TEntryKind::Separator, QString(), QString(), QString()});
  }
  const QDir dir(folder);
  // An empty path means the current directory to QDir, so it is tested separately.
  if (folder.isEmpty() || !dir.exists()) return entries;
  QList<TFolderEntry> folders;
  for (const QFileInfo& info : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
    folders.append(FolderEntry(info, options));
  QList<TFolderEntry> files;
  for (const QFileInfo& info : dir.entryInfoList(QDir::Files)) files.append(FileEntry(info, options));
  SortByCaption(folders);
  SortByCaption(files);
  return entries + folders + files;
}

QString LaunchTarget(const QString& hint) {
  const int lineBreak = hint.indexOf(QStringLiteral("\r\n"));
  return lineBreak < 0 ? hint : hint.mid(lineBreak + 2);
}

TTargetKind KindOfTarget(const QString& target) {
  if (target.trimmed().isEmpty()) return TTargetKind::None;
  const QFileInfo info(target);
  // Only absolute paths are looked up on disk; a relative name is taken as an address even if such
  // a file exists in the working directory.
  if (QDir::isAbsolutePath(target) && info.exists()) return info.isDir() ? TTargetKind::Folder : TTargetKind::File;
  return TTargetKind::Address;
}

QList<TOpenAllStep> OpenAllSteps(const QList<QString>& hints, bool activeIsIdleBlank) {
  QList<TOpenAllStep> steps;
  bool first = true;
  for (const QString& hint : hints) {
    const QString target = LaunchTarget(hint);
    const TTargetKind kind = KindOfTarget(target);
    const bool mayUseActive = first && activeIsIdleBlank;
    // The first hint uses up the idle tab even if it yields no step: for an empty hint, an address
    // and a file, the address gets a new tab and the file goes to the desktop.
    first = false;
    if (kind == TTargetKind::File) steps.append({target, true, false});
    else if (kind == TTargetKind::Address) steps.append({target, false, !mayUseActive});
  }
  return steps;
}

QList<QString> OpenAllHints(const QString& folder) {
  QList<QString> hints;
  // Default options leave out the Open all entry and its separator, so the hints stand for folder
  // content alone.
  for (const TFolderEntry& entry : ReadFolderLevel(folder, {})) hints.append(entry.Hint);
  return hints;
}

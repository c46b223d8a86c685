/*
 * Turns titles and typed names into paths and carries out the changes on disk. Names from titles
 * are repaired until they fit, while names typed for a rename are accepted or refused unchanged.
 * Saving replaces an existing file, making a folder looks for a free numbered name, and renaming
 * refuses a name in use. The rename functions share one rule for what counts as an extension, so
 * the name offered for editing and the path built from the answer fit together.
 */
#include "favorites/favorite_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "util/errors.h"
#include "util/internet_shortcut.h"

namespace {
// Names are limited in bytes (255 on the usual file systems); UTF-8 takes up
// to four bytes a character, and ".url" and " (99)" need room.
constexpr int kMaxNameBytes = 240;

// Drops one UTF-16 unit at a time until the UTF-8 form fits: 81 euro signs take 243 bytes, so with
// a limit of 240 the last goes and 80 remain.
QString CutToBytes(const QString& text, int maxBytes) {
  QString out = text;
  while (out.toUtf8().size() > maxBytes) out.chop(1);
  // A character outside the basic plane is two units; when only its second half was cut, the first
  // must go too.
  if (!out.isEmpty() && out.back().isHighSurrogate()) out.chop(1);
  return out;
}

// A name typed by the user is taken as it is or not at all.
bool IsUsableName(const QString& name) {
  if (name.startsWith(QLatin1Char('.')) || name.toUtf8().size() > kMaxNameBytes) return false;
  return std::none_of(name.cbegin(), name.cend(), [](QChar c) {
    return c == QLatin1Char('/') || c.category() == QChar::Other_Control;
  });
}

// Folders have no extension, so "v1.2" is all name. For a file only the last part counts:
// "a.tar.gz" gives ".gz", and a name with nothing before its only dot gives none.
QString SuffixOf(const QFileInfo& info) {
  return info.isDir() || info.suffix().isEmpty() || info.completeBaseName().isEmpty() ? QString()
                                                                                         : QLatin1Char('.') + info.suffix();
}
}  // namespace

QString FavoriteFileName(const QString& title) {
  QString name;
  // Blanks rather than nothing, so the words stay apart: "AC/DC" becomes "AC DC", and "../etc"
  // becomes ".. etc", which the steps below reduce to "etc".
  for (const QChar c : title) name += (c == QLatin1Char('/') || c.category() == QChar::Other_Control) ? QChar(' ') : c;
  name = name.simplified();
  while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char(' '))) name.remove(0, 1);
  // The cut can fall right after a word and leave a blank at the end, hence the second trim.
  name = CutToBytes(name, kMaxNameBytes).trimmed();
  return name.isEmpty() ? QStringLiteral("Untitled") : name;
}

QString FavoritePath(const QString& folder, const QString& name) {
  return folder + QLatin1Char('/') + FavoriteFileName(name) + QStringLiteral(".url");
}

QString SaveFavorite(const QString& folder, const QString& name, const QString& url) {
  if (!QDir().mkpath(folder)) throw EFileError(QStringLiteral("Cannot make the folder %1").arg(folder));
  const QString path = FavoritePath(folder, name);
  // Checked before anything is removed, so a folder that happens to bear the shortcut's name is
  // refused, not replaced.
  if (QFileInfo(path).isDir()) throw EFileError(QStringLiteral("%1 is a folder").arg(path));
  // A new favorite replaces the old one whole: none of its values is kept.
  if (QFileInfo::exists(path) && !QFile::remove(path))
    throw EFileError(QStringLiteral("Cannot replace %1").arg(path));
  WriteInternetShortcut(path, url);
  return path;
}

// Only looks for the name and creates nothing; the caller has to make the file or folder.
QString FreePathFor(const QString& folder, const QString& stem, const QString& suffix) {
  QString path = folder + QLatin1Char('/') + stem + suffix;
  for (int n = 2; QFileInfo::exists(path); ++n) path = folder + QLatin1Char('/') + stem + QStringLiteral(" (%1)").arg(n) + suffix;
  return path;
}

QString MakeFavoritesFolder(const QString& parent, const QString& name) {
  // mkpath also succeeds on a folder that exists, so the path has to be a free one for the result
  // to be a new folder.
  const QString path = FreePathFor(parent, FavoriteFileName(name), QString());
  if (!QDir().mkpath(path)) throw EFileError(QStringLiteral("Cannot make the folder %1").arg(path));
  return path;
}

QString RenamedPath(const QString& path, const QString& newName) {
  const QFileInfo info(path);
  const QString trimmed = newName.trimmed();
  if (trimmed.isEmpty() || !info.exists()) return {};
  if (!IsUsableName(trimmed)) return {};
  return info.absolutePath() + QLatin1Char('/') + trimmed + SuffixOf(info);
}

bool RenameKeepingExtension(const QString& path, const QString& newName) {
  const QString target = RenamedPath(path, newName);
  if (target.isEmpty()) return false;
  // An unchanged name is a success and must be tested first, since the next check would find the
  // item itself and call the name taken.
  if (target == QFileInfo(path).absoluteFilePath()) return true;
  if (QFileInfo::exists(target)) return false;
  return QDir().rename(path, target);
}

QString EditableName(const QString& path) {
  const QFileInfo info(path);
  const QString suffix = SuffixOf(info);
  // Cuts exactly what RenamedPath adds back: "a.tar.gz" is offered as "a.tar" and regains ".gz".
  return info.fileName().left(info.fileName().size() - suffix.size());
}

/*
 * Copies or moves trees of group files, fills a new groups folder from the defaults, and renames
 * single group files. Copying works from the deepest folders upwards and carries on past files
 * that fail, without reporting them. Renaming instead stops at the first problem with a translated
 * error.
 */
#include "groups/group_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "settings/language.h"
#include "util/errors.h"
#include "util/whole_file.h"

// Language section: KelionGroups

namespace {
// A copy that replaces the target only once it is whole.
bool CopyReplacing(const QString& source, const QString& target) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = in.readAll();
  // A read that broke off must not replace a good target with part of the data.
  return in.error() == QFileDevice::NoError && SaveWholeFile(target, bytes);
}

// Never returns, so the checks that call it need no return of their own.
[[noreturn]] void RefuseRename(const char* key, const QString& name) {
  throw EFileError(Language().GetText(QStringLiteral("KelionGroups"), QString::fromLatin1(key))
                       .replace(QStringLiteral("%name"), name));
}
}  // namespace

void CopyGroupTree(const QString& source, const QString& target, bool move) {
  const QDir from(source);
  // Subfolders go first, so that on a move they can be gone before their parent is removed below.
  for (const QString& name : from.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    if (!name.startsWith(u'.')) CopyGroupTree(from.filePath(name), QDir(target).filePath(name), move);

  const QStringList groups = from.entryList({QStringLiteral("*.kgf")}, QDir::Files, QDir::Name);
  for (const QString& name : groups) {
    // Made only once there is a group to put in it, so folders without groups are not recreated.
    if (!QDir().mkpath(target)) return;
    // The source is removed only after its copy was saved; a failed copy leaves it in place.
    if (CopyReplacing(from.filePath(name), QDir(target).filePath(name)) && move) QFile::remove(from.filePath(name));
  }
  // rmdir removes only an empty folder, so one that still holds other files stays.
  if (move && !groups.isEmpty()) QDir().rmdir(source);
}

void SeedKelionGroups(const QString& programFolder, const QString& defaultDataFolder, const QString& groupsFolder) {
  // An existing groups folder, even an empty one, is never filled again.
  if (QDir(groupsFolder).exists() || !QDir().mkpath(groupsFolder)) return;
  const QString defaultGroups = QDir(defaultDataFolder).filePath(QStringLiteral("KelionGroups"));
  // The program's groups must reach the default folder first, because the second copy reads from
  // there.
  CopyGroupTree(QDir(programFolder).filePath(QStringLiteral("KelionGroups")), defaultGroups, true);
  CopyGroupTree(defaultGroups, groupsFolder, false);
}

QString RenameKelionGroupFile(const QString& path, const QString& newName) {
  const QString name = newName.trimmed();
  // The last test finds a null character, which cannot be part of a file name.
  if (name.isEmpty() || name == u'.' || name == QLatin1String("..") || name.contains(u'/') || name.contains(QChar()))
    RefuseRename("BadGroupName", name);
  const QFileInfo old(path);
  // "Work" becomes "Work.kgf", while "Work.KGF" is kept as typed.
  const QString target = old.dir().filePath(name.endsWith(QLatin1String(".kgf"), Qt::CaseInsensitive)
                                                ? name
                                                : name + QStringLiteral(".kgf"));
  // Must precede the next check, which would otherwise report the file's own name as taken.
  if (QFileInfo(target).absoluteFilePath() == old.absoluteFilePath()) return path;
  if (QFileInfo::exists(target)) RefuseRename("GroupNameTaken", name);
  if (!QFile::rename(path, target)) RefuseRename("CannotRename", name);
  return target;
}

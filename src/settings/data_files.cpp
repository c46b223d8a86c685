#include "settings/data_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "platform/folders.h"
#include "platform/shell_folders.h"
#include "settings/list_file.h"

namespace {
bool IsDirectory(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

QString ShellFolderOr(const QString& name, const QString& fallback) {
  const QString folder = ShellFolder(name);
  return IsDirectory(folder) ? folder : fallback;
}

QString InProgramFolder(const QString& name) { return WithTrailingSeparator(ProgramFolder()) + name; }

// Copies source to target unless target exists (QFile::copy never replaces
// a file); with move, deletes source once the copy succeeded.
void CopyUnlessPresent(const QString& source, const QString& target, bool move) {
  if (QFile::copy(source, target) && move) QFile::remove(source);
}
}  // namespace

QString WithTrailingSeparator(const QString& path) {
  return path.endsWith(u'/') ? path : path + u'/';
}

QString DataFolder() {
  const QString base = ShellFolderOr(QStringLiteral("Local AppData"), RoamingAppDataBase());
  const QString folder = WithTrailingSeparator(base) + QStringLiteral("Quandrell/Varkelion/");
  if (!QFileInfo(folder).isDir()) QDir().mkpath(folder);
  return folder;
}

QString KelionGroupsFolder() { return DataFolder() + QStringLiteral("KelionGroups/"); }

QString DefaultDataFolder() { return InProgramFolder(QStringLiteral("DefData")); }

QString LanguagesFolder() { return InProgramFolder(QStringLiteral("Languages")); }

QString PagesFolder() { return InProgramFolder(QStringLiteral("Pages")); }

QString MakerPageUrl(const QString& fileName) {
  return QUrl::fromLocalFile(QDir(PagesFolder()).filePath(fileName)).toString();
}

QString FavoritesFolder() {
  return ShellFolderOr(QStringLiteral("Favorites"), DataFolder() + QStringLiteral("Favorites"));
}

QString HistoryFolder() {
  return ShellFolderOr(QStringLiteral("History"), DataFolder() + QStringLiteral("History"));
}

QString PrepareBlockList() {
  const QString target = DataFolder() + ListFiles::kBlock;
  if (QFileInfo::exists(target)) return target;
  const QString legacy = InProgramFolder(ListFiles::kBlock);
  if (QFileInfo::exists(legacy))
    CopyUnlessPresent(legacy, target, true);
  else if (const QString seed = WithTrailingSeparator(DefaultDataFolder()) + ListFiles::kBlock;
           QFileInfo::exists(seed))
    CopyUnlessPresent(seed, target, false);
  return target;
}

QStringList LoadBlockList() { return LoadListFile(PrepareBlockList()); }

QString PrepareToolbarFile() {
  const QString target = DataFolder() + ListFiles::kToolbar;
  const QString legacy = InProgramFolder(ListFiles::kLegacyToolbar);
  if (!QFileInfo::exists(target) && QFileInfo::exists(legacy)) CopyUnlessPresent(legacy, target, true);
  return target;
}

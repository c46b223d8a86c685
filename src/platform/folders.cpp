/*
 * Derives the program's folders from the standard locations and the executable's place.
 * Configuration and cache share ProgramSubfolder, so both get the same subpath under different
 * bases.
 */
#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
// The static is made on first use, and the reference lets OverrideProgramFolder assign to it.
QString& ProgramFolderOverride() {
  static QString folder;
  return folder;
}

QString Clean(const QString& path) { return QDir::cleanPath(path); }

QString ProgramSubfolder(const QString& base) { return Clean(base + "/Quandrell/Varkelion"); }
}  // namespace

QString ProgramFolder() {
  // Empty means no override, so overriding with an empty text brings back the executable's folder.
  if (!ProgramFolderOverride().isEmpty()) return ProgramFolderOverride();
  return Clean(QCoreApplication::applicationDirPath());
}

void OverrideProgramFolder(const QString& folder) { ProgramFolderOverride() = folder; }

QString ConfigFolder() { return ProgramSubfolder(RoamingAppDataBase()); }

QString LocalAppDataBase() {
  return Clean(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString RoamingAppDataBase() {
  return Clean(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

QString CacheFolder() {
  return ProgramSubfolder(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
}

QString DesktopBase() {
  return Clean(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

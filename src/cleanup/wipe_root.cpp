#include "cleanup/wipe_root.h"

#include <QDir>
#include <QFileInfo>

#include "settings/language.h"

namespace {
QString Refusal(const char* key, const QString& folder, const QString& what) {
  return Language().GetText("CLEANUP", key).replace("%folder", QDir::toNativeSeparators(folder)).replace("%name", what);
}

bool SameFolder(const QString& a, const QString& b) {
  return !b.isEmpty() && QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}
}  // namespace

QString WipeRootRefusal(const QString& folder, const QString& what) {
  if (folder.isEmpty()) return Refusal("RootEmpty", folder, what);
  if (QDir::isRelativePath(folder)) return Refusal("RootRelative", folder, what);
  const QFileInfo info(folder);
  if (!info.exists() || !info.isDir() || info.isSymLink()) return Refusal("RootMissing", folder, what);
  if (info.canonicalFilePath() == QLatin1String("/") || SameFolder(folder, QDir::homePath()))
    return Refusal("RootForbidden", folder, what);
  return {};
}

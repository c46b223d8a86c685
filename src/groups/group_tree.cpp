#include "groups/group_tree.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {
// A copy that replaces the target only once it is whole.
bool CopyReplacing(const QString& source, const QString& target) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = in.readAll();
  QSaveFile out(target);
  return in.error() == QFileDevice::NoError && out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && out.write(bytes) == bytes.size() &&
         out.commit();
}
}  // namespace

void CopyGroupTree(const QString& source, const QString& target, bool move) {
  const QDir from(source);
  for (const QString& name : from.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    if (!name.startsWith(u'.')) CopyGroupTree(from.filePath(name), QDir(target).filePath(name), move);

  const QStringList groups = from.entryList({QStringLiteral("*.kgf")}, QDir::Files, QDir::Name);
  for (const QString& name : groups) {
    if (!QDir().mkpath(target)) return;
    if (CopyReplacing(from.filePath(name), QDir(target).filePath(name)) && move) QFile::remove(from.filePath(name));
  }
  if (move && !groups.isEmpty()) QDir().rmdir(source);
}

void SeedKelionGroups(const QString& programFolder, const QString& defaultDataFolder, const QString& groupsFolder) {
  if (QDir(groupsFolder).exists() || !QDir().mkpath(groupsFolder)) return;
  const QString defaultGroups = QDir(defaultDataFolder).filePath(QStringLiteral("KelionGroups"));
  CopyGroupTree(QDir(programFolder).filePath(QStringLiteral("KelionGroups")), defaultGroups, true);
  CopyGroupTree(defaultGroups, groupsFolder, false);
}

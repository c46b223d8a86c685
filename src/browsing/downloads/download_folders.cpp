#include "browsing/downloads/download_folders.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "platform/folders.h"

namespace {
QString OpenedFolderPath() { return CacheFolder() + "/Opened"; }
}  // namespace

QString OpenedDownloadsFolder() {
  const QString folder = OpenedFolderPath();
  QDir().mkpath(folder);
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return folder;
}

void RemoveOldOpenedDownloads() {
  const QDateTime dayAgo = QDateTime::currentDateTime().addDays(-1);
  const QDir folder(OpenedFolderPath());
  for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
    if (file.lastModified() < dayAgo) QFile::remove(file.filePath());
}

/*
 * Provides the folder for opened downloads and clears old files out of it and the holding folder,
 * judging age by last modification.
 */
#include "browsing/downloads/download_folders.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "browsing/engine/download.h"
#include "platform/folders.h"

namespace {
QString OpenedFolderPath() { return CacheFolder() + "/Opened"; }
}  // namespace

QString OpenedDownloadsFolder() {
  const QString folder = OpenedFolderPath();
  QDir().mkpath(folder);
  // Set on each call, since mkpath leaves the permissions of an existing folder as they are.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return folder;
}

void RemoveOldDownloadFiles() {
  const QDateTime dayAgo = QDateTime::currentDateTime().addDays(-1);
  for (const QString& path : {OpenedFolderPath(), HoldingDownloadsPath()})
    for (const QFileInfo& file : QDir(path).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
      if (file.lastModified() < dayAgo) QFile::remove(file.filePath());
}

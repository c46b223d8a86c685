#include "browsing/downloads/download_folders.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/folders.h"
#include "settings/options.h"

QString DownloadFolder() {
  const QString remembered = Options().GetStr(TStrOption::DownloadFolder);
  if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) return remembered;
  // The desktop's download folder is made when missing, as other browsers
  // do; a file dialog would otherwise open in the working folder.
  const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  if (!desktop.isEmpty() && QDir().mkpath(desktop)) return desktop;
  return QDir::homePath();
}

void RememberDownloadFolder(const QString& savedPath) {
  Options().SetStr(TStrOption::DownloadFolder, QFileInfo(savedPath).absolutePath());
}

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

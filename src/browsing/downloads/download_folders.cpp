#include "browsing/downloads/download_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/folders.h"
#include "settings/options.h"

QString DownloadFolder() {
  const QString remembered = Options().GetStr(TStrOption::DownloadFolder);
  if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) return remembered;
  const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  return desktop.isEmpty() ? QDir::homePath() : desktop;
}

void RememberDownloadFolder(const QString& savedPath) {
  Options().SetStr(TStrOption::DownloadFolder, QFileInfo(savedPath).absolutePath());
}

QString OpenedDownloadsFolder() {
  const QString folder = CacheFolder() + "/Opened";
  QDir().mkpath(folder);
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return folder;
}

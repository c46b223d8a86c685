#include "settings/used_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "settings/options.h"

QString LastUsedFolder() {
  const QString remembered = Options().GetStr(TStrOption::LastFolder);
  return !remembered.isEmpty() && QFileInfo(remembered).isDir() ? remembered : QString();
}

void RememberUsedFolder(const QString& chosenPath) {
  Options().SetStr(TStrOption::LastFolder, QFileInfo(chosenPath).absolutePath());
}

QString DownloadFolder() {
  if (const QString last = LastUsedFolder(); !last.isEmpty()) return last;
  const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  if (!desktop.isEmpty() && QDir().mkpath(desktop)) return desktop;
  return QDir::homePath();
}

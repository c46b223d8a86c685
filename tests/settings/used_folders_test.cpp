#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/folders.h"
#include "settings/used_folders.h"

namespace {
TEST(UsedFolders, TheLastFolderChosenWhileItExistsElseTheDesktopsDownloadFolder) {
  const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  EXPECT_EQ(LastUsedFolder(), QString()) << "none chosen yet";
  EXPECT_EQ(DownloadFolder(), desktop);
  EXPECT_TRUE(QFileInfo(desktop).isDir()) << "made when missing";

  const QString chosen = LocalAppDataBase() + "/chosen";
  QDir().mkpath(chosen);
  RememberUsedFolder(chosen + "/file.zip");
  EXPECT_EQ(LastUsedFolder(), chosen);
  EXPECT_EQ(DownloadFolder(), chosen);

  QDir(chosen).removeRecursively();
  EXPECT_EQ(LastUsedFolder(), QString()) << "a folder that is gone";
  EXPECT_EQ(DownloadFolder(), desktop);
}
}  // namespace

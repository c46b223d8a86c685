#include "shell/startup/uninstall.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "integration/associations.h"

namespace {
TEST(Uninstall, TheRunGivesBackOurWebAssociationsAndOurDesktopFileAndLeavesOtherPrograms) {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  QDir().mkpath(config);
  TAssociations::ForUser().MakeDefault();
  ASSERT_TRUE(TAssociations::ForUser().IsDefaultBrowser());
  {
    QFile list(config + "/mimeapps.list");
    ASSERT_TRUE(list.open(QIODevice::Append));
    list.write("image/png=gimp.desktop;\n");
  }
  RestoreWebAssociations();
  EXPECT_FALSE(QFile::exists(TAssociations::ForUser().DesktopFilePath()));
  for (const QString& key : AssociationKeys()) EXPECT_EQ(TAssociations::ForUser().ReadAssociation(key).Verb, "") << key.toStdString();
  QFile list(config + "/mimeapps.list");
  ASSERT_TRUE(list.open(QIODevice::ReadOnly));
  EXPECT_TRUE(list.readAll().contains("image/png=gimp.desktop;\n"));
}
}  // namespace

#include <gtest/gtest.h>

#include <QFile>

#include "shell/automation/service_file.h"
#include "util/errors.h"

TEST(ServiceFile, NamesTheServiceAndQuotesTheProgram) {
  // Read first as a desktop-file value, then split like a shell command line.
  EXPECT_EQ(ServiceFileText("/opt/it's \"a\" $b\\c/varkelion"),
            "[D-BUS Service]\nName=org.quandrell.Varkelion\n"
            R"(Exec="/opt/it's \\"a\\" \\$b\\\\c/varkelion" --automation)"
            "\n");
  EXPECT_THROW(ServiceFileText("/opt/a\nExec=/bin/evil"), EFileError);
}

TEST(ServiceFile, InstalledInTheUsersDataFolderAndRemoved) {
  const QString path = ServiceFilePath();
  EXPECT_EQ(path, qEnvironmentVariable("XDG_DATA_HOME") + "/dbus-1/services/org.quandrell.Varkelion.service");
  EXPECT_TRUE(RemoveServiceFile()) << "nothing to remove is no failure";
  InstallServiceFile("/usr/bin/varkelion");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(file.readAll()), ServiceFileText("/usr/bin/varkelion"));
  EXPECT_TRUE(RemoveServiceFile());
  EXPECT_FALSE(QFile::exists(path));
}

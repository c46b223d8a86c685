/*
 * Checks the texts that show a download's size, progress, rate and remaining time, and the folders
 * that hold downloads for a while. The text tests need a language installed first, which their
 * fixture does. The folder tests work on the program's real opened and holding folders, so they
 * share state on disk, and the sweep tests expect exact contents or put a file in a folder's
 * place.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "browsing/downloads/download_folders.h"
#include "browsing/downloads/download_texts.h"
#include "browsing/engine/download.h"
#include "platform/folders.h"
#include "settings/language.h"
#include "settings/options.h"

namespace {
class DownloadTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
  }
  // The language is global, so it is taken out again and later tests do not depend on this one.
  void TearDown() override { InstallLanguage(nullptr); }
};

TEST_F(DownloadTextsTest, FiguresInTheLanguageFilesWords) {
  EXPECT_EQ(SizeText(-1), "Unknown");
  EXPECT_EQ(SizeText(0), "0 bytes");
  EXPECT_EQ(SizeText(1023), "1023 bytes");
  EXPECT_EQ(SizeText(1536), "1.5 KB");
  // 12900000 / 1048576 is about 12.302, shown with one decimal; whole values such as 5 GB drop the
  // decimal. A size, total, rate or time of -1 means not known.
  EXPECT_EQ(SizeText(12900000), "12.3 MB");
  EXPECT_EQ(SizeText(5LL * 1024 * 1024 * 1024), "5 GB");
  EXPECT_EQ(ProgressText(1536, 3072), "1.5 KB of 3 KB");
  EXPECT_EQ(ProgressText(1536, -1), "1.5 KB");
  EXPECT_EQ(RateText(-1), "Estimating...");
  EXPECT_EQ(RateText(2048), "2 KB/sec");
  EXPECT_EQ(TimeLeftText(-1), "Estimating...");
  EXPECT_EQ(TimeLeftText(45), "45 sec");
  EXPECT_EQ(TimeLeftText(200), "3 min 20 sec");
  // 7500 = 2 * 3600 + 5 * 60. From an hour upwards the text is in hours and minutes.
  EXPECT_EQ(TimeLeftText(7500), "2 hr 5 min");
}

TEST(DownloadFolders, DownloadsOnlyOpenedStayInAFolderOfTheUsersOwn) {
  const QString opened = OpenedDownloadsFolder();
  EXPECT_TRUE(opened.startsWith(CacheFolder()));
  // The masked permissions must be empty: neither the group nor others may read the folder.
  EXPECT_EQ(QFile::permissions(opened) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
}
}  // namespace

TEST(DownloadFolders, LeftoversOlderThanADayAreRemoved) {
  const QDir opened(OpenedDownloadsFolder());
  const QDir held(HoldingDownloadsFolder());
  const auto writeFile = [&](const QDir& folder, const QString& name, const QDateTime& modified) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("data");
    // Data still buffered would be written on closing and set the modification time back to now,
    // so it goes out before the time is changed.
    file.flush();
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
  };
  const QDateTime now = QDateTime::currentDateTime();
  writeFile(opened, "last week.pdf", now.addDays(-7));
  // 25 hours is just past the one-day limit, and the leading dot shows that hidden files are swept
  // as well.
  writeFile(opened, ".hidden yesterday", now.addSecs(-25 * 3600));
  writeFile(opened, "this morning.pdf", now.addSecs(-3 * 3600));
  writeFile(held, "crashed.iso.part", now.addDays(-2));
  writeFile(held, "asking now.zip.part", now);
  RemoveOldDownloadFiles();
  EXPECT_EQ(opened.entryList(QDir::Files | QDir::Hidden), QStringList({"this morning.pdf"}));
  EXPECT_EQ(held.entryList(QDir::Files | QDir::Hidden), QStringList({"asking now.zip.part"}));
}

// The sweep looks into its own folders only: a holding folder that cannot be
// made (a file stands in its place) must not turn the sweep on the working
// folder.
TEST(DownloadFolders, TheSweepTouchesNothingOutsideItsFolders) {
  const QString held = HoldingDownloadsPath();
  // The folder must be gone before a plain file can take its path.
  QDir(held).removeRecursively();
  ASSERT_TRUE(QDir().mkpath(QFileInfo(held).absolutePath()));
  QFile blocker(held);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QString working = QDir::currentPath();
  const QString elsewhere = QFileInfo(held).absolutePath() + "/working";
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  QFile old(elsewhere + "/old.txt");
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("kept");
  old.close();
  // Setting the time needs an open file, and ReadWrite keeps the contents where WriteOnly would
  // empty them.
  ASSERT_TRUE(old.open(QIODevice::ReadWrite));
  ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addDays(-7), QFileDevice::FileModificationTime));
  old.close();
  // An empty path given to QDir means the current folder, so the week-old file is placed exactly
  // where a sweep with a failed folder path would look.
  ASSERT_TRUE(QDir::setCurrent(elsewhere));
  RemoveOldDownloadFiles();
  // The working folder and the holding path are restored before the check, so a failure does not
  // affect later tests.
  QDir::setCurrent(working);
  QFile::remove(held);
  EXPECT_TRUE(QFile::exists(elsewhere + "/old.txt"));
}

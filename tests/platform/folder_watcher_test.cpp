#include "platform/folder_watcher.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "support/wait_for.h"

namespace {
void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Lets events and the burst delay run out, so a report would have come.
void Settle() {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 150) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class FolderWatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FWatcher.SetDelay(20);
    QObject::connect(&FWatcher, &TFolderWatcher::Changed, [this] { ++FReports; });
  }
  bool ReportedOnce() {
    const bool reported = WaitFor([this] { return FReports > 0; }, 5000);
    Settle();
    const bool once = FReports == 1;
    FReports = 0;
    return reported && once;
  }

  QTemporaryDir FDir;
  TFolderWatcher FWatcher;
  int FReports = 0;
};
}  // namespace

// Changes anywhere below the folder are seen, also in a folder made after
// the watch began; a burst is one report.
TEST_F(FolderWatcherTest, ReportsChangesInTheWholeSubtreeOncePerBurst) {
  QDir().mkpath(FDir.filePath("a/b"));
  Write(FDir.filePath("a/b/old.url"), "1");
  FWatcher.SetFolder(FDir.path());

  Write(FDir.filePath("a/b/old.url"), "22");
  EXPECT_TRUE(ReportedOnce()) << "a file written deep down";

  ASSERT_TRUE(QDir().mkpath(FDir.filePath("a/new")));
  EXPECT_TRUE(ReportedOnce()) << "a new folder";
  for (int i = 0; i < 5; ++i) Write(FDir.filePath(QString("a/new/%1.url").arg(i)), "x");
  EXPECT_TRUE(ReportedOnce()) << "files in the new folder, as one burst";

  ASSERT_TRUE(QFile::rename(FDir.filePath("a/b/old.url"), FDir.filePath("a/b/renamed.url")));
  EXPECT_TRUE(ReportedOnce()) << "a rename";
  ASSERT_TRUE(QDir(FDir.filePath("a/new")).removeRecursively());
  EXPECT_TRUE(ReportedOnce()) << "a folder removed";
}

TEST_F(FolderWatcherTest, PausedChangesAndOtherFoldersAreNotReported) {
  QTemporaryDir other;
  FWatcher.SetFolder(FDir.path());
  FWatcher.Pause();
  Write(FDir.filePath("mine.url"), "x");
  Settle();
  FWatcher.Resume();
  Settle();
  EXPECT_EQ(FReports, 0);

  FWatcher.SetFolder(other.path());
  Write(FDir.filePath("mine.url"), "yy");
  Settle();
  EXPECT_EQ(FReports, 0) << "the folder watched before";
  Write(other.filePath("theirs.url"), "x");
  EXPECT_TRUE(ReportedOnce());

  FWatcher.SetFolder(FDir.filePath("missing"));
  Settle();
  EXPECT_EQ(FReports, 0);
}

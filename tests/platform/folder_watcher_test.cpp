#include "platform/folder_watcher.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/wait_for.h"

// A change deep in the tree is reported, also in a subfolder made after the
// watch began.
TEST(FolderWatcherTest, ReportsChangesAnywhereInTheTreeAndInNewSubfolders) {
  QTemporaryDir dir;
  QDir(dir.path()).mkpath("old/deep");
  TFolderWatcher watcher;
  int changes = 0;
  QObject::connect(&watcher, &TFolderWatcher::Changed, [&changes] { ++changes; });
  watcher.Watch(dir.path());

  const auto touch = [](const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  };
  touch(dir.filePath("old/deep/a.kgf"));
  ASSERT_TRUE(WaitFor([&] { return changes > 0; }));

  QDir(dir.path()).mkpath("new");
  ASSERT_TRUE(WaitFor([&] { return changes > 1; }));
  const int before = changes;
  touch(dir.filePath("new/b.kgf"));
  EXPECT_TRUE(WaitFor([&] { return changes > before; }));
}

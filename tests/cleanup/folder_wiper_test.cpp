// The file and folder wipers: what they wipe, what they leave, what they refuse.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "cleanup/file_overwrite.h"
#include "cleanup/folder_wiper.h"
#include "platform/good_copies.h"
#include "settings/language.h"
#include "support/wait_for.h"
#include "wiper_fixture.h"

namespace {
TEST(FolderWiper, WipesEveryFileBelowTheRootAndRemovesItsSubfolders) {
  QTemporaryDir root;
  WriteFile(root.filePath("a.txt"), "first");
  WriteFile(root.filePath("Sub/Deeper/b.dat"), QByteArray(100000, 'b'));
  WriteFile(root.filePath(".hidden"), "h");

  const TWiperEvents events = RunWiper(new TQRFolderWiperThread(root.path()));
  EXPECT_EQ(events.Counted, 3);
  EXPECT_EQ(events.Finished, 3);
  EXPECT_EQ(events.Named("Deleted").size(), 3);
  EXPECT_TRUE(events.Named("WipeFailed").isEmpty());
  EXPECT_EQ(events.Events.mid(0, 3), (QStringList{"Start " + events.Named("Start")[0], "Wiped " + events.Named("Start")[0],
                                                  "Deleted " + events.Named("Start")[0]}));
  EXPECT_EQ(Left(root.path()), QStringList());
  EXPECT_TRUE(QFileInfo::exists(root.path()));
}

TEST(FolderWiper, ALinkInsideTheRootGoesButItsTargetOutsideIsUntouched) {
  QTemporaryDir outside;
  QTemporaryDir root;
  WriteFile(outside.filePath("precious.txt"), "keep me");
  WriteFile(outside.filePath("folder/inner.txt"), "keep me too");
  ASSERT_TRUE(QFile::link(outside.filePath("precious.txt"), root.filePath("link.txt")));
  ASSERT_TRUE(QFile::link(outside.filePath("folder"), root.filePath("folderlink")));

  const TWiperEvents events = RunWiper(new TQRFolderWiperThread(root.path()));
  EXPECT_EQ(Left(root.path()), QStringList());
  EXPECT_EQ(ReadFile(outside.filePath("precious.txt")), "keep me");
  EXPECT_EQ(ReadFile(outside.filePath("folder/inner.txt")), "keep me too");
  EXPECT_EQ(events.Named("Deleted"), (QStringList{"folderlink", "link.txt"})) << events.Events.join(", ").toStdString();
}

TEST(FolderWiper, RefusesARootThatIsNoPlaceForAWipe) {
  InstallLanguage(std::make_unique<TStringLoader>(TStringLoader::FromBytes(
      "[CLEANUP]\nRootEmpty=empty %name\nRootRelative=relative %folder\nRootMissing=missing %folder\n"
      "RootForbidden=forbidden %folder\n")));
  QTemporaryDir home;
  WriteFile(home.filePath("notes.txt"), "mine");
  const QByteArray savedHome = qgetenv("HOME");
  qputenv("HOME", QFile::encodeName(home.path()));
  struct TCase {
    QString root;
    QString refusal;
  };
  for (const TCase& c : {TCase{"", "empty "}, TCase{"relative/folder", "relative relative/folder"},
                         TCase{home.filePath("missing"), "missing " + home.filePath("missing")},
                         TCase{home.path(), "forbidden " + home.path()},
                         TCase{home.path() + "/.", "forbidden " + home.path() + "/."}, TCase{"/", "forbidden /"}}) {
    const TWiperEvents events = RunWiper(new TQRFolderWiperThread(c.root));
    EXPECT_EQ(events.Refusals, QStringList{c.refusal}) << c.root.toStdString();
    EXPECT_EQ(events.Counted, 0) << c.root.toStdString();
  }
  qputenv("HOME", savedHome);
  InstallLanguage(nullptr);
  EXPECT_EQ(ReadFile(home.filePath("notes.txt")), "mine");
}

// Opening and deleting fail for the files the test names.
class TFailingWiper : public TQRFolderWiperThread {
 public:
  using TQRFolderWiperThread::TQRFolderWiperThread;
  QByteArray Unopenable;
  QSet<ino_t> Undeletable;  // by inode: the file arrives under its scrambled name

  void MakeUndeletable(const QString& path) {
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) == 0) Undeletable.insert(info.st_ino);
  }

 protected:
  int OpenForOverwrite(int folder, const QByteArray& name) override {
    return name == Unopenable ? -1 : TQRFolderWiperThread::OpenForOverwrite(folder, name);
  }
  bool RemoveFile(int folder, const QByteArray& name) override {
    struct stat info {};
    if (fstatat(folder, name.constData(), &info, 0) == 0 && Undeletable.contains(info.st_ino)) return false;
    return TQRFolderWiperThread::RemoveFile(folder, name);
  }
};

TEST(FolderWiper, AnUnopenableFileIsStillDeletedAnUndeletableOneGetsItsNameBack) {
  QTemporaryDir root;
  WriteFile(root.filePath("Locked.txt"), "locked");
  WriteFile(root.filePath("Kept_1.txt"), "kept!!!");
  WriteFile(root.filePath("index.dat"), "indexed");
  auto* wiper = new TFailingWiper(root.path());
  wiper->Unopenable = "Locked.txt";
  wiper->MakeUndeletable(root.filePath("Kept_1.txt"));
  wiper->MakeUndeletable(root.filePath("index.dat"));

  const TWiperEvents events = RunWiper(wiper);
  EXPECT_EQ(events.Named("WipeFailed"), QStringList{"Locked.txt"});
  EXPECT_EQ(events.Named("DeleteFailed").size(), 2);
  EXPECT_EQ(events.Named("Deleted"), QStringList{"Locked.txt"});
  EXPECT_EQ(Left(root.path()), (QStringList{"Kept_1.txt", "index.dat"}));
  EXPECT_EQ(ReadFile(root.filePath("Kept_1.txt")), QByteArray(7, '\0'));
  EXPECT_EQ(ReadFile(root.filePath("index.dat")), QByteArray(8, '\0')) << "a closing zero byte";
  EXPECT_EQ(QFileInfo(root.filePath("Kept_1.txt")).lastModified().toSecsSinceEpoch(), WipedFileTime());
}

TEST(FolderWiper, LeavesTheFilesARunningProgramHoldsOpen) {
  QTemporaryDir root;
  WriteFile(root.filePath("database"), "in use");
  WriteFile(root.filePath("loose"), "not in use");
  QFile held(root.filePath("database"));
  ASSERT_TRUE(held.open(QIODevice::ReadWrite));
  // And one held by another process, as a browser beside a cleanup window holds its databases.
  WriteFile(root.filePath("other's"), "in use elsewhere");
  QProcess holder;
  holder.start("sh", {"-c", "exec 3<\"$0\"; echo ready; exec sleep 30", root.filePath("other's")});
  ASSERT_TRUE(holder.waitForReadyRead());

  const TWiperEvents events = RunWiper(new TQRFolderWiperThread(root.path()));
  holder.kill();
  holder.waitForFinished();
  EXPECT_EQ(events.Counted, 1);
  EXPECT_EQ(Left(root.path()), (QStringList{"database", "other's"}));
  EXPECT_EQ(ReadFile(root.filePath("database")), "in use");
  EXPECT_EQ(ReadFile(root.filePath("other's")), "in use elsewhere");
}

TEST(FileWiper, WipesTheFileItsGoodCopiesAndCompanionsAndNothingBesideThem) {
  QTemporaryDir folder;
  const QString path = folder.filePath("last.dat");
  WriteFile(path, "url1=https://secret.example/\r\n");
  WriteFile(GoodCopyPath(path, 1), "url1=https://secret.example/\r\n");
  WriteFile(GoodCopyPath(path, 3), "url1=https://older.example/\r\n");
  WriteFile(folder.filePath("lasttitles.dat"), "title1=Secret\r\n");
  WriteFile(folder.filePath("search.dat"), "other list");

  const TWiperEvents events = RunWiper(new TQRFileWiperThread(path, {"lasttitles.dat"}));
  EXPECT_EQ(events.Counted, 4);
  EXPECT_EQ(Left(folder.path()), QStringList{"search.dat"});

  // A missing file: nothing to do, nothing refused.
  const TWiperEvents again = RunWiper(new TQRFileWiperThread(path, {"lasttitles.dat"}));
  EXPECT_EQ(again.Counted, 0);
  EXPECT_TRUE(again.Refusals.isEmpty());
}
}  // namespace

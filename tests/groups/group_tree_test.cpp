/*
 * Runs the group folder functions on real files in temporary folders and compares what is left on
 * disk. Put writes a file together with its parent folders, and Tree lists everything below a
 * root, hidden entries included, so a stray file shows up as well as a lost one. The tests cover
 * seeding the folder on a first run, copying, the menu content of one folder, and renaming.
 */
#include "groups/group_tree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "groups/group_folder.h"
#include "util/errors.h"

namespace {
// ASSERT_TRUE returns from the function it stands in, which is why this one returns nothing. A
// failed open therefore ends Put but not the test that called it.
void Put(const QString& path, const QByteArray& bytes = "[KelionGroup]\r\na=https://a/\r\n") {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Every file and folder under root, relative to it, sorted.
QStringList Tree(const QString& root) {
  QStringList paths;
  QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) paths << QDir(root).relativeFilePath(it.next());
  // QDirIterator promises no order, so the list is sorted before it is compared.
  paths.sort();
  return paths;
}
}  // namespace

// A first run moves the groups an earlier version left beside the program
// into the default data, then copies the default groups into the new folder.
TEST(GroupTreeTest, TheFirstRunSeedsTheFolderFromTheDefaultData) {
  QTemporaryDir dir;
  const QString program = dir.filePath("program");
  const QString defaults = dir.filePath("program/DefData");
  const QString groups = dir.filePath("data/KelionGroups");
  Put(program + "/KelionGroups/Old.kgf");
  Put(program + "/KelionGroups/Work/Mail.kgf");
  Put(program + "/KelionGroups/notes.txt");
  Put(defaults + "/KelionGroups/Reference.kgf");
  // A group in a hidden folder of the default data must not reach the new folder.
  Put(defaults + "/KelionGroups/.hidden/Secret.kgf");

  SeedKelionGroups(program, defaults, groups);
  // Old.kgf and Work/Mail.kgf come from the program's folder by way of the default data, with the
  // subfolder kept; Reference.kgf was in the default data from the start.
  EXPECT_EQ(Tree(groups), QStringList({"Old.kgf", "Reference.kgf", "Work", "Work/Mail.kgf"}));
  // The program's folder kept only what is no group.
  EXPECT_EQ(Tree(program + "/KelionGroups"), QStringList({"notes.txt"}));

  // Once the folder is there nothing is copied again.
  QFile::remove(groups + "/Reference.kgf");
  SeedKelionGroups(program, defaults, groups);
  EXPECT_FALSE(QFile::exists(groups + "/Reference.kgf"));
}

TEST(GroupTreeTest, CopyingReplacesAGroupOfTheSameName) {
  QTemporaryDir dir;
  Put(dir.filePath("from/G.kgf"), "new");
  Put(dir.filePath("to/G.kgf"), "old");
  // With false as the last argument the source file stays where it is, as the last check shows.
  CopyGroupTree(dir.filePath("from"), dir.filePath("to"), false);
  QFile copied(dir.filePath("to/G.kgf"));
  ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
  EXPECT_EQ(copied.readAll(), "new");
  EXPECT_TRUE(QFile::exists(dir.filePath("from/G.kgf")));
}

TEST(GroupFolderTest, SubfoldersThenGroupsEachSortedWithoutLetterCase) {
  QTemporaryDir dir;
  Put(dir.filePath("b&b.kgf"));
  Put(dir.filePath("Alpha.KGF"));
  Put(dir.filePath("readme.txt"));
  QDir(dir.path()).mkpath("zeta");
  QDir(dir.path()).mkpath("Beta");
  const TGroupFolderContent content = GroupFolderContent(dir.path());
  EXPECT_EQ(content.Folders, (QList<TGroupMenuEntry>{{"Beta", dir.filePath("Beta")}, {"zeta", dir.filePath("zeta")}}));
  // The extension is recognized and dropped in any letter case, and & is doubled in the caption
  // only; the path keeps the real file name. readme.txt is no group and is left out.
  EXPECT_EQ(content.Groups,
            (QList<TGroupMenuEntry>{{"Alpha", dir.filePath("Alpha.KGF")}, {"b&&b", dir.filePath("b&b.kgf")}}));
  EXPECT_TRUE(GroupFolderContent(dir.filePath("zeta")).IsEmpty());
}

TEST(GroupTreeTest, RenamingStaysInTheFolderAndReplacesNoOtherGroup) {
  QTemporaryDir dir;
  Put(dir.filePath("Old.kgf"));
  Put(dir.filePath("Taken.kgf"), "other");
  // Blanks around the name are cut and the extension is added, so " New " becomes New.kgf.
  EXPECT_EQ(RenameKelionGroupFile(dir.filePath("Old.kgf"), " New "), dir.filePath("New.kgf"));
  EXPECT_TRUE(QFile::exists(dir.filePath("New.kgf")));
  // "Taken" and "Taken.kgf" mean the same file, since an extension already typed is not added
  // again. Every refusal throws and must leave both files in place, which the tree below confirms.
  for (const char* refused : {"", "..", "../Outside", "sub/Inner", "Taken", "Taken.kgf"})
    EXPECT_THROW(RenameKelionGroupFile(dir.filePath("New.kgf"), refused), EFileError) << refused;
  EXPECT_EQ(Tree(dir.path()), QStringList({"New.kgf", "Taken.kgf"}));
}

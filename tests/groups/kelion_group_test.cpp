/*
 * Checks how tabs become the named entries of a group and how a group is saved, extended on disk
 * and edited through the rows of the organize dialog. A group without a file asks for one when it
 * is saved, while a group read from a file writes back to it without a question. TScriptedDialogs
 * gives the answers and logs the questions, so the tests can compare which ones came and in what
 * order.
 */
#include "groups/kelion_group.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "groups/group_rows.h"
#include "util/errors.h"

namespace {
// Answers the save questions as told and records them.
class TScriptedDialogs : public TKelionGroupDialogs {
 public:
  // Left empty it stands for a cancelled dialog, and Save then returns false.
  QString Chosen;
  bool Replace = false;
  QStringList Asked;

  QString ChooseFileToSave() override {
    Asked << "choose";
    return Chosen;
  }
  bool ConfirmReplace(const QString& path) override {
    // dirName gives the last part of the path, here the file's name, so the log does not hold the
    // temporary folder, which differs from run to run.
    Asked << "replace " + QDir(path).dirName();
    return Replace;
  }
};

struct TTab {
  QString StickyTitle;
  QString Address;
  bool Locked;
};

TKelionGroupEntries GroupOf(const QList<TTab>& tabs) {
  // Null dialogs will do here, because the group is only filled and read, never saved.
  TKelionGroup group(nullptr, QString());
  for (const TTab& tab : tabs) group.AddEntry(tab.StickyTitle, tab.Address, tab.Locked);
  return group.Entries();
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

struct TNamingCase {
  const char* Name;
  QList<TTab> Tabs;
  TKelionGroupEntries Entries;
  // GoogleTest finds this function by its name and prints the case's name with it instead of the
  // raw bytes of the struct.
  friend void PrintTo(const TNamingCase& c, std::ostream* out) { *out << c.Name; }
};

class KelionGroupNamingTest : public ::testing::TestWithParam<TNamingCase> {};

TEST_P(KelionGroupNamingTest, EntriesAreNamedFromTheTabs) { EXPECT_EQ(GroupOf(GetParam().Tabs), GetParam().Entries); }

// The number in a blank name is the tab's position, not a count of unnamed tabs: the third tab is
// blank3 though only one unnamed tab precedes it. Names that differ only in letter case collide,
// and the later one keeps its own spelling and gets a number. The = goes from a title because it
// ends the name in the file. A line break becomes one blank, so no part of a title or address can
// begin a line of its own.
INSTANTIATE_TEST_SUITE_P(
    Tabs, KelionGroupNamingTest,
    ::testing::Values(
        TNamingCase{"UnnamedTabsAreNumberedByPosition",
                    {{"", "https://a/", false}, {"A=B", "https://b/", false}, {"", "https://c/", false}},
                    {{"blank1", "https://a/"}, {"AB", "https://b/"}, {"blank3", "https://c/"}}},
        TNamingCase{"ALockedTabGetsAStar", {{"", "https://a/", true}}, {{"blank1", "*https://a/"}}},
        TNamingCase{"CollidingTitlesAreNumbered",
                    {{"News", "https://a/", false}, {"news", "https://b/", false}, {"NEWS", "https://c/", false}},
                    {{"News", "https://a/"}, {"news (2)", "https://b/"}, {"NEWS (3)", "https://c/"}}},
        TNamingCase{"AGeneratedNameTheGroupHoldsIsNumbered",
                    {{"blank2", "https://a/", false}, {"", "https://b/", false}},
                    {{"blank2", "https://a/"}, {"blank2 (2)", "https://b/"}}},
        TNamingCase{"LineBreaksCannotStartASection",
                    {{"x\n[Other]", "https://a/\r\nb=c", false}},
                    {{"x [Other]", "https://a/ b=c"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(KelionGroupTest, SavingANewGroupAsksForAFileAndBeforeReplacingOne) {
  QTemporaryDir dir;
  const QString path = dir.filePath("g.kgf");
  TScriptedDialogs dialogs;
  {
    TKelionGroup cancelled(&dialogs, QString());
    cancelled.AddEntry("A", "https://a/", false);
    EXPECT_FALSE(cancelled.Save());
  }
  dialogs.Chosen = path;
  TKelionGroup first(&dialogs, QString());
  first.AddEntry("A", "https://a/", false);
  EXPECT_TRUE(first.Save());
  EXPECT_EQ(first.FileName(), path);

  TKelionGroup second(&dialogs, QString());
  second.AddEntry("B", "https://b/", false);
  // The file is there by now and Replace is still false, so nothing is written.
  EXPECT_FALSE(second.Save());
  // One "choose" for each of the three groups. The first group got no question about replacing, as
  // its file did not exist yet.
  EXPECT_EQ(dialogs.Asked, QStringList({"choose", "choose", "choose", "replace g.kgf"}));
  EXPECT_EQ(ReadBytes(path), "[KelionGroup]\r\nA=https://a/\r\n");
  dialogs.Replace = true;
  // A refused save leaves the group usable: the same object saves once the answer changes.
  EXPECT_TRUE(second.Save());
  EXPECT_EQ(ReadBytes(path), "[KelionGroup]\r\nB=https://b/\r\n");
}

// Adding a tab reads the group, appends and writes it back without a
// question; a file that could not be read is never written over.
TEST(KelionGroupTest, AddingToAGroupOnDiskKeepsItsEntriesAndSections) {
  QTemporaryDir dir;
  const QString path = dir.filePath("g.kgf");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[KelionGroup]\r\nOne=https://one/\r\n[Notes]\r\nkept=yes\r\n");
  file.close();
  TScriptedDialogs dialogs;
  TKelionGroup group(&dialogs, path);
  group.AddEntry("", "https://two/", true);
  EXPECT_TRUE(group.Save());
  EXPECT_TRUE(dialogs.Asked.isEmpty());
  // The new entry is the second one, hence blank2, and the star marks it as locked. It goes to the
  // end of the group's own section, before [Notes].
  EXPECT_EQ(ReadBytes(path), "[KelionGroup]\r\nOne=https://one/\r\nblank2=*https://two/\r\n[Notes]\r\nkept=yes\r\n");

  // The length is given because the text ends in two zero bytes, which a plain C string would
  // lose: 15 + 7 + 2 = 24.
  const QByteArray broken("[KelionGroup]\r\nOne=x\r\n\0\0", 24);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(broken);
  file.close();
  TKelionGroup unreadable(&dialogs, path);
  EXPECT_FALSE(unreadable.ReadError().isEmpty());
  unreadable.AddEntry("", "https://three/", false);
  // This throws, whereas a save that the user declines returns false.
  EXPECT_THROW(unreadable.Save(), EFileError);
  EXPECT_EQ(ReadBytes(path), broken);

  TKelionGroup missing(&dialogs, dir.filePath("missing.kgf"));
  EXPECT_TRUE(missing.Entries().isEmpty());
  // A path with no file behind it is dropped, so the group counts as one never saved and Send has
  // no file to work with.
  EXPECT_TRUE(missing.FileName().isEmpty());
  EXPECT_EQ(missing.Send(), TGroupSendResult::NoFile);
}

// The organize dialog shows "blank…" names in any letter case as no sticky
// name; its OK numbers the rows without one by their new position.
TEST(KelionGroupTest, OrganizeRowsHideBlankNamesAndRenumberOnOk) {
  // Blankets also begins with "blank", so its row loses the name as well. The star leaves the
  // address and becomes the locked flag.
  const TKelionGroupEntries entries = {
      {"blank1", "https://a/"}, {"Blankets", "*https://b/"}, {"News", "https://c/"}, {"blank4", "https://d/"}};
  const QList<TGroupRow> rows = RowsOfGroup(entries);
  EXPECT_EQ(rows, (QList<TGroupRow>{{"", "https://a/", false},
                                    {"", "https://b/", true},
                                    {"News", "https://c/", false},
                                    {"", "https://d/", false}}));
  QList<TGroupRow> reordered = {rows[3], rows[2], rows[0]};
  TKelionGroup group(nullptr, QString());
  // Filling from rows replaces what the group holds, so this entry must be gone afterwards.
  group.AddEntry("Gone", "https://gone/", false);
  FillGroupFromRows(group, reordered);
  EXPECT_EQ(group.Entries(), (TKelionGroupEntries{{"blank1", "https://d/"}, {"News", "https://c/"},
                                                  {"blank3", "https://a/"}}));
}

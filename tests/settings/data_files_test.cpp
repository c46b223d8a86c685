/*
 * Checks where the program's folders lie and how its list files are found, imported and saved. A
 * typical test plants files in the data folder, the program folder or DefData, or values in the
 * registry, then loads and compares both the result and what is left behind. For the option lists
 * a file in the data folder comes first, then a legacy registry list, then the seed. A load can
 * itself write the data file or delete a registry key, so the order of steps within a test
 * matters.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/registry_paths.h"
#include "platform/shell_folders.h"
#include "settings/data_files.h"
#include "settings/list_file.h"
#include "settings/options.h"

namespace {
const QString kSettingsKey = QString::fromLatin1(RegistryPaths::kSettingsKey);

// A missing file and an empty one both give an empty array, so tests that must tell them apart
// also check that the file exists.
QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders first, so nested names such as DefData/search.dat work. A failed
// ASSERT_TRUE leaves only this helper, and the calling test goes on.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A program folder of its own (with DefData/) and the current user's hive.
class DataFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { OverrideProgramFolder(FProgram.path()); }
  // Runs before FProgram is destroyed, so the override does not go on naming a deleted folder in
  // later tests.
  void TearDown() override { OverrideProgramFolder({}); }

  QString Program(const QString& name) const { return FProgram.path() + "/" + name; }
  QString Seed(const QString& name) const { return Program("DefData/" + name); }
  // Joins without a slash because DataFolder() already ends in one, unlike the temporary path used
  // by Program().
  QString Data(const QString& name) const { return DataFolder() + name; }
  void AddLegacyValue(const QString& subkey, const QString& name, const QString& data) {
    Registry().CurrentUser().WriteString(kSettingsKey + "\\" + subkey, name, data);
  }

  QTemporaryDir FProgram;
  // Built with the fixture, before SetUp() overrides the program folder; the loads themselves run
  // after it.
  TVKOptions FOptions{Registry().CurrentUser()};
};

// An empty path also counts as lacking the separator and becomes "/", not an empty string.
TEST(TrailingSeparator, IsAddedOnlyWhenMissing) {
  EXPECT_EQ(WithTrailingSeparator("/a/b"), "/a/b/");
  EXPECT_EQ(WithTrailingSeparator("/a/b/"), "/a/b/");
  EXPECT_EQ(WithTrailingSeparator(""), "/");
}

// The data and KelionGroups folders end in a slash, the default data and language folders do not.
// Code that appends a file name depends on this difference.
TEST_F(DataFilesTest, FoldersOfTheProgram) {
  const QString data = LocalAppDataBase() + "/Quandrell/Varkelion/";
  EXPECT_EQ(DataFolder(), data);
  EXPECT_TRUE(QFileInfo(data).isDir()) << "created on demand";
  EXPECT_EQ(KelionGroupsFolder(), data + "KelionGroups/");
  EXPECT_EQ(DefaultDataFolder(), FProgram.path() + "/DefData");
  EXPECT_EQ(LanguagesFolder(), FProgram.path() + "/Languages");
}

TEST_F(DataFilesTest, WithoutLocalAppDataTheDataFolderGoesUnderTheRoamingFolder) {
  ShellFolder("Local AppData");  // lets the shell layer write its defaults first
  // Both keys must name a missing folder, since a usable path in either one would still be found
  // and the roaming fallback never reached.
  for (const char* key : {RegistryPaths::kUserShellFolders, RegistryPaths::kShellFolders})
    Registry().CurrentUser().WriteString(key, "Local AppData", FProgram.path() + "/absent");
  EXPECT_EQ(DataFolder(), RoamingAppDataBase() + "/Quandrell/Varkelion/");
  EXPECT_TRUE(QFileInfo(DataFolder()).isDir());
}

TEST_F(DataFilesTest, FavoritesAndHistoryFollowTheShellElseTheDataFolder) {
  const QString mine = FProgram.path() + "/MyFavorites";
  // The folder has to exist, or the lookup would pass over the redirect.
  QDir().mkpath(mine);
  Registry().CurrentUser().WriteString(RegistryPaths::kUserShellFolders, "Favorites", mine);
  EXPECT_EQ(FavoritesFolder(), mine);
  for (const char* key : {RegistryPaths::kUserShellFolders, RegistryPaths::kShellFolders})
    Registry().CurrentUser().WriteString(key, "History", FProgram.path() + "/absent");
  EXPECT_EQ(HistoryFolder(), DataFolder() + "History");
}

// How each list is found when its file is missing from the data folder.
struct TListCase {
  const char* Label;
  const char* FileName;
  const char* Subkey;  // nullptr: no legacy registry list
  // Null for the two lists whose loaders are const, as those do not fit this pointer type;
  // ListLoadTest::Load() then picks the loader by file name.
  QStringList (TVKOptions::*Load)();
  // Whether a file of this name in DefData is used when there is neither a data file nor a legacy
  // list.
  bool Seeded;
  // Whether the first load writes its result to the data folder, even when that result is empty.
  bool SavedOnFirstLoad;
};

// Found by GoogleTest through argument-dependent lookup, so failures show the label instead of the
// raw bytes of the struct.
void PrintTo(const TListCase& c, std::ostream* out) { *out << c.Label; }

// Loads that never write have const members; adapt them to the table's type.
QStringList LoadSearchBarList(TVKOptions* options) { return options->LoadSearchBarList(); }
QStringList LoadAddressTools(TVKOptions* options) { return options->LoadAddressTools(); }

class ListLoadTest : public DataFilesTest, public ::testing::WithParamInterface<TListCase> {
 protected:
  QStringList Load() {
    const TListCase& c = GetParam();
    if (c.Load) return (FOptions.*c.Load)();
    // Any row with a null pointer other than kbsearch.dat ends up at LoadAddressTools, so a
    // further const loader needs a branch here.
    return QString(c.FileName) == "kbsearch.dat" ? LoadSearchBarList(&FOptions) : LoadAddressTools(&FOptions);
  }
  bool PopupReading() const { return QString(GetParam().FileName) == "popup.dat"; }
  // The same registry value is imported in two ways: the popup list keeps only the address, the
  // other lists keep name=data.
  QStringList Imported() const {
    return PopupReading() ? QStringList{"http://legacy.example/"} : QStringList{"Legacy=http://legacy.example/"};
  }
};

TEST_P(ListLoadTest, TheDataFolderFileWins) {
  const TListCase& c = GetParam();
  // Bare line feeds and no final line end differ from the form a save produces, so even a rewrite
  // with the same entries would show in the byte comparison.
  WriteBytes(Data(c.FileName), "mine=1\nmine=2");
  WriteBytes(Seed(c.FileName), "seed=1\r\n");
  if (c.Subkey) AddLegacyValue(c.Subkey, "Legacy", "http://legacy.example/");
  EXPECT_EQ(Load(), QStringList({"mine=1", "mine=2"}));
  EXPECT_EQ(ReadBytes(Data(c.FileName)), "mine=1\nmine=2") << "the file is not rewritten";
}

TEST_P(ListLoadTest, TheLegacyRegistryListBeatsTheSeed) {
  const TListCase& c = GetParam();
  // Only the address tools row has no subkey and is skipped here.
  if (!c.Subkey) GTEST_SKIP() << "no legacy list";
  WriteBytes(Seed(c.FileName), "seed=1\r\n");
  AddLegacyValue(c.Subkey, "Legacy", "http://legacy.example/");
  EXPECT_EQ(Load(), Imported());
  EXPECT_EQ(LoadListFile(Data(c.FileName)), c.SavedOnFirstLoad ? Imported() : QStringList());
  // Needed besides the content check, because a list that is not saved must leave no file at all,
  // not just an empty one.
  EXPECT_EQ(QFileInfo::exists(Data(c.FileName)), c.SavedOnFirstLoad);
}

TEST_P(ListLoadTest, WithoutALegacyListTheSeedIsUsedWhereThereIsOne) {
  const TListCase& c = GetParam();
  WriteBytes(Seed(c.FileName), "seed=1\nseed=2");
  // The last open sites and the search bar ignore a seed file even if one is present.
  const QStringList expected = c.Seeded ? QStringList{"seed=1", "seed=2"} : QStringList{};
  EXPECT_EQ(Load(), expected);
  EXPECT_EQ(QFileInfo::exists(Data(c.FileName)), c.SavedOnFirstLoad);
  if (c.SavedOnFirstLoad) {
    // Saving ends each line with CRLF, so "seed=1\nseed=2" becomes "seed=1\r\nseed=2\r\n". The
    // last open sites are saved as an empty file.
    EXPECT_EQ(ReadBytes(Data(c.FileName)), c.Seeded ? "seed=1\r\nseed=2\r\n" : "");
  }
  EXPECT_EQ(ReadBytes(Seed(c.FileName)), "seed=1\nseed=2") << "seeds are never written";
}

// Labels become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListLoadTest,
    ::testing::Values(
        TListCase{"search_engines", "search.dat", "Search Engines", &TVKOptions::LoadSearchEngines, true, true},
        TListCase{"quick_search", "qsearch.dat", "QuickSearch", &TVKOptions::LoadQuickSearch, true, true},
        TListCase{"aliases", "aliases.dat", "Aliases", &TVKOptions::LoadAliases, true, true},
        TListCase{"translators", "translate.dat", "Translators", &TVKOptions::LoadTranslators, true, true},
        TListCase{"popup", "popup.dat", "PopupKelion", &TVKOptions::LoadPopupList, true, true},
        TListCase{"last_open_sites", "last.dat", "Last Open Sites", &TVKOptions::LoadLastOpenSites, false, true},
        TListCase{"search_bar", "kbsearch.dat", "Search Bar", nullptr, false, false},
        TListCase{"address_tools", "addrtool.dat", nullptr, nullptr, true, false}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST_F(DataFilesTest, ALegacyListIsImportedInRegistryOrderOnceAndThenTheFileIsUsed) {
  // Zeta is added before Alpha so that a sorted import would fail. The second value has an extra
  // "=" in its data, which must survive the import.
  AddLegacyValue("Search Engines", "Zeta", "http://z.example/?q=");
  AddLegacyValue("Search Engines", "Alpha", "http://a.example/?q=a=b");
  const QStringList imported{"Zeta=http://z.example/?q=", "Alpha=http://a.example/?q=a=b"};
  EXPECT_EQ(FOptions.LoadSearchEngines(), imported);
  EXPECT_EQ(ReadBytes(Data("search.dat")), "Zeta=http://z.example/?q=\r\nAlpha=http://a.example/?q=a=b\r\n");

  FOptions.SaveSearchEngines({"Edited=1"});
  EXPECT_EQ(FOptions.LoadSearchEngines(), QStringList({"Edited=1"})) << "imported only while the file is missing";
}

TEST_F(DataFilesTest, LegacyPopupListReadsAddressesSortedWithoutDuplicates) {
  const std::pair<const char*, const char*> values[] = {
      {"1", "javascript:window.open=http://zeta.example/ad"},
      {"2", "x=https://beta.example/"},
      {"3", "alpha.example"},
      {"4", "a=https://x.example/=http://Beta.example/"},
      {"5", "ALPHA.example"},
      {"6", ""},
      {"7", "=http://"},
  };
  for (const auto& [name, data] : values) AddLegacyValue("PopupKelion", name, data);
  EXPECT_EQ(FOptions.LoadPopupList(),
            QStringList({"alpha.example", "http://", "http://Beta.example/", "http://zeta.example/ad",
                         "https://beta.example/"}));
  // The key goes once its values are imported, unlike a failed load, which has to leave it in
  // place.
  EXPECT_FALSE(Registry().CurrentUser().KeyExists(kSettingsKey + "\\PopupKelion"));
}

TEST_F(DataFilesTest, LegacyPopupListIsDeletedUnreadWhenPopupDatExists) {
  WriteBytes(Data("popup.dat"), "mine.example\r\n");
  AddLegacyValue("PopupKelion", "1", "x=http://legacy.example/");
  EXPECT_EQ(FOptions.LoadPopupList(), QStringList({"mine.example"}));
  EXPECT_FALSE(Registry().CurrentUser().KeyExists(kSettingsKey + "\\PopupKelion"));
}

// One value of the wrong type stops the whole import, although value 1 is readable. Neither a
// partial popup.dat is written nor the key deleted, so no entry is lost.
TEST_F(DataFilesTest, ALegacyValueOfAnotherTypeFailsTheLoadAndKeepsTheList) {
  AddLegacyValue("PopupKelion", "1", "x=http://legacy.example/");
  Registry().CurrentUser().WriteDWord(kSettingsKey + "\\PopupKelion", "2", 7);
  EXPECT_THROW(FOptions.LoadPopupList(), ERegistryTypeError);
  EXPECT_TRUE(Registry().CurrentUser().KeyExists(kSettingsKey + "\\PopupKelion"));
  EXPECT_FALSE(QFileInfo::exists(Data("popup.dat")));
}

TEST_F(DataFilesTest, AnUnreadableListFailsAndKeepsTheLegacyPopupList) {
  // Makes popup.dat itself a folder, so it exists but cannot be read as a file.
  QDir().mkpath(Data("popup.dat/inside"));
  AddLegacyValue("PopupKelion", "1", "x=http://legacy.example/");
  EXPECT_THROW(FOptions.LoadPopupList(), EFileError);
  // The key may be deleted only after the file has been read; otherwise this failure would cost
  // the user the legacy list too.
  EXPECT_TRUE(Registry().CurrentUser().KeyExists(kSettingsKey + "\\PopupKelion"));
}

TEST_F(DataFilesTest, SaveListReplacesTheDataFolderFile) {
  WriteBytes(Data("aliases.dat"), "old=1\r\nold=2\r\n");
  // An empty entry is kept as a blank line, hence the two CRLF pairs at the end.
  FOptions.SaveAliases({"vk=https://example.org/", ""});
  EXPECT_EQ(ReadBytes(Data("aliases.dat")), "vk=https://example.org/\r\n\r\n");
  // Saving an empty list creates a file of zero length rather than removing it or writing nothing.
  FOptions.SaveList("custom.dat", {});
  EXPECT_EQ(ReadBytes(Data("custom.dat")), "");
  EXPECT_TRUE(QFileInfo::exists(Data("custom.dat")));
}

// The old file in the program folder takes precedence over the seed. It is moved, so it disappears
// from there, while the seed stays.
TEST_F(DataFilesTest, BlockListIsMovedFromTheProgramFolder) {
  WriteBytes(Program("block.dat"), "*.legacy.example/\r\n");
  WriteBytes(Seed("block.dat"), "*.seed.example/\r\n");
  EXPECT_EQ(LoadBlockList(), QStringList({"*.legacy.example/"}));
  EXPECT_FALSE(QFileInfo::exists(Program("block.dat")));
  EXPECT_TRUE(QFileInfo::exists(Seed("block.dat")));
}

TEST_F(DataFilesTest, BlockListIsCopiedFromTheDefaultData) {
  WriteBytes(Seed("block.dat"), "*.seed.example/\r\n");
  EXPECT_EQ(LoadBlockList(), QStringList({"*.seed.example/"}));
  EXPECT_TRUE(QFileInfo::exists(Seed("block.dat"))) << "the seed is kept";
}

TEST_F(DataFilesTest, AnExistingBlockListIsNeverReplaced) {
  WriteBytes(Data("block.dat"), "mine.example/\r\n");
  WriteBytes(Program("block.dat"), "*.legacy.example/\r\n");
  EXPECT_EQ(LoadBlockList(), QStringList({"mine.example/"}));
  EXPECT_TRUE(QFileInfo::exists(Program("block.dat"))) << "not moved";
}

// Unlike the option lists that are saved on first load, an empty block list leaves no file behind.
TEST_F(DataFilesTest, NoBlockListAnywhereIsAnEmptyListWithoutAFile) {
  EXPECT_TRUE(LoadBlockList().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Data("block.dat")));
}

// The move also renames tbmain2.dat to toolbar.dat, and the returned path is the new one in the
// data folder.
TEST_F(DataFilesTest, ToolbarLayoutIsMovedFromTheProgramFolderButNeverOverAFile) {
  WriteBytes(Program("tbmain2.dat"), "[Bands]\r\n");
  EXPECT_EQ(PrepareToolbarFile(), Data("toolbar.dat"));
  EXPECT_EQ(ReadBytes(Data("toolbar.dat")), "[Bands]\r\n");
  EXPECT_FALSE(QFileInfo::exists(Program("tbmain2.dat")));

  // With toolbar.dat now in place, a second old file must be neither moved nor deleted, and the
  // layout already there keeps its content.
  WriteBytes(Program("tbmain2.dat"), "[Other]\r\n");
  PrepareToolbarFile();
  EXPECT_EQ(ReadBytes(Data("toolbar.dat")), "[Bands]\r\n");
  EXPECT_TRUE(QFileInfo::exists(Program("tbmain2.dat")));
}
}  // namespace

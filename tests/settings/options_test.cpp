/*
 * Checks how typed options map to text values in a registry hive: which default a missing or
 * malformed value gives, what is adjusted on reading or on writing, and when a value of another
 * registry type is an error. Tests plant and inspect raw values through the hive, around
 * TVKOptions, so that both directions are checked independently. Further tests cover the tolerant
 * reads at start-up and the mirror that writes back a window's changes. Most run on a hive file of
 * their own; the last goes through the process-wide accessors.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>

#include "platform/registry.h"
#include "platform/registry_paths.h"
#include "platform/registry_counter.h"
#include "settings/option_mirror.h"
#include "settings/options.h"

namespace {
const QString kSettingsKey = QString::fromLatin1(RegistryPaths::kSettingsKey);

class OptionsTest : public ::testing::Test {
 protected:
  // The provider is global, and one test installs a lambda that refers to a local variable.
  // Leaving it in place would let a later size read follow a dangling reference.
  void TearDown() override { SetScreenSizeProvider({}); }

  void Store(const QString& name, const QString& text) { FHive.WriteString(kSettingsKey, name, text); }
  // Gives nullopt for a value that does not exist, which is not the same as a stored empty text.
  std::optional<QString> Stored(const QString& name) { return FHive.ReadString(kSettingsKey, name); }

  // Declaration order matters: the hive takes its path from the folder and the options take the
  // hive, so they are built in this order and destroyed in reverse.
  QTemporaryDir FDir;
  TRegHive FHive{FDir.path() + "/user.reg", "HKEY_CURRENT_USER"};
  TVKOptions FOptions{FHive};
};

TEST_F(OptionsTest, FreshUserReadsDefaultsAndFirstWriteCreatesTheSettingsKey) {
  // Opening the hive already provides the program key, but the settings key below it must wait for
  // the first write.
  EXPECT_TRUE(FHive.KeyExists(QString::fromLatin1(RegistryPaths::kProgramKey)));
  EXPECT_FALSE(FHive.KeyExists(kSettingsKey));

  // The enum value serves as the index into the table, so enum and table have to keep the same
  // order. The loop compares against the table itself and would not notice a changed default; the
  // literal values further down pin some of them.
  for (std::size_t i = 0; i < std::size(kBoolOptions); ++i)
    EXPECT_EQ(FOptions.GetBool(static_cast<TBoolOption>(i)), kBoolOptions[i].Default) << kBoolOptions[i].Name;
  for (std::size_t i = 0; i < std::size(kStrOptions); ++i)
    EXPECT_EQ(FOptions.GetStr(static_cast<TStrOption>(i)), kStrOptions[i].Default) << kStrOptions[i].Name;
  EXPECT_TRUE(FOptions.GetBool(TBoolOption::AddVarkelionUA));
  EXPECT_FALSE(FOptions.GetBool(TBoolOption::AddressNewWin));
  EXPECT_TRUE(FOptions.GetBool(TBoolOption::ViewToolbar));
  EXPECT_EQ(FOptions.GetInt(TIntOption::KelionBarWidth), 234);
  EXPECT_EQ(FOptions.GetInt(TIntOption::InactiveTabColor), 11184810);
  EXPECT_EQ(FOptions.GetInt(TIntOption::VersionCheck), 1);
  EXPECT_EQ(FOptions.GetStr(TStrOption::CtrlPre), "http://www.");
  EXPECT_EQ(FOptions.GetStr(TStrOption::LanguageFile), "vkeng.ini");
  EXPECT_EQ(FOptions.GetStr(TStrOption::StartupMode), "Last");
  EXPECT_EQ(FOptions.GetStr(TStrOption::CommandLine), "");
  EXPECT_FALSE(FHive.KeyExists(kSettingsKey)) << "reading must not create the key";

  FOptions.SetInt(TIntOption::Left, 234);
  EXPECT_TRUE(FHive.KeyExists(kSettingsKey));
  EXPECT_EQ(Stored("Left"), "234");
  EXPECT_EQ(FOptions.GetInt(TIntOption::Left), 234);
}

TEST_F(OptionsTest, WindowSizeDefaultsFollowTheUsableScreenAtTheMomentOfReading) {
  // Without a provider the screen counts as 1024 by 768, and each default is 40 less than the
  // screen's side.
  EXPECT_EQ(FOptions.GetInt(TIntOption::Width), 1024 - 40);
  EXPECT_EQ(FOptions.GetInt(TIntOption::Height), 768 - 40);

  QSize screen(1920, 1080);
  // Captured by reference, so the later change of screen shows up without installing the provider
  // again: 1080 - 40 = 1040 first, then 1024 - 40 = 984. A size remembered from the first read
  // would fail here.
  SetScreenSizeProvider([&screen] { return screen; });
  EXPECT_EQ(FOptions.GetInt(TIntOption::Width), 1880);
  EXPECT_EQ(FOptions.GetInt(TIntOption::Height), 1040);
  screen = QSize(1280, 1024);
  EXPECT_EQ(FOptions.GetInt(TIntOption::Height), 984);
  EXPECT_FALSE(Stored("Height")) << "a computed default is never written";

  // A stored size is taken as it is; the 40 is not subtracted from it.
  Store("Height", "500");
  EXPECT_EQ(FOptions.GetInt(TIntOption::Height), 500);
}

struct TTextCase {
  const char* Label;
  const char* Stored;  // nullptr: no value
  qint32 Expected;
};

void PrintTo(const TTextCase& c, std::ostream* out) { *out << c.Label; }

// Adds just the parameter interface, because TestWithParam would bring in a second ::testing::Test
// base beside the one from OptionsTest.
class IntegerTextTest : public OptionsTest, public ::testing::WithParamInterface<TTextCase> {};

TEST_P(IntegerTextTest, ReadsDecimal32BitTextOrTheDefault) {
  if (GetParam().Stored) Store("KelionBarWidth", GetParam().Stored);
  EXPECT_EQ(FOptions.GetInt(TIntOption::KelionBarWidth), GetParam().Expected);
}

// The whole text must be a decimal number: "12abc" gives the default 234, not 12. 2147483648 is
// one more than a signed 32-bit integer holds, while -2147483648 still fits. That value is written
// as -2147483647 - 1 since the literal 2147483648 does not fit an int before the minus applies.
INSTANTIATE_TEST_SUITE_P(Texts, IntegerTextTest,
                         ::testing::Values(TTextCase{"missing", nullptr, 234}, TTextCase{"plain", "300", 300},
                                           TTextCase{"negative", "-1", -1}, TTextCase{"empty", "", 234},
                                           TTextCase{"trailing_letters", "12abc", 234},
                                           TTextCase{"hex", "0x10", 234}, TTextCase{"fraction", "1.5", 234},
                                           TTextCase{"too_big", "2147483648", 234},
                                           TTextCase{"smallest", "-2147483648", -2147483647 - 1}),
                         [](const auto& info) { return std::string(info.param.Label); });

class GesturePixelsTest : public OptionsTest, public ::testing::WithParamInterface<TTextCase> {};

TEST_P(GesturePixelsTest, OutsideTwentyToHundredReadsAsTheDefault) {
  Store("GesturePixels", GetParam().Stored);
  EXPECT_EQ(FOptions.GetInt(TIntOption::GesturePixels), GetParam().Expected);
}

// A value out of range is replaced by the default, not moved to the nearest limit: "101" reads as
// 20, not 100. Both ends, 20 and 100, are accepted.
INSTANTIATE_TEST_SUITE_P(Texts, GesturePixelsTest,
                         ::testing::Values(TTextCase{"below", "19", 20}, TTextCase{"above", "101", 20},
                                           TTextCase{"not_a_number", "x", 20}, TTextCase{"lowest", "20", 20},
                                           TTextCase{"highest", "100", 100}, TTextCase{"inside", "55", 55}),
                         [](const auto& info) { return std::string(info.param.Label); });

TEST_F(OptionsTest, NewActionIsClampedOnWritingOnly) {
  // Written values are forced into 0 to 2, so 7 is stored as "2" and -3 as "0".
  const std::pair<qint32, const char*> cases[] = {{7, "2"}, {-3, "0"}, {1, "1"}, {2, "2"}};
  for (const auto& [written, stored] : cases) {
    FOptions.SetInt(TIntOption::NewAction, written);
    EXPECT_EQ(Stored("NewAction"), stored) << written;
  }
  // Placed in the hive directly, as another writer could do. Reading does not limit it, so callers
  // may get a number outside 0 to 2.
  Store("NewAction", "5");
  EXPECT_EQ(FOptions.GetInt(TIntOption::NewAction), 5);
  FOptions.SetInt(TIntOption::LimitTitleLength, -7);
  EXPECT_EQ(Stored("LimitTitleLength"), "-7") << "no other option is checked";
}

TEST_F(OptionsTest, BooleansReadAsIntegersAndWriteAsOneOrZero) {
  // Any number other than 0 means true, including "2" and "-1". Text that is no number falls back
  // to the option's own default, which is why the two columns differ just for "x" and the empty
  // text.
  const struct {
    const char* Stored;
    bool DefaultTrue;   // reading AddVarkelionUA
    bool DefaultFalse;  // reading AddressNewWin
  } cases[] = {{"1", true, true}, {"0", false, false}, {"2", true, true},
               {"-1", true, true}, {"x", true, false}, {"", true, false}};
  for (const auto& c : cases) {
    Store("AddVarkelionUA", c.Stored);
    Store("AddressNewWin", c.Stored);
    EXPECT_EQ(FOptions.GetBool(TBoolOption::AddVarkelionUA), c.DefaultTrue) << c.Stored;
    EXPECT_EQ(FOptions.GetBool(TBoolOption::AddressNewWin), c.DefaultFalse) << c.Stored;
  }
  FOptions.SetBool(TBoolOption::AddressNewWin, true);
  EXPECT_EQ(Stored("AddressNewWin"), "1");
  FOptions.SetBool(TBoolOption::AddressNewWin, false);
  EXPECT_EQ(Stored("AddressNewWin"), "0");
}

TEST_F(OptionsTest, AutoCompleteStyleIsExactAndCaseSensitive) {
  EXPECT_EQ(FOptions.GetAutoCompleteStyle(), TAutoCompleteStyle::acIE5) << "missing";
  // An unknown text gives acNone, whereas a missing value gives acIE5. A wrong letter case or a
  // trailing blank already makes the text unknown.
  const std::pair<const char*, TAutoCompleteStyle> cases[] = {{"IE4", TAutoCompleteStyle::acIE4},
                                                              {"IE5", TAutoCompleteStyle::acIE5},
                                                              {"ie4", TAutoCompleteStyle::acNone},
                                                              {"IE5 ", TAutoCompleteStyle::acNone},
                                                              {"none", TAutoCompleteStyle::acNone}};
  for (const auto& [stored, style] : cases) {
    Store("AutoCompleteStyle", stored);
    EXPECT_EQ(FOptions.GetAutoCompleteStyle(), style) << stored;
  }
  // "none" is not a text the reader has to know: it reads back as acNone like any other unknown
  // text.
  const std::pair<TAutoCompleteStyle, const char*> written[] = {{TAutoCompleteStyle::acIE4, "IE4"},
                                                                {TAutoCompleteStyle::acIE5, "IE5"},
                                                                {TAutoCompleteStyle::acNone, "none"}};
  for (const auto& [style, stored] : written) {
    FOptions.SetAutoCompleteStyle(style);
    EXPECT_EQ(Stored("AutoCompleteStyle"), stored);
  }
}

TEST_F(OptionsTest, ValueOfAnotherTypeFailsNamingTheValue) {
  // 50 would be a valid setting as text. Stored as a DWORD it raises an error that names the
  // value, and the default is not used silently.
  FHive.WriteDWord(kSettingsKey, "GesturePixels", 50);
  try {
    FOptions.GetInt(TIntOption::GesturePixels);
    FAIL() << "no error";
  } catch (const ERegistryTypeError& error) {
    EXPECT_TRUE(error.Message().contains("GesturePixels")) << error.what();
  }
  FHive.WriteBinary(kSettingsKey, "StartupMode", "Home");
  EXPECT_THROW(FOptions.GetStr(TStrOption::StartupMode), ERegistryTypeError);
}

TEST_F(OptionsTest, StartupReadsTakeTheDefaultForAValueOfAnotherTypeAndKeepEachMessageOnce) {
  FHive.WriteDWord(kSettingsKey, "LanguageFile", 1);
  FHive.WriteDWord(kSettingsKey, "AddressNewWin", 1);
  FHive.WriteBinary(kSettingsKey, "LimitTitleLength", "7");
  Store("StartupMode", "Home");
  QStringList messages;
  {
    // From here until Finish(), a value of another type gives its default and its message is
    // collected instead of being thrown.
    TStartupReads startup(FOptions);
    EXPECT_EQ(FOptions.GetStr(TStrOption::LanguageFile), "vkeng.ini");
    // Read twice on purpose: the second read must not add a second message.
    EXPECT_EQ(FOptions.GetStr(TStrOption::LanguageFile), "vkeng.ini");
    EXPECT_FALSE(FOptions.GetBool(TBoolOption::AddressNewWin));
    EXPECT_EQ(FOptions.GetInt(TIntOption::LimitTitleLength), 35);
    EXPECT_EQ(FOptions.GetStr(TStrOption::StartupMode), "Home");
    // Hands over the messages in the order of the first reads and ends the tolerance at once. The
    // next read throws although the object is still in scope.
    messages = startup.Finish();
    EXPECT_THROW(FOptions.GetStr(TStrOption::LanguageFile), ERegistryTypeError);
  }
  // ASSERT, because the lines below index into the list.
  ASSERT_EQ(messages.size(), 3) << qPrintable(messages.join('\n'));
  EXPECT_TRUE(messages[0].contains(kSettingsKey + "\\LanguageFile"));
  EXPECT_TRUE(messages[1].contains(kSettingsKey + "\\AddressNewWin"));
  EXPECT_TRUE(messages[2].contains(kSettingsKey + "\\LimitTitleLength"));
  EXPECT_THROW(FOptions.GetBool(TBoolOption::AddressNewWin), ERegistryTypeError);
}

// Another process (here another view of the same file) changes options while
// a window holds its copies; the window writes back only what it changed.
TEST_F(OptionsTest, AMirrorWritesBackOnlyWhatChangedSinceItReadInOneWrite) {
  Store("Width", "800");
  TOptionMirror mirror(FOptions);
  mirror.Read({TBoolOption::ViewToolbar, TBoolOption::FullScreen});
  // The mirror now holds these values as it read them. Later stores are compared with this copy,
  // not with what the hive holds by then.
  mirror.Read({TIntOption::Left, TIntOption::Width, TIntOption::NewAction});

  // A second hive object on the same file; its writes reach the file without the mirror being
  // told.
  TRegHive other(FHive.FilePath(), "HKEY_CURRENT_USER");
  other.WriteString(kSettingsKey, "ViewToolbar", "0");
  other.WriteString(kSettingsKey, "Left", "99");
  TRegChangeCounter counter(FDir.path() + "/registry.seq", 0);
  counter.Attach();
  // Taken after the other view's writes, so the difference later on counts the mirror's writes
  // alone.
  const std::uint64_t writesBefore = counter.Load();

  mirror.Store(TBoolOption::ViewToolbar, true);  // as read: the other process's value stays
  // 10 is what the mirror read for Left, so this is no change and the 99 written meanwhile
  // survives.
  mirror.Store(TIntOption::Left, 10);
  mirror.Store(TBoolOption::FullScreen, true);   // changed here
  mirror.Store(TIntOption::Width, 640);
  // 9 differs from the value read and is written, but goes through the same limit as SetInt and
  // arrives as "2".
  mirror.Store(TIntOption::NewAction, 9);
  mirror.Commit();

  // Three options changed, yet the counter moves by one: the commit groups them into a single
  // write.
  EXPECT_EQ(counter.Load(), writesBefore + 1);
  EXPECT_EQ(Stored("ViewToolbar"), "0");
  EXPECT_EQ(Stored("Left"), "99");
  EXPECT_EQ(Stored("FullScreen"), "1");
  EXPECT_EQ(Stored("Width"), "640");
  EXPECT_EQ(Stored("NewAction"), "2");

  // A commit makes the written values the new base for comparison, so storing the same value again
  // leaves nothing to write.
  mirror.Store(TBoolOption::FullScreen, true);  // already written
  mirror.Commit();
  EXPECT_EQ(counter.Load(), writesBefore + 1);
}

TEST_F(OptionsTest, ObsoleteIdIsDeletedAndHelperObjectsAreSubkeyNames) {
  // The parent key does not exist yet, which counts as an empty list and not as an error. Deleting
  // an absent id is harmless in the same way.
  EXPECT_TRUE(FOptions.ListBrowserHelperObjects().isEmpty());
  FOptions.DeleteObsoleteId();  // nothing to delete

  Store("VKID", "{123}");
  Store("Top", "5");
  FHive.CreateKey(kSettingsKey + "\\Browser Helper Objects\\{AAA}");
  // Writing a value creates its key too, here with the empty value name. The list returns the
  // subkey names and takes no notice of the values inside.
  FHive.WriteString(kSettingsKey + "\\Browser Helper Objects\\{BBB}", "", "x");
  FOptions.DeleteObsoleteId();
  EXPECT_FALSE(Stored("VKID"));
  EXPECT_EQ(Stored("Top"), "5");
  EXPECT_EQ(FOptions.ListBrowserHelperObjects(), QStringList({"{AAA}", "{BBB}"}));
}

TEST(OptionsAccessor, WorksOnTheCurrentUsersHive) {
  Options().SetStr(TStrOption::StartupPage, "about:blank");
  EXPECT_EQ(Registry().CurrentUser().ReadString(kSettingsKey, "StartupPage"), "about:blank");
  // Both calls must give the same object, so state kept in it is shared by its callers.
  EXPECT_EQ(&Options(), &Options());
}
}  // namespace

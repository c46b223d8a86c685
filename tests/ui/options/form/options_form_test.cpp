// The options dialog's rules: how the controls start out, the check on OK
// and what OK stores.
#include "ui/options/options_form.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "integration/associations.h"
#include "platform/registry.h"
#include "platform/registry_paths.h"
#include "settings/options.h"

namespace {
const QString kSettingsKey = QString::fromLatin1(RegistryPaths::kSettingsKey);

class OptionsFormTest : public ::testing::Test {
 protected:
  void Store(const QString& name, const QString& text) { FHive.WriteString(kSettingsKey, name, text); }
  std::optional<QString> Stored(const QString& name) const { return FHive.ReadString(kSettingsKey, name); }
  TOptionValues Values() const { return TOptionValues::Read(FOptions); }
  TOptionsForm Form() const { return FormFromOptions(Values()); }

  // What OK stores when the controls are changed by edit.
  template <typename TEdit>
  void PressOk(TEdit edit) {
    const TOptionValues before = Values();
    TOptionsForm form = FormFromOptions(before);
    edit(form);
    StoreChosenOptions(FOptions, ChosenOptions(before, form));
  }

  QTemporaryDir FDir;
  TRegHive FHive{FDir.path() + "/user.reg", "HKEY_CURRENT_USER"};
  TVKOptions FOptions{FHive};
};

TEST_F(OptionsFormTest, TheTitleLimitBoxIsCheckedForEveryLimitButNone) {
  const struct {
    const char* Stored;
    bool Checked;
    int Spin;
  } cases[] = {
      {"0", false, 35},   // no limit: the spin offers the usual limit
      {"1", true, 1},     {"100", true, 100},
      {"250", true, 100},  // more than the spin can show
      {"-4", true, 1},
  };
  for (const auto& c : cases) {
    Store("LimitTitleLength", c.Stored);
    const TOptionsForm form = Form();
    EXPECT_EQ(form.LimitTitles, c.Checked) << c.Stored;
    EXPECT_EQ(form.MaxTitle, c.Spin) << c.Stored;
  }
}

TEST_F(OptionsFormTest, StoredTextsChooseTheRadioButtons) {
  const struct {
    const char* Scheme;
    TColorChoice Colors;
  } schemes[] = {{"std", TColorChoice::Standard},
                 {"custom", TColorChoice::Custom},
                 {"rev", TColorChoice::Reverse},
                 {"Custom", TColorChoice::Reverse},  // unknown, though the window draws it as custom
                 {"", TColorChoice::Reverse}};
  for (const auto& c : schemes) {
    Store("TabColorScheme", c.Scheme);
    EXPECT_EQ(Form().Colors, c.Colors) << c.Scheme;
  }

  Store("StartupKelionGroup", "/groups/work.kgf");
  const struct {
    const char* Mode;
    TStartupChoice Startup;
    const char* Path;
  } modes[] = {{"Last", TStartupChoice::Last, ""},
               {"Home", TStartupChoice::Home, ""},
               {"Blank", TStartupChoice::Blank, ""},
               {"KelionGroup", TStartupChoice::KelionGroup, "/groups/work.kgf"},
               {"last", TStartupChoice::KelionGroup, "/groups/work.kgf"}};
  for (const auto& c : modes) {
    Store("StartupMode", c.Mode);
    EXPECT_EQ(Form().Startup, c.Startup) << c.Mode;
    EXPECT_EQ(Form().StartupGroup, c.Path) << c.Mode;
  }

  const struct {
    const char* Stored;
    int Shown;
  } actions[] = {{"-1", 0}, {"1", 1}, {"2", 2}, {"7", 2}};
  for (const auto& c : actions) {
    Store("NewAction", c.Stored);
    EXPECT_EQ(Form().NewAction, c.Shown) << c.Stored;
  }
}

TEST_F(OptionsFormTest, OnlyAKelionGroupStartNeedsAnExistingFile) {
  QFile group(FDir.filePath("work.kgf"));
  ASSERT_TRUE(group.open(QIODevice::WriteOnly));
  group.close();
  const struct {
    TStartupChoice Startup;
    QString Path;
    bool Missing;
  } cases[] = {{TStartupChoice::KelionGroup, "", true},
               {TStartupChoice::KelionGroup, FDir.path(), true},  // a folder
               {TStartupChoice::KelionGroup, FDir.filePath("gone.kgf"), true},
               {TStartupChoice::KelionGroup, group.fileName(), false},
               {TStartupChoice::Blank, "", false},
               {TStartupChoice::Last, FDir.filePath("gone.kgf"), false}};
  for (const auto& c : cases) {
    TOptionsForm form;
    form.Startup = c.Startup;
    form.StartupGroup = c.Path;
    EXPECT_EQ(StartupGroupMissing(form), c.Missing) << int(c.Startup) << " " << c.Path.toStdString();
  }
}

// Every option the dialog edits, stored with a value other than its
// default, reads the same after OK without a change; a fault in how a
// control is filled or read shows here as a changed value.
TEST_F(OptionsFormTest, OkWithoutChangesStoresWhatWasThere) {
  const QList<QPair<QString, QString>> stored = {
      {"AllowMultiInstance", "1"}, {"MinToTray", "1"},       {"LoadBHOs", "1"},
      {"SuppressScriptErrors", "0"}, {"AddVarkelionUA", "0"}, {"TabsDown", "0"},
      {"BoldActiveTab", "0"},      {"AddressNewWin", "1"},   {"AliasesNewWin", "0"},
      {"CloseTabOnDoubleClick", "1"}, {"PopupKelionNotify", "0"}, {"BreakFavorites", "1"},
      {"AskDefaultBrowser", "0"},  {"UseMouseGestures", "1"}, {"GesturePixels", "64"},
      {"VersionCheck", "0"},       {"LimitTitleLength", "72"}, {"NewAction", "2"},
      {"StartupMode", "Blank"},    {"TabColorScheme", "custom"}, {"InactiveTabColor", "1193046"},
      {"InactiveFontColor", "255"}, {"CtrlPre", "https://"}, {"ShiftPost", ""},
  };
  for (const auto& [name, text] : stored) Store(name, text);
  FOptions.SetAutoCompleteStyle(TAutoCompleteStyle::acIE4);

  PressOk([](TOptionsForm&) {});

  for (const auto& [name, text] : stored) EXPECT_EQ(Stored(name), text) << name.toStdString();
  EXPECT_EQ(FOptions.GetAutoCompleteStyle(), TAutoCompleteStyle::acIE4);
  EXPECT_FALSE(Stored("StartupKelionGroup")) << "not a KelionGroup start";
}

TEST_F(OptionsFormTest, OkStoresTheChosenValuesAsTheirOptionsWantThem) {
  PressOk([](TOptionsForm& form) {
    form.LimitTitles = false;
    form.MaxTitle = 50;
    form.VersionCheck = false;
    form.Startup = TStartupChoice::KelionGroup;
    form.StartupGroup = "/groups/work.kgf";
    form.Colors = TColorChoice::Custom;
    form.TabColor = QColor(0x12, 0x34, 0x56);
    form.FontColor = QColor(0xFF, 0, 0);
    form.Texts[TStrOption::CtrlPre] = " www.";  // kept as typed
    form.Texts[TStrOption::CtrlPost] = "";
    form.Completion = TAutoCompleteStyle::acNone;
  });
  EXPECT_EQ(Stored("LimitTitleLength"), "0");
  EXPECT_EQ(Stored("VersionCheck"), "0");
  EXPECT_EQ(Stored("StartupMode"), "KelionGroup");
  EXPECT_EQ(Stored("StartupKelionGroup"), "/groups/work.kgf");
  EXPECT_EQ(Stored("TabColorScheme"), "custom");
  EXPECT_EQ(Stored("InactiveTabColor"), QString::number(0x563412));
  EXPECT_EQ(Stored("InactiveFontColor"), QString::number(0x0000FF));
  EXPECT_EQ(Stored("CtrlPre"), " www.");
  EXPECT_EQ(Stored("CtrlPost"), "");
  EXPECT_EQ(Stored("AutoCompleteStyle"), "none");

  PressOk([](TOptionsForm& form) {
    form.LimitTitles = true;
    form.MaxTitle = 100;
    form.VersionCheck = true;
    form.Colors = TColorChoice::Standard;
    form.TabColor = Qt::green;
  });
  EXPECT_EQ(Stored("LimitTitleLength"), "100");
  EXPECT_EQ(Stored("VersionCheck"), "1");
  EXPECT_EQ(Stored("TabColorScheme"), "std");
  EXPECT_EQ(Stored("InactiveTabColor"), QString::number(0x563412)) << "only the custom scheme stores its colours";
  PressOk([](TOptionsForm& form) { form.Colors = TColorChoice::Reverse; });
  EXPECT_EQ(Stored("TabColorScheme"), "rev");
}

TEST_F(OptionsFormTest, GesturesOffLeaveTheirDistanceAsItWas) {
  Store("GesturePixels", "40");
  PressOk([](TOptionsForm& form) {
    form.Checks[TBoolOption::UseMouseGestures] = false;
    form.GesturePixels = 90;
  });
  EXPECT_EQ(Stored("UseMouseGestures"), "0");
  EXPECT_EQ(Stored("GesturePixels"), "40");

  PressOk([](TOptionsForm& form) {
    form.Checks[TBoolOption::UseMouseGestures] = true;
    form.GesturePixels = 90;
  });
  EXPECT_EQ(Stored("UseMouseGestures"), "1");
  EXPECT_EQ(Stored("GesturePixels"), "90");
}

// The window keeps these and writes them when it closes; the dialog hands
// the new values to the window only.
TEST_F(OptionsFormTest, OptionsTheWindowKeepsAreHandedOnButNotStored) {
  const TOptionValues before = Values();
  TOptionsForm form = FormFromOptions(before);
  const TBoolOption copies[] = {TBoolOption::KBAutoExpand, TBoolOption::OpenNewInForeground, TBoolOption::KGCloseFirst,
                                TBoolOption::OpenNewAtEnd, TBoolOption::ShowFavIcons, TBoolOption::QuickSearchNewWin};
  for (const TBoolOption option : copies) form.Checks[option] = !before.Bool(option);
  const TOptionValues chosen = ChosenOptions(before, form);
  StoreChosenOptions(FOptions, chosen);
  for (const TBoolOption option : copies) {
    const QString name = QString::fromLatin1(OptionRecord(option).Name);
    EXPECT_FALSE(Stored(name)) << name.toStdString();
    EXPECT_NE(chosen.Bool(option), before.Bool(option)) << name.toStdString();
  }
  EXPECT_EQ(Stored("ShowGo"), "1") << "a stored option of the same pages";
}

class AssociationItemsTest : public ::testing::Test {
 protected:
  QString ListPath() const { return FDir.path() + "/mimeapps.list"; }
  bool Ours(const QString& key) const {
    return FAssociations.ReadAssociation(key).Verb == QLatin1String(kVarkelionDesktopId);
  }
  QTemporaryDir FDir;
  TAssociations FAssociations{ListPath(), FDir.path() + "/applications", "/usr/bin/varkelion"};
};

TEST_F(AssociationItemsTest, TheListShowsTheFiveKeysAndWhichAreOurs) {
  QFile list(ListPath());
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write("[Default Applications]\nx-scheme-handler/https=varkelion.desktop;firefox.desktop;\n"
             "text/html=firefox.desktop;varkelion.desktop;\n");
  list.close();
  const QList<TAssociationItem> items = ReadAssociationItems(FAssociations);
  QStringList keys;
  for (const TAssociationItem& item : items) keys << item.Key;
  EXPECT_EQ(keys, AssociationKeys());
  EXPECT_EQ(CheckedAssociations(items), QSet<QString>{"https"});
  for (const TAssociationItem& item : items) {
    EXPECT_TRUE(item.Text == item.Key || item.Text.endsWith(" - " + item.Key)) << item.Text.toStdString();
    EXPECT_TRUE(item.Enabled);
  }
}

// Taking a web key takes all three; a web key left unchecked beside a
// checked one ends given back all the same.
TEST_F(AssociationItemsTest, OkLeavesEveryKeyAsTheListShowsIt) {
  QList<TAssociationItem> items = ReadAssociationItems(FAssociations);
  for (TAssociationItem& item : items) item.Checked = item.Key != "http" && item.Key != "file";
  ApplyAssociationItems(FAssociations, items);
  for (const TAssociationItem& item : items) EXPECT_EQ(Ours(item.Key), item.Checked) << item.Key.toStdString();

  for (TAssociationItem& item : items) item.Checked = item.Key == "file";
  ApplyAssociationItems(FAssociations, items);
  for (const TAssociationItem& item : items) EXPECT_EQ(Ours(item.Key), item.Checked) << item.Key.toStdString();
}
}  // namespace

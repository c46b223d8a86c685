// The page options' values, work offline and the settings announcement.
#include <gtest/gtest.h>

#include "browsing/page_options/ie_options.h"
#include "browsing/page_options/settings_announcements.h"
#include "browsing/page_options/work_offline.h"
#include "platform/registry.h"
#include "platform/registry_paths.h"

namespace {
TRegHive& Hive() { return Registry().CurrentUser(); }
const QString kKey = RegistryPaths::kEngineMainKey;
}  // namespace

TEST(PageOptions, OnExactlyWhenTheValueReadsYes) {
  TIEOptions options(Hive());
  EXPECT_EQ(options.Values(), TPageOptionValues{}) << "absent values are on";
  EXPECT_FALSE(options.Get(TPageOption::DisableScriptDebugger)) << "absent, it is off";
  const struct {
    const char* Stored;
    bool On;
  } cases[] = {{"yes", true}, {"Yes", false}, {"YES", false}, {"no", false}, {"", false}, {"1", false}};
  for (const auto& c : cases) {
    Hive().WriteString(kKey, "Display Inline Images", c.Stored);
    EXPECT_EQ(options.Get(TPageOption::Images), c.On) << '"' << c.Stored << '"';
  }
  Hive().WriteDWord(kKey, "Play_Animations", 1);
  EXPECT_FALSE(options.Get(TPageOption::Animations)) << "a value of another type is no yes";
}

TEST(PageOptions, WritesOnlyAChange) {
  TIEOptions options(Hive());
  EXPECT_TRUE(options.Set(TPageOption::Videos, true)) << "absent: written";
  EXPECT_EQ(Hive().ReadString(kKey, "Display Inline Videos"), "yes");
  EXPECT_FALSE(options.Set(TPageOption::Videos, true));
  EXPECT_TRUE(options.Set(TPageOption::Videos, false));
  EXPECT_EQ(Hive().ReadString(kKey, "Display Inline Videos"), "no");
  EXPECT_FALSE(options.Values().Videos);
}

TEST(SettingsAnnouncements, EachWatcherHearsAnAnnouncementOnce) {
  TSettingsAnnouncements here(Hive());
  TSettingsAnnouncements there(Hive());
  int heardHere = 0;
  int heardThere = 0;
  QObject::connect(&here, &TSettingsAnnouncements::Announced, [&] { ++heardHere; });
  QObject::connect(&there, &TSettingsAnnouncements::Announced, [&] { ++heardThere; });

  TIEOptions(Hive()).Announce();
  here.Check();
  here.Check();
  there.Check();
  EXPECT_EQ(heardHere, 1);
  EXPECT_EQ(heardThere, 1);

  TSettingsAnnouncements later(Hive());
  int heardLater = 0;
  QObject::connect(&later, &TSettingsAnnouncements::Announced, [&] { ++heardLater; });
  later.Check();
  EXPECT_EQ(heardLater, 0) << "a watcher made after an announcement does not hear it";
}

TEST(WorkOffline, IsTheUsersStoredState) {
  EXPECT_FALSE(IsWorkingOffline(Hive()));
  SetWorkingOffline(Hive(), true);
  EXPECT_TRUE(IsWorkingOffline(Hive()));
  SetWorkingOffline(Hive(), false);
  EXPECT_FALSE(IsWorkingOffline(Hive()));
  Hive().WriteString(RegistryPaths::kInternetSettingsKey, "WorkOffline", "1");
  EXPECT_FALSE(IsWorkingOffline(Hive())) << "a value of another type reads as online";
}

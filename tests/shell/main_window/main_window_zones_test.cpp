// The main window's security menu, page options and work offline on the
// fake engine.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "browsing/engine/fake/fake_web_browser.h"
#include "browsing/page_options/ie_options.h"
#include "browsing/page_options/settings_announcements.h"
#include "browsing/tab/browser_tab.h"
#include "browsing/zones/zone_rules.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/registry_paths.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/chrome/commands.h"
#include "shell/chrome/status_panels.h"
#include "shell/main_window/main_window.h"
#include "shell/startup/startup_state.h"
#include "shell/tab_strip/vk_status_bar.h"
#include "support/wait_for.h"
#include "fake_window_fixture.h"

namespace {
TRegHive& Hive() { return Registry().CurrentUser(); }

class MainWindowZonesTest : public TFakeWindowTest {
 protected:
  void SetUp() override {
    TFakeWindowTest::SetUp();
    Options().SetStr(TStrOption::StartupMode, "Blank");
    FWindow = std::make_unique<TfrmMain>();
    FWindow->show();
  }
  void TearDown() override {
    FWindow.reset();
    TFakeWindowTest::TearDown();
  }

  // Counts the loads each tab's control starts from now on.
  QList<int> CountLoads() {
    QList<int> counts(FWindow->Tabs().PageCount(), 0);
    FLoads = std::make_shared<QList<int>>(counts);
    for (int i = 0; i < FWindow->Tabs().PageCount(); ++i)
      QObject::connect(FWindow->Tabs().Page(i)->Browser()->Control(), &TWebBrowser::DownloadBegin,
                       [loads = FLoads, i] { ++(*loads)[i]; });
    return counts;
  }
  QMenu* SecurityMenu() const {
    QMenu* menu = FWindow->findChild<QMenu*>("pmSecurity");
    Q_EMIT menu->aboutToShow();
    return menu;
  }
  QAction* Item(const char* name) const { return SecurityMenu()->findChild<QAction*>(name); }
  QString ZonePanel() const { return FWindow->findChild<TVKStatusBar*>()->PanelText(spZone); }

  std::unique_ptr<TfrmMain> FWindow;
  std::shared_ptr<QList<int>> FLoads;
};
}  // namespace

TEST_F(MainWindowZonesTest, AddingASiteFromTheMenuPutsThePageInItsZone) {
  FWindow->OpenLocation("http://www.example.com/", false);
  EXPECT_EQ(ZonePanel(), Language().GetText("MAIN", "ZoneInternet"));
  for (const char* add : {"pmSecurityAddTrusted", "pmSecurityAddIntra", "pmSecurityAddRestricted"})
    ASSERT_NE(Item(add), nullptr) << add;
  EXPECT_EQ(Item("pmSecurityRemove"), nullptr);

  Item("pmSecurityAddRestricted")->trigger();
  EXPECT_EQ(FWindow->GetActivePage()->Zone(), Zones::kRestricted);
  EXPECT_EQ(ZonePanel(), Language().GetText("MAIN", "ZoneRestricted"));
  EXPECT_EQ(Item("pmSecurityAddTrusted"), nullptr);
  ASSERT_NE(Item("pmSecurityRemove"), nullptr);

  FWindow->GetActivePage()->Refresh();
  auto& control = *static_cast<TFakeWebBrowser*>(FWindow->GetActivePage()->Browser()->Control());
  EXPECT_FALSE(control.Settings().ScriptsEnabled) << "the page came again without its scripts";

  Item("pmSecurityRemove")->trigger();
  EXPECT_EQ(FWindow->GetActivePage()->Zone(), Zones::kInternet);
}

// The program hears its own announcement like every other process: the
// value is written once and every tab loads its page again, once.
TEST_F(MainWindowZonesTest, TogglingImagesRefreshesEveryTabOnce) {
  FWindow->OpenLocation("http://one.test/", false);
  FWindow->OpenLocation("http://two.test/", true);
  const QList<int> none = CountLoads();
  QAction* images = FWindow->Commands().Action(TCommand::LoadImages);
  ASSERT_TRUE(images->isEnabled() && images->isChecked());

  images->trigger();
  EXPECT_EQ(Hive().ReadString(RegistryPaths::kEngineMainKey, "Display Inline Images"), "no");
  EXPECT_EQ(*FLoads, QList<int>({1, 1}));
  WaitFor([] { return false; }, 2 * TSettingsAnnouncements::kPollMs);
  EXPECT_EQ(*FLoads, QList<int>({1, 1})) << "once";
  for (TBrowserTab* tab : FWindow->Tabs().Pages())
    EXPECT_FALSE(static_cast<TFakeWebBrowser*>(tab->Browser()->Control())->Settings().ImagesEnabled);
  EXPECT_FALSE(images->isChecked());
}

TEST_F(MainWindowZonesTest, AnotherProcesssChangeReachesTheChecksAndTheTabs) {
  FWindow->OpenLocation("http://one.test/", false);
  CountLoads();
  TIEOptions options(Hive());
  options.Set(TPageOption::Sounds, false);
  options.Announce();
  ASSERT_TRUE(WaitFor([&] { return !FWindow->Commands().Action(TCommand::LoadSounds)->isChecked(); }));
  EXPECT_EQ(*FLoads, QList<int>({1}));
  EXPECT_TRUE(static_cast<TFakeWebBrowser*>(FWindow->GetActivePage()->Browser()->Control())->Settings().Muted);
}

TEST_F(MainWindowZonesTest, WorkOfflineIsCheckedAndStoredAndShowsOurPage) {
  FWindow->OpenLocation("http://one.test/", false);
  QAction* offline = FWindow->Commands().Action(TCommand::WorkOffline);
  ASSERT_TRUE(offline->isEnabled());
  offline->trigger();
  EXPECT_TRUE(offline->isChecked());
  EXPECT_EQ(Hive().ReadDWord(RegistryPaths::kInternetSettingsKey, "WorkOffline"), 1u);
  auto& control = *static_cast<TFakeWebBrowser*>(FWindow->GetActivePage()->Browser()->Control());
  ASSERT_TRUE(WaitFor([&] { return control.LocationURL().startsWith("varkelion-error:"); }));
  EXPECT_EQ(FWindow->GetActivePage()->LocationURL(), "http://one.test/");

  offline->trigger();
  EXPECT_FALSE(offline->isChecked());
  EXPECT_EQ(Hive().ReadDWord(RegistryPaths::kInternetSettingsKey, "WorkOffline"), 0u);
}

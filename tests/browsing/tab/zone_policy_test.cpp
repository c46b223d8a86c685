// What the security layer decides for each page a tab loads: the settings
// the document starts with, the notice that asks where the policy is to ask,
// and our page while working offline.
#include <gtest/gtest.h>

#include "browsing/browser_wrapper/scripted_control.h"
#include "browsing/engine/error_pages.h"
#include "browsing/page_options/ie_options.h"
#include "browsing/page_options/work_offline.h"
#include "browsing/page_policy/zone_page_policy.h"
#include "browsing/tab/permission_bar.h"
#include "fake_tab_owner.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "settings/language.h"
#include "support/wait_for.h"

namespace {
TRegHive& Hive() { return Registry().CurrentUser(); }

class ZonePolicyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TScriptedControl::InstallScriptedControls();
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
    FTab = FOwner.Add();
    FTab->resize(800, 600);
    FTab->show();
  }
  void TearDown() override { InstallLanguage(nullptr); }

  TFakeWebBrowser& Control() const { return *static_cast<TFakeWebBrowser*>(FTab->Browser()->Control()); }
  TPermissionBar& Bar() const { return *FTab->PermissionBar(); }
  TPageSettings Load(const QString& url) {
    FTab->NavigateTo(url);
    return Control().Settings();
  }

  TIEZoneMgr FZones{Hive()};
  TZonePagePolicy FPolicy{FZones, Hive()};
  TFakeTabOwner FOwner;
  TBrowserTab* FTab = nullptr;
};
}  // namespace

TEST_F(ZonePolicyTest, EachPageStartsWithItsZonesSettings) {
  FZones.AddSiteToZone("http://ads.example/", Zones::kRestricted);
  FZones.SetPolicy(TZoneAction::ActiveX, 0);
  FPolicy.Reload();

  const TPageSettings restricted = Load("http://ads.example/banner.html");
  EXPECT_FALSE(restricted.ScriptsEnabled);
  EXPECT_FALSE(restricted.PluginsEnabled);
  EXPECT_EQ(FTab->Zone(), Zones::kRestricted);
  EXPECT_EQ(Control().Zone(), Zones::kRestricted) << "the page information shows it";

  const TPageSettings internet = Load("http://news.example/");
  EXPECT_TRUE(internet.ScriptsEnabled) << "the next page of the same tab gets its own zone's";
  EXPECT_TRUE(internet.PluginsEnabled);
  EXPECT_EQ(FTab->Zone(), Zones::kInternet);

  FZones.SetPolicy(TZoneAction::Scripting, 2);
  FPolicy.Reload();
  EXPECT_FALSE(Load("http://news.example/").ScriptsEnabled) << "the Internet zone's own policy";
  EXPECT_TRUE(Load("http://printer/").ScriptsEnabled) << "the intranet allows";
}

TEST_F(ZonePolicyTest, PageOptionsReachEveryPage) {
  TIEOptions options(Hive());
  options.Set(TPageOption::Images, false);
  options.Set(TPageOption::Sounds, false);
  options.Set(TPageOption::Animations, false);
  FPolicy.Reload();
  const TPageSettings settings = Load("http://news.example/");
  EXPECT_FALSE(settings.ImagesEnabled);
  EXPECT_TRUE(settings.Muted);
  EXPECT_FALSE(settings.AnimationsEnabled);
}

TEST_F(ZonePolicyTest, AQueryPolicyAsksOncePerSiteAndReloadsWhatWasAllowed) {
  FZones.SetPolicy(TZoneAction::Scripting, 1);
  FPolicy.Reload();

  EXPECT_FALSE(Load("http://shop.example/").ScriptsEnabled) << "until the person answers";
  EXPECT_EQ(Bar().Question(), Language().GetText("PERMISSIONS", "Prompt")
                                  .arg("http://shop.example", Language().GetText("PERMISSIONS", "Scripts")));
  Bar().Answer(true);
  EXPECT_TRUE(Control().Settings().ScriptsEnabled) << "the page came again, with its scripts";
  EXPECT_TRUE(Bar().isHidden());

  Load("http://shop.example/cart");
  EXPECT_TRUE(Control().Settings().ScriptsEnabled);
  EXPECT_TRUE(Bar().isHidden()) << "asked once for the site";

  Load("http://other.example/");
  Bar().Answer(false);
  EXPECT_FALSE(Load("http://other.example/").ScriptsEnabled);
  EXPECT_TRUE(Bar().isHidden()) << "a refusal is remembered too";
}

TEST_F(ZonePolicyTest, OfflineShowsOurPageInsteadOfTheNetwork) {
  SetWorkingOffline(Hive(), true);
  FPolicy.Reload();

  FTab->NavigateTo("http://news.example/today");
  ASSERT_TRUE(WaitFor([&] { return TErrorPages::IsErrorPageAddress(QUrl(Control().LocationURL())); }));
  const std::optional<TErrorPage> page = ErrorPages().Find(QUrl(Control().LocationURL()));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Kind, TErrorPage::TKind::Offline);
  EXPECT_EQ(page->Address, "http://news.example/today");
  EXPECT_TRUE(ErrorPages().Html(QUrl(Control().LocationURL())).contains(
      Language().GetText("PAGE_ERRORS", "OfflineTitle").toHtmlEscaped()));
  EXPECT_EQ(FTab->LocationURL(), "http://news.example/today") << "the address shown is the page asked for";

  FTab->NavigateTo("file:///tmp/saved.html");
  EXPECT_EQ(Control().LocationURL(), "file:///tmp/saved.html") << "local pages still open";
}

TEST_F(ZonePolicyTest, CookiesWaitForTheAnswerWhereThePolicyAsks) {
  FZones.SetPolicy(TZoneAction::Cookies, 1);
  FZones.SetPolicy(TZoneAction::SessionCookies, 1);
  FPolicy.Reload();
  const QUrl shop("http://shop.example/");
  EXPECT_EQ(CookieRules()->AccessFor(QUrl(), shop), (TCookieAccess{false, false}));

  Load("http://shop.example/");
  EXPECT_EQ(Bar().Question(), Language().GetText("PERMISSIONS", "Prompt")
                                  .arg("http://shop.example", Language().GetText("PERMISSIONS", "Cookies")));
  Bar().Answer(true);
  EXPECT_EQ(CookieRules()->AccessFor(QUrl(), shop), (TCookieAccess{true, true}));
  EXPECT_EQ(CookieRules()->AccessFor(shop, QUrl("http://tracker.example/")), (TCookieAccess{false, false}))
      << "another site the page loads from is asked about on its own";
}

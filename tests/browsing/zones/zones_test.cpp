// The zone of an address, the site lists, the policies and the security
// menu's rules.
#include <gtest/gtest.h>

#include "browsing/zones/ie_zone_mgr.h"
#include "browsing/zones/security_menu.h"
#include "platform/registry.h"
#include "platform/registry_paths.h"
#include "settings/language.h"

namespace {
TRegHive& Hive() { return Registry().CurrentUser(); }

QString MainText(const char* key) { return Language().GetText("MAIN", key); }
QString Formatted(const char* key, const QString& value) { return MainText(key).replace("%s", value); }
}  // namespace

TEST(ZoneOfAddress, FollowsTheListsThenTheHost) {
  const QList<TZoneSite> sites = {
      {"https://bank.example", Zones::kTrusted},
      {"http://*.ads.example", Zones::kRestricted},
      {"http://*.example.org", Zones::kRestricted},
      {"http://www.example.org", Zones::kTrusted},
      {"http://*.corp.example.org", Zones::kIntranet},
      {"http://intranet", Zones::kRestricted},
      {"http://both.example", Zones::kTrusted},
      {"http://both.example", Zones::kRestricted},
  };
  const struct {
    const char* Name;
    const char* Address;
    int Zone;
  } cases[] = {
      {"a local file", "file:///home/me/page.html", Zones::kLocal},
      {"the blank page", "about:blank", Zones::kLocal},
      {"our error page", "varkelion-error://page/token/1", Zones::kLocal},
      {"a listed site", "https://bank.example/login?x=1", Zones::kTrusted},
      {"a listed site under another scheme", "http://bank.example/", Zones::kInternet},
      {"a listed site, letter case aside", "HTTPS://BANK.example/", Zones::kTrusted},
      {"a name under a wildcard", "http://tracker.ads.example/x.js", Zones::kRestricted},
      {"the wildcard's own name", "http://ads.example/", Zones::kRestricted},
      {"a name that only ends alike", "http://badads.example/", Zones::kInternet},
      {"an exact host before a wildcard", "http://www.example.org/", Zones::kTrusted},
      {"a longer wildcard before a shorter", "http://mail.corp.example.org/", Zones::kIntranet},
      {"a listed host without a dot", "http://intranet/", Zones::kRestricted},
      {"a site in two lists: the stricter", "http://both.example/", Zones::kRestricted},
      {"a host without a dot", "http://printer/status", Zones::kIntranet},
      {"a numeric address", "http://127.0.0.1:8080/", Zones::kInternet},
      {"a numeric IPv6 address", "http://[::1]/", Zones::kInternet},
      {"an ordinary site", "https://www.example.com/", Zones::kInternet},
      {"a blob of a listed site", "blob:http://tracker.ads.example/3f2a-11", Zones::kRestricted},
      {"no scheme", "www.example.com", Zones::kUnknown},
      {"nothing", "", Zones::kUnknown},
  };
  for (const auto& c : cases) EXPECT_EQ(ZoneOfAddress(c.Address, sites), c.Zone) << c.Name;
}

TEST(ZoneOfAddress, IgnoresPatternsThatAreNoSite) {
  const QList<TZoneSite> sites = {{"example.com", Zones::kRestricted},
                                  {"http://", Zones::kRestricted},
                                  {"http://*", Zones::kRestricted},
                                  {"http://example.com/path", Zones::kRestricted}};
  EXPECT_EQ(ZoneOfAddress("http://example.com/path", sites), Zones::kInternet);
}

TEST(SitePattern, IsTheSchemeAndHostOfTheAddress) {
  EXPECT_EQ(SitePattern("https://www.example.com:8443/a/b?c#d"), "https://www.example.com");
  EXPECT_EQ(SitePattern("  http://Example.COM/  "), "http://example.com");
  EXPECT_EQ(SitePattern("file:///home/me/page.html"), "");
  EXPECT_EQ(SitePattern("about:blank"), "");
}

TEST(ZoneManager, AddsARemovesSitesAndMovesASiteBetweenLists) {
  TIEZoneMgr zones(Hive());
  const QString page = "https://www.example.com/news/today.html";
  ASSERT_EQ(zones.ZoneOf(page), Zones::kInternet);

  EXPECT_EQ(zones.AddSiteToZone(page, Zones::kTrusted), 0);
  EXPECT_EQ(zones.ZoneOf(page), Zones::kTrusted);
  EXPECT_EQ(zones.ZoneOf("https://www.example.com/other"), Zones::kTrusted) << "the whole site";
  EXPECT_EQ(zones.AddSiteToZone(page, Zones::kRestricted), 0);
  EXPECT_EQ(zones.ZoneOf(page), Zones::kRestricted) << "one site, one list";
  EXPECT_EQ(zones.Sites(), (QList<TZoneSite>{{"https://www.example.com", Zones::kRestricted}}));

  EXPECT_EQ(zones.RemoveSiteFromZone(page, Zones::kTrusted), -1) << "not in that list";
  EXPECT_EQ(zones.RemoveSiteFromZone(page, Zones::kRestricted), 0) << "by the page's address";
  EXPECT_EQ(zones.ZoneOf(page), Zones::kInternet);
  EXPECT_EQ(zones.AddSiteToZone("about:blank", Zones::kTrusted), -1) << "no site to add";
}

TEST(ZoneManager, RemovesTheWildcardThatCoversThePage) {
  TIEZoneMgr zones(Hive());
  zones.SetSites({{"http://*.example.net", Zones::kRestricted}, {"http://other.example", Zones::kRestricted}});
  EXPECT_EQ(zones.RemoveSiteFromZone("http://www.example.net/page", Zones::kRestricted), 0);
  EXPECT_EQ(zones.Sites(), (QList<TZoneSite>{{"http://other.example", Zones::kRestricted}}));
}

TEST(ZoneManager, ReadsAListEditedByHand) {
  const QString key = RegistryPaths::kZoneSitesKey;
  Hive().WriteDWord(key, "http://good.example", 2);
  Hive().WriteString(key, "http://text.example", "4");
  Hive().WriteDWord(key, "http://nine.example", 9);
  EXPECT_EQ(TIEZoneMgr(Hive()).Sites(), (QList<TZoneSite>{{"http://good.example", Zones::kTrusted}}));
}

TEST(ZonePolicies, StoredValuesReadAsMenuIndexes) {
  const struct {
    quint32 Stored;
    int Index;
  } cases[] = {{0, 0}, {1, 1}, {3, 2}, {2, 0}, {4, 0}, {0x10000, 0}};
  TIEZoneMgr zones(Hive());
  for (const auto& c : cases) {
    Hive().WriteDWord(RegistryPaths::kInternetZonePoliciesKey, "1400", c.Stored);
    EXPECT_EQ(zones.GetPolicy(TZoneAction::Scripting), c.Index) << "stored " << c.Stored;
  }
  for (int index : {0, 1, 2}) {
    zones.SetPolicy(TZoneAction::Cookies, index);
    EXPECT_EQ(zones.GetPolicy(TZoneAction::Cookies), index);
  }
  EXPECT_EQ(Hive().ReadDWord(RegistryPaths::kInternetZonePoliciesKey, "1A02"), 3u) << "disallow is stored as 3";
  zones.SetPolicy(TZoneAction::Cookies, 5);
  EXPECT_EQ(zones.GetPolicy(TZoneAction::Cookies), 2) << "an index outside the menu changes nothing";
}

TEST(ZonePolicies, RestrictedSitesAllowNothingAndTheOthersEverything) {
  const TZonePolicies internet{TPolicy::Query, TPolicy::Disallow, TPolicy::Allow, TPolicy::Query};
  const TZonePolicies none{TPolicy::Disallow, TPolicy::Disallow, TPolicy::Disallow, TPolicy::Disallow};
  EXPECT_EQ(PoliciesOfZone(Zones::kInternet, internet), internet);
  EXPECT_EQ(PoliciesOfZone(Zones::kUnknown, internet), internet);
  EXPECT_EQ(PoliciesOfZone(Zones::kRestricted, TZonePolicies{}), none);
  for (int zone : {Zones::kLocal, Zones::kIntranet, Zones::kTrusted})
    EXPECT_EQ(PoliciesOfZone(zone, none), TZonePolicies{}) << "zone " << zone;
}

TEST(SecurityMenu, OffersWhatFitsThePagesZone) {
  const struct {
    const char* Name;
    int Zone;
    const char* Address;
    bool Add;
    bool Remove;
    bool Policies;
  } cases[] = {
      {"an Internet page", Zones::kInternet, "https://www.example.com/", true, false, true},
      {"the blank page on the Internet", Zones::kInternet, "about:blank", false, false, true},
      {"a local file", Zones::kLocal, "file:///tmp/a.html", false, false, false},
      {"a trusted site", Zones::kTrusted, "https://bank.example/", false, true, false},
      {"an intranet host", Zones::kIntranet, "http://printer/", false, true, false},
      {"a restricted site", Zones::kRestricted, "http://ads.example/", false, true, false},
  };
  for (const auto& c : cases) {
    const TSecurityMenu menu = BuildSecurityMenu(c.Zone, c.Address, {});
    for (const TSecurityMenuItem& add : menu.Add) EXPECT_EQ(add.Visible, c.Add) << c.Name;
    EXPECT_EQ(menu.Remove.Visible, c.Remove) << c.Name;
    EXPECT_EQ(menu.Policies[0].Visible, c.Policies) << c.Name << ": scripting";
    EXPECT_EQ(menu.Policies[1].Visible, c.Policies) << c.Name << ": ActiveX";
    EXPECT_FALSE(menu.Policies[2].Visible || menu.Policies[3].Visible) << c.Name << ": cookies go with privacy";
    EXPECT_TRUE(menu.PrivacyVisible && menu.PrivacyReportVisible) << c.Name;
    EXPECT_EQ(menu.CurrentImage, c.Zone) << c.Name;
  }
}

TEST(SecurityMenu, NamesTheZonesAndThePolicies) {
  const TSecurityMenu internet = BuildSecurityMenu(Zones::kInternet, "https://www.example.com/",
                                                   {TPolicy::Query, TPolicy::Disallow, TPolicy::Allow, TPolicy::Allow});
  EXPECT_EQ(internet.CurrentCaption, Formatted("SecurityCurrentZone", MainText("ZoneInternet")));
  EXPECT_EQ(internet.Add[0].Caption, Formatted("SecurityAdd", MainText("ZoneTrusted")));
  EXPECT_EQ(internet.Add[1].Caption, Formatted("SecurityAdd", MainText("ZoneIntranet")));
  EXPECT_EQ(internet.Add[2].Caption, Formatted("SecurityAdd", MainText("ZoneRestricted")));
  EXPECT_EQ(internet.Add[2].Hint, Formatted("SecurityAddHint", MainText("ZoneRestricted")));
  EXPECT_EQ(internet.Policies[0].Caption, Formatted("SecurityScripting", MainText("SecurityQuery")));
  EXPECT_EQ(internet.Policies[0].Checked, TPolicy::Query);
  EXPECT_EQ(internet.Policies[1].Checked, TPolicy::Disallow);

  const TSecurityMenu trusted = BuildSecurityMenu(Zones::kTrusted, "https://bank.example/", {});
  EXPECT_EQ(trusted.Remove.Caption, Formatted("SecurityRemove", MainText("ZoneTrusted")));

  const TSecurityMenu unknown = BuildSecurityMenu(Zones::kUnknown, "", {});
  EXPECT_EQ(unknown.CurrentCaption, Formatted("SecurityCurrentZone", ""));
  EXPECT_EQ(unknown.CurrentImage, -1);
}

// The menu's first edge case end to end: an Internet page's site added to
// trusted sites makes the menu show the trusted zone and offer removal only.
TEST(SecurityMenu, AfterAddingToTrustedOffersOnlyRemoval) {
  TIEZoneMgr zones(Hive());
  const QString page = "https://shop.example/cart";
  ASSERT_TRUE(BuildSecurityMenu(zones.ZoneOf(page), page, {}).Add[0].Visible);
  zones.AddSiteToZone(page, kAddTargetZones[0]);
  const TSecurityMenu menu = BuildSecurityMenu(zones.ZoneOf(page), page, {});
  EXPECT_EQ(menu.CurrentCaption, Formatted("SecurityCurrentZone", MainText("ZoneTrusted")));
  EXPECT_FALSE(menu.Add[0].Visible || menu.Add[1].Visible || menu.Add[2].Visible);
  EXPECT_TRUE(menu.Remove.Visible);
}

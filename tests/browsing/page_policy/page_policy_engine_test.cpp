// The security layer with the real engine: what a page of a zone may run
// and keep, and what the page options and working offline let through.
#include <gtest/gtest.h>

#include <QNetworkCookie>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

#include "browsing/engine/error_pages.h"
#include "browsing/engine/qtwebengine/engine_profile.h"
#include "browsing/page_options/ie_options.h"
#include "browsing/page_options/work_offline.h"
#include "browsing/page_policy/zone_page_policy.h"
#include "fake_tab_owner.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "settings/language.h"
#include "support/http_test_server.h"
#include "support/script_result.h"
#include "support/wait_for.h"

namespace {
TRegHive& Hive() { return Registry().CurrentUser(); }

// The page sets its title from a script and gets a cookie stored for an hour.
const QByteArray kScriptedPage =
    "<html><head><title>quiet</title></head><body><script>document.title='ran'</script></body></html>";
const QByteArray kCookieHeader = "Set-Cookie: visit=1; Max-Age=3600; Path=/\r\n";

class PagePolicyEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallQtWebEngine();
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
    FServer.AddPage("/page.htm", kScriptedPage, 200, kCookieHeader);
    FServer.AddPage("/next.htm", "<html><body>next</body></html>");
    FTab = FOwner.Add();
    FTab->resize(800, 600);
    FTab->show();
  }
  void TearDown() override { InstallLanguage(nullptr); }

  // The server's address under another host name: "localhost" is the same
  // server, in the intranet zone unless a list says otherwise.
  QString Url(const QString& host, const QString& path) const {
    QUrl url(FServer.Url(path));
    url.setHost(host);
    return url.toString();
  }

  void LoadAndWait(const QString& url) {
    FTab->NavigateTo(url);
    ASSERT_TRUE(WaitFor([&] {
      return !FTab->NavigationRequested() && FTab->LoadState() == TBrowserTab::kComplete &&
             !FTab->Browser()->Control()->Busy();
    })) << url.toStdString();
  }

  THttpTestServer FServer;
  TIEZoneMgr FZones{Hive()};
  TZonePagePolicy FPolicy{FZones, Hive()};
  TFakeTabOwner FOwner;
  TBrowserTab* FTab = nullptr;
};
}  // namespace

TEST_F(PagePolicyEngineTest, ARestrictedSiteRunsNoScriptAndKeepsNoCookie) {
  FZones.AddSiteToZone("http://localhost/", Zones::kRestricted);
  FPolicy.Reload();

  LoadAndWait(Url("localhost", "/page.htm"));
  EXPECT_EQ(FTab->Zone(), Zones::kRestricted);
  LoadAndWait(Url("localhost", "/next.htm"));
  EXPECT_TRUE(FServer.Requests().contains("/page.htm"));
  EXPECT_EQ(FServer.RequestHeader("/next.htm", "Cookie"), QByteArray()) << "no cookie was kept";
  FTab->Browser()->Control()->GoBack();
  ASSERT_TRUE(WaitFor([&] { return FTab->Browser()->Control()->LocationURL().endsWith("/page.htm") &&
                                   FTab->LoadState() == TBrowserTab::kComplete; }));
  EXPECT_EQ(FTab->Browser()->Control()->LocationName(), "quiet") << "its script did not run";

  // The same pages from a host of the Internet zone.
  LoadAndWait(Url("127.0.0.1", "/page.htm"));
  EXPECT_EQ(FTab->Zone(), Zones::kInternet);
  ASSERT_TRUE(WaitFor([&] { return FTab->Browser()->Control()->LocationName() == "ran"; })) << "its script ran";
  LoadAndWait(Url("127.0.0.1", "/next.htm"));
  EXPECT_EQ(FServer.RequestHeader("/next.htm", "Cookie"), QByteArray("visit=1"));
}

// A stored cookie and a session cookie, where the Internet zone allows only
// one of the two kinds.
TEST_F(PagePolicyEngineTest, OnlyTheKindOfCookieTheZoneAllowsIsKept) {
  FServer.AddPage("/both.htm", "<html><body>both</body></html>", 200,
                  "Set-Cookie: stored=1; Max-Age=3600; Path=/\r\nSet-Cookie: session=1; Path=/\r\n");
  QHash<QByteArray, bool> sessionKind;  // cookie name -> added as a session cookie
  QObject::connect(EngineProfile()->cookieStore(), &QWebEngineCookieStore::cookieAdded,
                   [&](const QNetworkCookie& cookie) { sessionKind.insert(cookie.name(), cookie.isSessionCookie()); });
  const auto settle = [] { WaitFor([] { return false; }, 500); };

  FZones.SetPolicy(TZoneAction::SessionCookies, 2);
  FPolicy.Reload();
  LoadAndWait(FServer.Url("/both.htm"));
  settle();
  LoadAndWait(FServer.Url("/next.htm"));
  EXPECT_EQ(FServer.RequestHeader("/next.htm", "Cookie"), QByteArray("stored=1")) << "the session cookie went";

  FZones.SetPolicy(TZoneAction::SessionCookies, 0);
  FZones.SetPolicy(TZoneAction::Cookies, 2);
  FPolicy.Reload();
  FServer.AddPage("/both2.htm", "<html><body>both</body></html>", 200,
                  "Set-Cookie: stored2=1; Max-Age=3600; Path=/\r\nSet-Cookie: session2=1; Path=/\r\n");
  LoadAndWait(FServer.Url("/both2.htm"));
  ASSERT_TRUE(WaitFor([&] { return sessionKind.value("stored2") && sessionKind.contains("session2"); }))
      << "the stored cookie is kept for the session only";
  LoadAndWait(FServer.Url("/next.htm"));
  const QByteArray sent = FServer.RequestHeader("/next.htm", "Cookie");
  EXPECT_TRUE(sent.contains("stored2=1") && sent.contains("session2=1")) << sent.toStdString();
}

TEST_F(PagePolicyEngineTest, WithImagesOffThePicturesNeverReachTheServer) {
  TIEOptions(Hive()).Set(TPageOption::Images, false);
  FPolicy.Reload();
  FServer.AddPage("/pictures.htm", "<html><body><img src='/picture.gif'></body></html>");
  FServer.AddPage("/picture.gif", "GIF89a");

  LoadAndWait(FServer.Url("/pictures.htm"));
  LoadAndWait(FServer.Url("/next.htm"));
  EXPECT_TRUE(FServer.Requests().contains("/next.htm"));
  EXPECT_FALSE(FServer.Requests().contains("/picture.gif")) << FServer.Requests().join(' ').toStdString();
}

TEST_F(PagePolicyEngineTest, WithVideosOffAPageGetsNoMedia) {
  TIEOptions(Hive()).Set(TPageOption::Videos, false);
  FPolicy.Reload();
  FServer.AddPage("/video.htm", "<html><body><video src='/clip.webm' autoplay muted></video></body></html>");

  LoadAndWait(FServer.Url("/video.htm"));
  LoadAndWait(FServer.Url("/next.htm"));
  EXPECT_FALSE(FServer.Requests().contains("/clip.webm")) << FServer.Requests().join(' ').toStdString();
}

TEST_F(PagePolicyEngineTest, WithAnimationsOffCssAnimationsStandStill) {
  FServer.AddPage("/moving.htm",
                  "<html><head><style>@keyframes spin{to{transform:rotate(360deg)}}"
                  "#box{animation:spin 1s infinite;transition:color 2s}</style></head>"
                  "<body><div id=box>box</div></body></html>");
  const auto animation = [&] {
    return ScriptResult(*FTab->Browser()->Control(), "getComputedStyle(document.getElementById('box')).animationName")
        .toString();
  };
  LoadAndWait(FServer.Url("/moving.htm"));
  EXPECT_EQ(animation(), "spin");

  TIEOptions(Hive()).Set(TPageOption::Animations, false);
  FPolicy.Reload();
  FTab->Refresh();
  ASSERT_TRUE(WaitFor([&] { return animation() == "none"; }));
}

TEST_F(PagePolicyEngineTest, OfflineALoadIsRefusedWithOurPage) {
  SetWorkingOffline(Hive(), true);
  FPolicy.Reload();

  FTab->NavigateTo(FServer.Url("/page.htm"));
  ASSERT_TRUE(WaitFor([&] {
    return FTab->Browser()->Control()->LocationName() == Language().GetText("PAGE_ERRORS", "OfflineTitle");
  }));
  EXPECT_TRUE(TErrorPages::IsErrorPageAddress(QUrl(FTab->Browser()->Control()->LocationURL())));
  EXPECT_TRUE(FServer.Requests().isEmpty());

  SetWorkingOffline(Hive(), false);
  FPolicy.Reload();
  FTab->Refresh();
  ASSERT_TRUE(WaitFor([&] { return FTab->Browser()->Control()->LocationName() == "ran"; }))
      << "online again, the page's reload brings the page";
}

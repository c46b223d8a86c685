// Tabs without an engine page in the real window over the real engine: a
// restored tab behind the others, and the blank page.
#include <gtest/gtest.h>

#include <memory>

#include "browsing/engine/qtwebengine/engine_profile.h"
#include "browsing/tab/browser_tab.h"
#include "platform/folders.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/main_window/main_window.h"
#include "shell/open_tabs/last_tabs.h"
#include "shell/startup/startup_state.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"
#include "window_engine_fixture.h"

namespace {
QByteArray Page(const char* title) {
  return QByteArray("<html><head><title>") + title + "</title></head><body>" + title + "</body></html>";
}

class WaitingTabsEngineTest : public TWindowEngineTest {
 protected:
  void SetUp() override {
    TWindowEngineTest::SetUp();
    FServer.AddPage("/behind.htm", Page("Behind"));
    FServer.AddPage("/front.htm", Page("Front"));
  }

  static bool ShowsPage(TBrowserTab* tab, const QString& title) {
    return tab->Browser() && tab->Browser()->Control()->ReadyState() == TReadyState::Complete &&
           tab->LocationName() == title;
  }

  THttpTestServer FServer;
};

TEST_F(WaitingTabsEngineTest, ARestoredTabBehindAsksTheServerForNothingUntilItIsShown) {
  SaveOpenTabs({{0, false, false, FServer.Url("/behind.htm"), "Behind"},
                {1, false, false, FServer.Url("/front.htm"), "Front"}});
  TfrmMain window;
  window.resize(900, 700);
  window.show();
  TBrowserTab* behind = window.Tabs().Page(0);
  TBrowserTab* front = window.Tabs().Page(1);
  ASSERT_TRUE(WaitFor([&] { return ShowsPage(front, "Front"); }));
  EXPECT_FALSE(FServer.Requests().contains("/behind.htm"));
  EXPECT_EQ(behind->Browser(), nullptr);
  EXPECT_EQ(behind->Caption(), "Behind");

  window.Tabs().ActivatePage(behind);
  EXPECT_TRUE(WaitFor([&] { return ShowsPage(behind, "Behind"); }));
  EXPECT_EQ(FServer.Requests().count("/behind.htm"), 1);
}

// The real page goes to about:blank and is let go; the tab draws the blank
// page, and the next address gets an engine page of its own.
TEST_F(WaitingTabsEngineTest, TheLastTabClosedLetsItsEnginePageGoAndTheNextAddressGetsANewOne) {
  Options().SetStr(TStrOption::StartupMode, "Blank");
  TfrmMain window;
  window.show();
  TBrowserTab* tab = window.GetActivePage();
  ASSERT_EQ(tab->Browser(), nullptr);
  tab->NavigateTo(FServer.Url("/front.htm"));
  ASSERT_TRUE(WaitFor([&] { return ShowsPage(tab, "Front"); }));

  window.Tabs().CloseTab(tab);
  ASSERT_TRUE(WaitFor([&] { return !tab->Browser(); }));
  EXPECT_EQ(tab->LocationURL(), "about:blank");
  EXPECT_EQ(window.Tabs().ClosedTabs(), QStringList({"Front=" + FServer.Url("/front.htm")}));

  window.OpenLocation(FServer.Url("/behind.htm"), true);
  EXPECT_EQ(window.Tabs().PageCount(), 1) << "the blank tab takes the address";
  EXPECT_TRUE(WaitFor([&] { return ShowsPage(tab, "Behind"); }));
}
}  // namespace

// Tabs brought back at start wait without an engine page until they are
// shown; everything that lists or keeps tabs sees what they stand for.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTimer>

#include "browsing/engine/fake/fake_web_browser.h"
#include "browsing/tab/browser_tab.h"
#include "browsing/tab/tab_images.h"
#include "platform/folders.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/chrome/close_all_dialog.h"
#include "shell/chrome/commands.h"
#include "shell/main_window/main_window.h"
#include "shell/open_tabs/last_tabs.h"
#include "shell/startup/startup_state.h"
#include "support/wait_for.h"
#include "fake_window_fixture.h"

namespace {

const QList<TSavedTab> kSaved = {{0, false, false, "http://a.test/?x=1", "A = first"},
                                 {1, false, false, "http://b.test/", ""},
                                 {2, false, false, "http://c.test/", "C & co"}};

class WaitingTabsTest : public TFakeWindowTest {
 protected:
  void SetUp() override {
    TFakeWindowTest::SetUp();
    SetWebBrowserFactory([this](QWidget* parent) {
      ++FControlsMade;
      return new TFakeWebBrowser(parent);
    });
    Options().SetBool(TBoolOption::ConfirmCloseAll, false);
    SaveOpenTabs(kSaved);
  }

  // The window after its start: the tab in front has had its turn to load.
  static void Start(TfrmMain& window) {
    window.show();
    ASSERT_TRUE(WaitFor([&] { return window.GetActivePage() && window.GetActivePage()->Browser(); }));
  }
  static TBrowserTab* Page(TfrmMain& window, int index) { return window.Tabs().Page(index); }

  static QStringList TabsMenu(TfrmMain& window) {
    auto* menu = window.findChild<QMenu*>("pmTabs");
    if (!menu) return {};
    Q_EMIT menu->aboutToShow();
    QStringList items;
    for (QAction* item : menu->actions()) items << item->text() + " | " + item->statusTip();
    return items;
  }

  // The labels Close All Show List offers; it is cancelled.
  static QStringList CloseAllList(TfrmMain& window) {
    QStringList labels;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<TfrmCloseAll*>(QApplication::activeModalWidget());
      if (!dialog) return;
      for (int row = 0; row < dialog->List()->count(); ++row) labels << dialog->List()->item(row)->text();
      dialog->reject();
    });
    window.Commands().Action(TCommand::CloseAllShowList)->trigger();
    return labels;
  }

  int FControlsMade = 0;
};

TEST_F(WaitingTabsTest, TabsBehindWaitWithTheirAddressTitleAndPlaceUntilShown) {
  TfrmMain window;
  Start(window);
  ASSERT_EQ(window.Tabs().PageCount(), 3);
  EXPECT_EQ(window.GetActivePage(), Page(window, 2));
  EXPECT_EQ(FControlsMade, 1) << "only the tab in front has an engine page";
  TBrowserTab* first = Page(window, 0);
  TBrowserTab* second = Page(window, 1);
  for (TBrowserTab* waiting : {first, second}) {
    EXPECT_TRUE(waiting->Waiting());
    EXPECT_EQ(waiting->Browser(), nullptr);
    EXPECT_EQ(waiting->ImageIndex(), TabImages::kWaiting);
    EXPECT_TRUE(waiting->StripHint().endsWith(Language().GetGlobalText("TabWaiting")));
  }
  EXPECT_EQ(first->Caption(), "A = first");
  EXPECT_EQ(second->Caption(), "http://b.test/") << "no title saved: its address";
  EXPECT_EQ(first->HomeAddress, "http://a.test/?x=1");

  EXPECT_EQ(TabsMenu(window), QStringList({"&1    A = first | http://a.test/?x=1",
                                           "&2    http://b.test/ | http://b.test/",
                                           "&3    http://c.test/ | http://c.test/"}));
  EXPECT_EQ(CloseAllList(window), QStringList({"A = first", "http://b.test/", "http://c.test/"}));
  window.Commands().Action(TCommand::RefreshAll)->trigger();
  window.Commands().Action(TCommand::StopAll)->trigger();
  EXPECT_TRUE(first->Waiting()) << "refreshing every tab loads none that waits";

  window.Tabs().ActivatePage(first);
  EXPECT_TRUE(first->Waiting()) << "it loads once it is in front, from the event loop";
  ASSERT_TRUE(WaitFor([&] { return first->Browser() != nullptr; }));
  EXPECT_EQ(first->LocationURL(), "http://a.test/?x=1");
  EXPECT_EQ(FControlsMade, 2);
  EXPECT_TRUE(second->Waiting());
}

// A restart before the tabs were shown loses nothing: the file and the
// titles beside it come back as they were.
TEST_F(WaitingTabsTest, ARestartBeforeTheTabsWereShownKeepsTheirAddressesAndTitles) {
  for (int start = 0; start < 2; ++start) {
    TfrmMain window;
    Start(window);
    EXPECT_EQ(Page(window, 0)->Caption(), "A = first");
    window.close();
  }
  EXPECT_EQ(LoadOpenTabs(), OpenTabLines(kSaved));
  const TOpenTabTitles titles;
  EXPECT_EQ(titles.TitleOf("url1", "http://a.test/?x=1"), "A = first");
  EXPECT_EQ(titles.TitleOf("url2", "http://b.test/"), "");
}

TEST_F(WaitingTabsTest, AClosedWaitingTabIsRememberedAndReopensWithItsAddress) {
  TfrmMain window;
  Start(window);
  window.Tabs().CloseTab(Page(window, 0));
  ASSERT_TRUE(WaitFor([&] { return !window.Tabs().ClosesWaiting(); }));
  window.SweepClosedTabs();
  EXPECT_EQ(window.Tabs().ClosedTabs(), QStringList({"A  first=http://a.test/?x=1"}));
  EXPECT_EQ(FControlsMade, 1) << "closing it made no engine page";

  window.Commands().Action(TCommand::ReopenLast)->trigger();
  EXPECT_EQ(window.ActiveUrl(), "http://a.test/?x=1");
  EXPECT_EQ(window.Tabs().PageCount(), 3);
}

TEST_F(WaitingTabsTest, WithTheOptionOffEveryTabLoadsAtOnce) {
  Options().SetBool(TBoolOption::RestoreTabsLazily, false);
  TfrmMain window;
  Start(window);
  EXPECT_EQ(FControlsMade, 3);
  for (const TBrowserTab* tab : window.Tabs().Pages()) EXPECT_FALSE(tab->Waiting());
  EXPECT_EQ(Page(window, 1)->LocationURL(), "http://b.test/");
}
}  // namespace

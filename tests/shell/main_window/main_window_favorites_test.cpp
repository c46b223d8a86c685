// The window's favorites on the fake engine: Open all, the links bar's
// clicks and its place in the View menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QToolBar>

#include "browsing/engine/fake/fake_web_browser.h"
#include "browsing/tab/browser_tab.h"
#include "platform/folders.h"
#include "settings/data_files.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/main_window/main_window.h"
#include "shell/startup/startup_state.h"
#include "support/wait_for.h"
#include "fake_window_fixture.h"

namespace {
class MainWindowFavoritesTest : public TFakeWindowTest {
 protected:
  void SetUp() override {
    TFakeWindowTest::SetUp();
    StartupState().NoHome = true;
    FFolder = FavoritesFolder();
    QDir().mkpath(FFolder);
  }
  void TearDown() override {
    TFakeWindowTest::TearDown();
    QDir(FFolder).removeRecursively();
  }
  void Shortcut(const QString& relative, const QString& url) const {
    const QString path = FFolder + "/" + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[InternetShortcut]\r\nURL=" + url.toUtf8() + "\r\n");
  }
  static QStringList Addresses(TfrmMain& window) {
    QStringList addresses;
    for (const TBrowserTab* tab : window.Tabs().Pages()) addresses << tab->LocationURL();
    return addresses;
  }
  static QMenu* Submenu(const QMenu* menu, const QString& caption) {
    for (QAction* a : menu->actions())
      if (a->menu() && a->text() == caption) return a->menu();
    return nullptr;
  }

  QString FFolder;
};
}  // namespace

// Open all on a folder of three favorites while the tab shows a finished
// blank page: the first loads there, the other two in new tabs.
TEST_F(MainWindowFavoritesTest, OpenAllUsesTheIdleBlankTabFirst) {
  Shortcut("Three/a.url", "http://a.test/");
  Shortcut("Three/b.url", "http://b.test/");
  Shortcut("Three/c.url", "http://c.test/");
  TfrmMain window;
  window.show();
  ASSERT_TRUE(WaitFor([&] { return window.GetActivePage()->LoadState() == TBrowserTab::kComplete; }, 5000));
  ASSERT_EQ(Addresses(window), QStringList({"about:blank"}));

  QMenu* favorites = window.findChild<QMenu*>("pmFavorites");
  ASSERT_TRUE(favorites);
  Q_EMIT favorites->aboutToShow();
  QMenu* three = Submenu(favorites, "Three");
  ASSERT_TRUE(three);
  Q_EMIT three->aboutToShow();
  three->findChild<QAction*>("miOpenAll")->trigger();
  EXPECT_EQ(Addresses(window), QStringList({"http://a.test/", "http://b.test/", "http://c.test/"}));
  window.close();
}

TEST_F(MainWindowFavoritesTest, TheLinksBarOpensItsLinksAndFollowsTheViewMenu) {
  Shortcut("Links/Home.url", "http://home.test/");
  Options().SetBool(TBoolOption::LinksNewWin, true);
  TfrmMain window;
  window.show();
  window.GetActivePage()->NavigateTo("http://first.test/");
  ASSERT_TRUE(WaitFor([&] { return window.GetActivePage()->LoadState() == TBrowserTab::kComplete; }, 5000));
  auto* links = window.findChild<QToolBar*>("tbLinks");
  ASSERT_TRUE(links);
  ASSERT_EQ(links->actions().size(), 1);
  links->actions()[0]->trigger();
  EXPECT_EQ(Addresses(window), QStringList({"http://first.test/", "http://home.test/"})) << "LinksNewWin: a new tab";

  QAction* view = window.Commands().Action(TCommand::ViewLinksBar);
  EXPECT_TRUE(view->isEnabled() && view->isChecked() && links->isVisible());
  view->trigger();
  EXPECT_FALSE(links->isVisible());
  EXPECT_FALSE(Options().GetBool(TBoolOption::ViewLinksBar));
  window.close();
}

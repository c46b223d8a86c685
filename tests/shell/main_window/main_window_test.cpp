#include "shell/main_window/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

#include "browsing/engine/fake/fake_web_browser.h"
#include "browsing/tab/browser_tab.h"
#include "platform/folders.h"
#include "settings/data_files.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/chrome/commands.h"
#include "shell/open_tabs/last_tabs.h"
#include "shell/startup/startup_state.h"

namespace {

// The real main window on the fake engine, whose pages load at once.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetWebBrowserFactory([](QWidget* parent) { return new TFakeWebBrowser(parent); });
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
    Options().SetBool(TBoolOption::ConfirmShutdown, false);
    Options().SetBool(TBoolOption::ConfirmCloseAll, false);
    StartupState() = TStartupState();
  }
  void TearDown() override { InstallLanguage(nullptr); }

  static QStringList Addresses(TfrmMain& window) {
    QStringList addresses;
    for (const TBrowserTab* tab : window.Tabs().Pages()) addresses << tab->LocationURL();
    return addresses;
  }
  static void Run(TfrmMain& window, TCommand command) { window.Commands().Action(command)->trigger(); }
};

TEST_F(MainWindowTest, TheTabsOfTheLastRunComeBackInTheirOrderAndAreSavedAgainAtExit) {
  SaveOpenTabs({{0, false, false, "http://a.test/"}, {1, false, false, "http://b.test/?x=1&y=2"},
                {2, false, false, "http://c.test/"}});
  {
    TfrmMain window;
    window.show();
    EXPECT_EQ(Addresses(window), QStringList({"http://a.test/", "http://b.test/?x=1&y=2", "http://c.test/"}));
    EXPECT_EQ(window.GetActivePage(), window.Tabs().Page(2));
    window.Tabs().ActivatePage(window.Tabs().Page(0));
    window.close();
  }
  EXPECT_EQ(LoadOpenTabs(), QStringList({"url3=http://c.test/", "url2=http://b.test/?x=1&y=2", "url1=http://a.test/"}));
}

TEST_F(MainWindowTest, AnAddressGivenAtStartGetsATabOfItsOwnBesideTheRestoredOnes) {
  SaveOpenTabs({{0, false, false, "http://a.test/"}});
  StartupState().StartAddress = "http://given.test/";
  StartupState().StorePendingAddress("http://pending.test/");
  TfrmMain window;
  window.show();
  EXPECT_EQ(Addresses(window), QStringList({"http://a.test/", "http://given.test/", "http://pending.test/"}));
  EXPECT_TRUE(StartupState().StartAddress.isEmpty());
}

// A tab list that cannot be read does not stop the start: the failure is
// shown and the window opens with what it can.
TEST_F(MainWindowTest, AnUnreadableTabListIsReportedAndTheWindowStillOpens) {
  ASSERT_TRUE(QDir().mkpath(DataFolder() + "last.dat"));
  QString shown;
  QTimer::singleShot(0, [&] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      shown = dialog->windowTitle();
      dialog->close();
    }
  });
  StartupState().StartAddress = "http://given.test/";
  TfrmMain window;
  window.show();
  EXPECT_EQ(shown, "Varkelion");
  EXPECT_TRUE(Addresses(window).contains("http://given.test/"));
}

TEST_F(MainWindowTest, AClosedTabComesBackWithReopenLast) {
  Options().SetStr(TStrOption::StartupMode, "Blank");
  TfrmMain window;
  window.show();
  window.OpenLocation("http://one.test/", false);
  window.OpenLocation("http://two.test/", true);
  ASSERT_EQ(Addresses(window), QStringList({"http://one.test/", "http://two.test/"}));

  Run(window, TCommand::Close);
  window.SweepClosedTabs();
  EXPECT_EQ(Addresses(window), QStringList({"http://one.test/"}));
  Run(window, TCommand::ReopenLast);
  EXPECT_EQ(Addresses(window), QStringList({"http://one.test/", "http://two.test/"}));
  EXPECT_TRUE(window.Tabs().ClosedTabs().isEmpty());
}

TEST_F(MainWindowTest, ARequestFromOutsideOpensInANewTabOrTheCurrentOne) {
  Options().SetStr(TStrOption::StartupMode, "Blank");
  TfrmMain window;
  window.show();
  window.OpenRequest("http://new.test/", true);
  window.OpenRequest("http://same.test/", false);
  window.OpenRequest(QString(), true);
  EXPECT_EQ(Addresses(window), QStringList({"http://same.test/"}));
  window.OpenRequest("http://second.test/", true);
  EXPECT_EQ(Addresses(window), QStringList({"http://same.test/", "http://second.test/"}));
  EXPECT_EQ(window.ActiveUrl(), "http://second.test/");
}

struct TFullScreenCase {
  const char* Name;
  bool Maximized;
};

class MainWindowFullScreenTest : public MainWindowTest, public ::testing::WithParamInterface<TFullScreenCase> {};

TEST_P(MainWindowFullScreenTest, LeavingFullScreenPutsTheWindowBackAsItWas) {
  TfrmMain window;
  window.setGeometry(120, 90, 700, 500);
  window.show();
  if (GetParam().Maximized) window.showMaximized();
  QApplication::processEvents();
  const QRect before = window.geometry();

  window.SetFullScreen(true);
  QApplication::processEvents();
  EXPECT_TRUE(window.FullScreenApplied());
  EXPECT_TRUE(window.isFullScreen());
  EXPECT_TRUE(window.Commands().Action(TCommand::FullScreen)->isChecked());

  window.SetFullScreen(false);
  QApplication::processEvents();
  EXPECT_FALSE(window.isFullScreen());
  EXPECT_EQ(window.isMaximized(), GetParam().Maximized);
  if (!GetParam().Maximized) EXPECT_EQ(window.geometry(), before);
  EXPECT_FALSE(window.Commands().Action(TCommand::FullScreen)->isChecked());
}

INSTANTIATE_TEST_SUITE_P(States, MainWindowFullScreenTest,
                         ::testing::Values(TFullScreenCase{"Normal", false}, TFullScreenCase{"Maximized", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A video's full-screen button: the page covers the screen and the window
// comes back as it was, whatever the program's own full screen is.
TEST_F(MainWindowTest, APageFullScreenLeavesTheProgramsOwnFullScreenAlone) {
  for (bool programFullScreen : {false, true}) {
    TfrmMain window;
    window.show();
    window.SetFullScreen(programFullScreen);
    auto& control = static_cast<TFakeWebBrowser&>(*window.GetActivePage()->Browser()->Control());

    control.SetPageFullScreen(true);
    EXPECT_TRUE(window.PageFullScreen());
    EXPECT_TRUE(window.isFullScreen());
    window.LeavePageFullScreen();
    EXPECT_FALSE(window.PageFullScreen());
    EXPECT_EQ(window.isFullScreen(), programFullScreen);
    EXPECT_EQ(window.FullScreenApplied(), programFullScreen);
  }
}

TEST_F(MainWindowTest, ChoosingAnotherTabEndsThePagesFullScreen) {
  TfrmMain window;
  window.show();
  TBrowserTab* first = window.GetActivePage();
  first->NavigateTo("http://first.test/");
  TBrowserTab* second = window.NewTab();
  second->NavigateTo("http://second.test/");
  static_cast<TFakeWebBrowser&>(*second->Browser()->Control()).SetPageFullScreen(true);
  ASSERT_TRUE(window.PageFullScreen());
  window.Tabs().ActivatePage(first);
  EXPECT_FALSE(window.PageFullScreen());
  EXPECT_FALSE(window.isFullScreen());
}

// What the window reads at start it writes back unchanged at exit.
TEST_F(MainWindowTest, TheOptionsItMirrorsSurviveARun) {
  Options().SetBool(TBoolOption::OpenNewAtEnd, true);
  Options().SetBool(TBoolOption::OpenNewInForeground, true);
  Options().SetBool(TBoolOption::KGCloseFirst, true);
  Options().SetBool(TBoolOption::BoldActiveTab, false);
  Options().SetInt(TIntOption::LimitTitleLength, 50);
  {
    TfrmMain window;
    window.show();
    window.close();
  }
  EXPECT_TRUE(Options().GetBool(TBoolOption::OpenNewAtEnd));
  EXPECT_TRUE(Options().GetBool(TBoolOption::OpenNewInForeground));
  EXPECT_TRUE(Options().GetBool(TBoolOption::KGCloseFirst));
  EXPECT_FALSE(Options().GetBool(TBoolOption::BoldActiveTab));
  EXPECT_EQ(Options().GetInt(TIntOption::LimitTitleLength), 50);
}

// Open File starts in the folder of the file last chosen in any of the
// program's file dialogs, never in the working folder.
TEST_F(MainWindowTest, OpenFileStartsInTheLastFolderUsedElseTheHomeFolder) {
  Options().SetStr(TStrOption::StartupMode, "Blank");
  const QString chosen = LocalAppDataBase() + "/pages";
  QDir().mkpath(chosen);
  QFile(chosen + "/one.htm").open(QIODevice::WriteOnly);
  TfrmMain window;
  window.show();
  QStringList started;
  const auto answer = [&](const QString& choose) {
    QTimer::singleShot(0, [&, choose] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      started.append(dialog->directory().absolutePath());
      if (choose.isEmpty()) {
        dialog->reject();
        return;
      }
      dialog->selectFile(choose);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    Run(window, TCommand::OpenFile);
  };
  answer(chosen + "/one.htm");
  answer(QString());
  EXPECT_EQ(started, QStringList({QDir::homePath(), chosen}));
  EXPECT_TRUE(Addresses(window).contains(QUrl::fromLocalFile(chosen + "/one.htm").toString()));
}

TEST_F(MainWindowTest, StoredBoundsAreNeverNegative) {
  {
    TfrmMain window;
    window.show();
    window.setGeometry(-30, -20, 640, 480);
    window.close();
  }
  EXPECT_GE(Options().GetInt(TIntOption::Left), 0);
  EXPECT_GE(Options().GetInt(TIntOption::Top), 0);
  EXPECT_EQ(Options().GetInt(TIntOption::Width), 640);
}

}  // namespace

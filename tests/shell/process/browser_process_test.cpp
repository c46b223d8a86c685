#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDirIterator>
#include <QProcess>

#include "settings/options.h"
#include "shell/open_tabs/last_tabs.h"
#include "support/browser_process.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"

namespace {

QByteArray Page(const char* title) {
  return QByteArray("<html><head><title>") + title + "</title></head><body>" + title + "</body></html>";
}

// Each test runs its own browser processes on the test's private folders and
// session bus; the browser opens only what it is given and saves its tabs.
class BrowserProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QDBusConnection::sessionBus().isConnected()) GTEST_SKIP() << "no session bus";
    Options().SetBool(TBoolOption::ConfirmShutdown, false);
    Options().SetBool(TBoolOption::SkipOnExternal, true);
    Options().SetStr(TStrOption::StartupMode, "Last");
    for (const char* name : {"a", "b", "c"}) FServer.AddPage(QString("/%1").arg(name), Page(name));
  }

  THttpTestServer FServer;
};

TEST_F(BrowserProcessTest, ASecondStartHandsItsAddressToTheRunningBrowserInANewOrTheCurrentTab) {
  TBrowserProcess browser({FServer.Url("/a")});
  ASSERT_TRUE(browser.WaitForAutomation());
  ASSERT_TRUE(browser.WaitForActiveUrl(FServer.Url("/a")));

  EXPECT_EQ(RunBrowserToEnd({FServer.Url("/b")}), 0);
  EXPECT_TRUE(browser.WaitForActiveUrl(FServer.Url("/b")));
  EXPECT_EQ(RunBrowserToEnd({"--samepage", FServer.Url("/c")}), 0);
  EXPECT_TRUE(browser.WaitForActiveUrl(FServer.Url("/c")));

  EXPECT_EQ(browser.Terminate(), 0);
  EXPECT_EQ(LoadOpenTabs(), QStringList({"url2=" + FServer.Url("/c"), "url1=" + FServer.Url("/a")}));
}

TEST_F(BrowserProcessTest, NewStartsABrowserOfItsOwnThatOpensTheAddressItself) {
  TBrowserProcess first({FServer.Url("/a")});
  ASSERT_TRUE(first.WaitForAutomation());
  ASSERT_TRUE(first.WaitForActiveUrl(FServer.Url("/a")));

  TBrowserProcess second({"--new", FServer.Url("/b")});
  ASSERT_TRUE(second.WaitForAutomation());
  EXPECT_NE(second.ServiceName(), first.ServiceName());
  EXPECT_TRUE(second.WaitForActiveUrl(FServer.Url("/b")));
  EXPECT_EQ(first.Property("ActiveUrl").toString(), FServer.Url("/a"));
}

TEST_F(BrowserProcessTest, TheAutomationObjectReadsAndDrivesTheRunningBrowser) {
  TBrowserProcess browser({FServer.Url("/a")});
  ASSERT_TRUE(browser.WaitForAutomation());
  ASSERT_TRUE(browser.WaitForActiveUrl(FServer.Url("/a")));
  EXPECT_TRUE(WaitFor([&] { return browser.Property("ActiveTitle").toString() == "a"; }, 20000));
  EXPECT_NE(browser.Property("Hwnd").toUInt(), 0u);

  EXPECT_TRUE(browser.Open(FServer.Url("/b"), true));
  EXPECT_TRUE(browser.WaitForActiveUrl(FServer.Url("/b")));
  EXPECT_TRUE(browser.Open(FServer.Url("/c"), false));
  EXPECT_TRUE(browser.WaitForActiveUrl(FServer.Url("/c")));

  // Any D-Bus client will do; nothing of ours is needed. (The well-known
  // name may belong to another test's browser running at the same time.)
  QProcess gdbus;
  gdbus.start("gdbus", {"call", "--session", "--dest", browser.ServiceName(), "--object-path", "/VarkelionApp",
                        "--method", "org.quandrell.Varkelion.IVarkelionApp.Open", FServer.Url("/a"), "true"});
  ASSERT_TRUE(gdbus.waitForFinished(20000));
  EXPECT_EQ(gdbus.exitCode(), 0) << gdbus.readAllStandardError().toStdString();
  EXPECT_TRUE(browser.WaitForActiveUrl(FServer.Url("/a")));

  EXPECT_EQ(browser.Terminate(), 0);
  EXPECT_EQ(LoadOpenTabs(), QStringList({"url3=" + FServer.Url("/a"), "url2=" + FServer.Url("/c"), "url1=" + FServer.Url("/a")}));
}

TEST_F(BrowserProcessTest, TheTabsComeBackAfterARestart) {
  {
    TBrowserProcess browser({FServer.Url("/a")});
    ASSERT_TRUE(browser.WaitForAutomation());
    ASSERT_TRUE(browser.WaitForActiveUrl(FServer.Url("/a")));
    browser.Open(FServer.Url("/b"), true);
    ASSERT_TRUE(browser.WaitForActiveUrl(FServer.Url("/b")));
    EXPECT_EQ(browser.Terminate(), 0);
  }
  TBrowserProcess again({});
  ASSERT_TRUE(again.WaitForAutomation());
  EXPECT_TRUE(again.WaitForActiveUrl(FServer.Url("/b")));
  // The tab behind has asked for its page again too.
  EXPECT_TRUE(WaitFor([&] { return FServer.Requests().count("/a") == 2; }, 20000));
  EXPECT_EQ(again.Terminate(), 0);
  EXPECT_EQ(LoadOpenTabs(), QStringList({"url2=" + FServer.Url("/b"), "url1=" + FServer.Url("/a")}));
}

// The files below the per-user folders that lie outside the program's own
// folder in each. The graphics driver's shader cache, which every OpenGL
// program of the user shares, is no file of ours.
QStringList FilesOutsideOurFolders() {
  QStringList strays;
  for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
    const QString base = qEnvironmentVariable(variable);
    QDirIterator files(base, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString path = files.next();
      if (!path.startsWith(base + "/Quandrell/Varkelion/") && !path.startsWith(base + "/mesa_shader_cache/"))
        strays.append(path);
    }
  }
  return strays;
}

TEST_F(BrowserProcessTest, ARunWritesNothingOutsideTheProgramsOwnFolders) {
  {
    TBrowserProcess browser({FServer.Url("/a")});
    ASSERT_TRUE(browser.WaitForAutomation());
    ASSERT_TRUE(browser.WaitForActiveUrl(FServer.Url("/a")));
    EXPECT_TRUE(WaitFor([&] { return browser.Property("ActiveTitle").toString() == "a"; }, 20000));
    EXPECT_EQ(browser.Terminate(), 0);
  }
  EXPECT_EQ(FilesOutsideOurFolders(), QStringList());
  EXPECT_TRUE(QFileInfo::exists(qEnvironmentVariable("XDG_DATA_HOME") +
                                "/Quandrell/Varkelion/QtWebEngine/Varkelion/user_prefs.json"))
      << "the engine keeps its profile in our data folder";
}

}  // namespace

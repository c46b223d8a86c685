#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <QProcess>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/registry_paths.h"
#include "settings/data_files.h"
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
    // The start-up question whether to become the default browser stays away.
    Options().SetBool(TBoolOption::AskDefaultBrowser, false);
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

TEST_F(BrowserProcessTest, OfStartsAtTheSameMomentOneBecomesTheBrowserAndTheOthersForwardToIt) {
  const QStringList paths{"/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h", "/i", "/j"};
  std::vector<std::unique_ptr<TBrowserProcess>> starts;
  for (const QString& path : paths) {
    FServer.AddPage(path, Page(qPrintable(path.mid(1))));
    starts.push_back(std::make_unique<TBrowserProcess>(QStringList{FServer.Url(path)}));
  }
  const auto running = [&] {
    return std::count_if(starts.begin(), starts.end(), [](auto& start) { return start->Running(); });
  };
  // The forwarders end once their address is handled; a second browser would stay.
  ASSERT_TRUE(WaitFor([&] { return running() == 1; }));
  TBrowserProcess* browser = nullptr;
  for (auto& start : starts) {
    if (start->Running())
      browser = start.get();
    else
      EXPECT_EQ(start->ExitCode(), 0);
  }
  ASSERT_TRUE(browser && browser->WaitForAutomation());

  QStringList expected;
  for (const QString& path : paths) expected << FServer.Url(path);
  const auto opened = [] {
    QStringList addresses;
    for (const QString& entry : LoadOpenTabs()) addresses << entry.section('=', 1);
    addresses.sort();
    return addresses;
  };
  ASSERT_TRUE(WaitFor([&] { return expected.contains(browser->Property("ActiveUrl").toString()); }));
  EXPECT_EQ(browser->Terminate(), 0);
  EXPECT_EQ(opened(), expected);
}

// With the option, the start first looks like a forwarder (a browser
// answers) and only the settings make it a browser of its own.
TEST_F(BrowserProcessTest, NewOrTheOptionForSeveralInstancesStartsABrowserOfItsOwnThatOpensTheAddressItself) {
  TBrowserProcess first({FServer.Url("/a")});
  ASSERT_TRUE(first.WaitForAutomation());
  ASSERT_TRUE(first.WaitForActiveUrl(FServer.Url("/a")));

  TBrowserProcess second({"--new", FServer.Url("/b")});
  ASSERT_TRUE(second.WaitForAutomation());
  EXPECT_NE(second.ServiceName(), first.ServiceName());
  EXPECT_TRUE(second.WaitForActiveUrl(FServer.Url("/b")));

  Options().SetBool(TBoolOption::AllowMultiInstance, true);
  TBrowserProcess third({FServer.Url("/c")});
  ASSERT_TRUE(third.WaitForAutomation());
  EXPECT_NE(third.ServiceName(), first.ServiceName());
  EXPECT_NE(third.ServiceName(), second.ServiceName());
  EXPECT_TRUE(third.WaitForActiveUrl(FServer.Url("/c")));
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
  // The tab behind waits to be shown: it asks for nothing, and the next
  // start still has it.
  for (int start = 0; start < 2; ++start) {
    TBrowserProcess again({});
    ASSERT_TRUE(again.WaitForAutomation());
    EXPECT_TRUE(again.WaitForActiveUrl(FServer.Url("/b")));
    EXPECT_TRUE(WaitFor([&] { return FServer.Requests().count("/b") == start + 2; }));
    EXPECT_EQ(again.Terminate(), 0);
    EXPECT_EQ(LoadOpenTabs(), QStringList({"url2=" + FServer.Url("/b"), "url1=" + FServer.Url("/a")}));
  }
  EXPECT_EQ(FServer.Requests().count("/a"), 1);
}

// Settings of another type than text (a hand edit, a value from elsewhere)
// read at start: each option takes its default, and the close sequence still
// saves the tabs.
TEST_F(BrowserProcessTest, AValueOfAnotherTypeDoesNotStopTheStartAndTheTabsAreStillSaved) {
  const QString key = QString::fromLatin1(RegistryPaths::kSettingsKey);
  for (const char* name : {"LanguageFile", "StartupMode", "AllowMultiInstance", "BoldActiveTab", "OpenNewAtEnd"})
    Registry().CurrentUser().WriteDWord(key, name, 1);
  TBrowserProcess browser({FServer.Url("/a")});
  ASSERT_TRUE(browser.WaitForAutomation());
  ASSERT_TRUE(browser.WaitForActiveUrl(FServer.Url("/a")));
  EXPECT_TRUE(browser.Open(FServer.Url("/b"), true));
  EXPECT_TRUE(browser.WaitForActiveUrl(FServer.Url("/b")));

  EXPECT_EQ(browser.Terminate(), 0);
  EXPECT_EQ(LoadOpenTabs(), QStringList({"url2=" + FServer.Url("/b"), "url1=" + FServer.Url("/a")}));
  EXPECT_EQ(Registry().CurrentUser().ReadDWord(key, "StartupMode"), 1u) << "an option it did not change stays";
}

// Each damaged hive is kept as a dated copy and the browser starts on the
// defaults.
TEST_F(BrowserProcessTest, ADamagedHiveIsSetAsideAndTheBrowserStartsOnTheDefaults) {
  const QList<std::pair<const char*, QByteArray>> damaged = {
      {"line break in a key name", "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\rX]\n"},
      {"line break in a value name", "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n\"a\rb\"=\"c\"\n"},
      {"key path of 100000 levels", "REGEDIT4\n\n[HKEY_CURRENT_USER" + QByteArray("\\a").repeated(100000) + "]\n"},
      {"not a hive", "garbage\n"},
  };
  const QString hive = ConfigFolder() + "/user.reg";
  for (const auto& [name, bytes] : damaged) {
    SCOPED_TRACE(name);
    QDir config(ConfigFolder());
    for (const QString& copy : config.entryList({"user.reg.*.corrupt"})) config.remove(copy);
    QFile::remove(DataFolder() + "last.dat");
    QFile file(hive);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();

    TBrowserProcess browser({FServer.Url("/a")});
    ASSERT_TRUE(browser.WaitForAutomation());
    EXPECT_TRUE(browser.WaitForActiveUrl(FServer.Url("/a")));
    EXPECT_EQ(browser.Terminate(), 0);

    const QStringList copies = config.entryList({"user.reg.*.corrupt"});
    ASSERT_EQ(copies.size(), 1);
    QFile copy(config.filePath(copies.first()));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), bytes);
    EXPECT_TRUE(LoadOpenTabs().value(0).endsWith("=" + FServer.Url("/a"))) << qPrintable(LoadOpenTabs().join(' '));
  }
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

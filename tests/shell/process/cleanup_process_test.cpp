// The cleanup run alone, after the browser has closed.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QFileInfo>

#include "platform/shell_folders.h"
#include "settings/options.h"
#include "support/browser_process.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"

TEST(CleanupProcess, CleanoAfterTheBrowserClosedRemovesTheEnginesCookieFile) {
  if (!QDBusConnection::sessionBus().isConnected()) GTEST_SKIP() << "no session bus";
  THttpTestServer server;
  server.AddWithHeaders("/set.htm", "<html><head><title>set</title></head><body>set</body></html>",
                        "Content-Type: text/html\r\nSet-Cookie: visit=yes; Max-Age=86400; Path=/\r\n");
  Options().SetBool(TBoolOption::ConfirmShutdown, false);
  Options().SetBool(TBoolOption::CleanCookies, true);
  Options().SetBool(TBoolOption::CleanCloseOnDone, true);
  {
    TBrowserProcess browser({server.Url("/set.htm")});
    ASSERT_TRUE(browser.WaitForAutomation());
    ASSERT_TRUE(browser.WaitForActiveUrl(server.Url("/set.htm")));
    EXPECT_EQ(browser.Terminate(), 0);
  }
  const QString cookies = ShellFolder("Cookies") + "/Cookies";
  ASSERT_TRUE(QFileInfo::exists(cookies)) << "the engine kept its cookie file";

  EXPECT_EQ(RunBrowserToEnd({"--cleano"}), 0) << "closes itself when done";
  EXPECT_FALSE(QFileInfo::exists(cookies));
  EXPECT_FALSE(QFileInfo::exists(cookies + "-journal"));
}

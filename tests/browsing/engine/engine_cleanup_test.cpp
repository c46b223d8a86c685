// The cleanup while the browser runs: the engine lets go of a page's cookie
// and its cached files.
#include <gtest/gtest.h>

#include <QVariant>

#include "browsing/engine/qtwebengine/engine_cleanup.h"
#include "browsing/engine/qtwebengine/engine_profile.h"
#include "browsing/engine/qtwebengine/qt_web_browser.h"
#include "cleanup/cleanup_run.h"
#include "support/http_test_server.h"
#include "support/script_result.h"
#include "support/wait_for.h"

namespace {
// Opens the page and waits until its document is complete.
void Open(TQtWebBrowser& control, const QString& url) {
  int completed = 0;
  const auto connection = QObject::connect(&control, &TWebBrowser::DocumentComplete, [&] { ++completed; });
  control.Navigate(url);
  EXPECT_TRUE(WaitFor([&] { return completed > 0; })) << url.toStdString();
  QObject::disconnect(connection);
}
}  // namespace

TEST(EngineCleanup, APagesCookieAndCachedFileAreGoneAfterTheCleanupWhileTheBrowserRuns) {
  InstallQtWebEngine();
  InstallEngineCleanup();
  THttpTestServer server;
  server.AddWithHeaders("/set.htm", "<html><body>set</body></html>",
                        "Content-Type: text/html\r\nSet-Cookie: visit=yes; Max-Age=86400; Path=/\r\n");
  server.AddPage("/page.htm", "<html><body><img src='/picture.gif'></body></html>");
  server.AddPage("/other.htm", "<html><body>another page</body></html>");
  server.AddWithHeaders("/picture.gif", "GIF89a", "Content-Type: image/gif\r\nCache-Control: max-age=86400\r\n");

  TQtWebBrowser control;
  control.show();
  Open(control, server.Url("/set.htm"));
  Open(control, server.Url("/page.htm"));
  ASSERT_EQ(ScriptResult(control, "document.cookie").toString(), "visit=yes");
  Open(control, server.Url("/other.htm"));
  Open(control, server.Url("/page.htm"));
  ASSERT_EQ(server.Requests().count("/picture.gif"), 1) << "the picture comes from the cache";

  TCleanupRun run;
  ASSERT_TRUE(run.Start({TCleanupStep::Cache, TCleanupStep::Cookies}, TWipeMethod::OnePass));
  ASSERT_TRUE(WaitFor([&] { return run.State() == TCleanupState::Done; }));

  Open(control, server.Url("/other.htm"));
  Open(control, server.Url("/page.htm"));
  ASSERT_TRUE(WaitFor([&] { return server.Requests().count("/picture.gif") == 2; }));
  EXPECT_EQ(ScriptResult(control, "document.cookie").toString(), "");
}

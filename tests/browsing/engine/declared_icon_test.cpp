// The icon a page declares reaches the program; the engine does not fetch
// icons of its own.
#include <gtest/gtest.h>

#include "browsing/engine/qtwebengine/engine_profile.h"
#include "browsing/engine/qtwebengine/qt_web_browser.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"

TEST(DeclaredIcon, IsReportedWhenTheDocumentHasLoadedAndOnlyWeFetchIcons) {
  InstallQtWebEngine();
  THttpTestServer server;
  server.AddPage("/page.htm", "<html><head><link rel='Shortcut Icon' href='logo.png'></head><body>x</body></html>");
  server.AddPage("/plain.htm", "<html><body>no icon</body></html>");
  server.AddPage("/logo.png", "not fetched by the engine");
  TQtWebBrowser control;
  control.show();
  QStringList reported;
  QObject::connect(&control, &TWebBrowser::IconAddressChange, [&](const QString& address) { reported << address; });

  control.Navigate(server.Url("/page.htm"));
  ASSERT_TRUE(WaitFor([&] { return !reported.isEmpty(); }));
  EXPECT_EQ(reported.last(), server.Url("/logo.png"));
  control.Navigate(server.Url("/plain.htm"));
  ASSERT_TRUE(WaitFor([&] { return reported.size() == 2; }));
  EXPECT_EQ(reported.last(), QString());

  EXPECT_FALSE(server.Requests().contains("/logo.png")) << server.Requests().join(" ").toStdString();
  EXPECT_FALSE(server.Requests().contains("/favicon.ico")) << server.Requests().join(" ").toStdString();
}

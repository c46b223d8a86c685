// The user agent the engine sends carries the registered product tokens.
#include <gtest/gtest.h>

#include "browsing/engine/qtwebengine/engine_profile.h"
#include "browsing/engine/qtwebengine/qt_web_browser.h"
#include "integration/user_agent.h"
#include "platform/registry.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"

namespace {
TEST(EngineUserAgent, TheServerReceivesOurTokenAfterTheEnginesOwnAgent) {
  SetUserAgentToken(Registry().LocalMachine(), true);
  InstallQtWebEngine();
  THttpTestServer server;
  server.AddPage("/ua.htm", "<html><body>ua</body></html>");
  TQtWebBrowser control;
  control.Navigate(server.Url("/ua.htm"));
  ASSERT_TRUE(WaitFor([&] { return server.Requests().contains("/ua.htm"); }));
  const QString agent = QString::fromUtf8(server.RequestHeader("/ua.htm", "User-Agent"));
  EXPECT_TRUE(agent.startsWith("Mozilla/5.0")) << agent.toStdString();
  EXPECT_TRUE(agent.endsWith(" Varkelion/7.2.2")) << agent.toStdString();
}
}  // namespace

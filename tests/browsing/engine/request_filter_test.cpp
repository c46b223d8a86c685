// Every request of a page passes the process' request filters.
#include <gtest/gtest.h>

#include <QVariant>

#include "browsing/engine/page_request.h"
#include "browsing/engine/qtwebengine/engine_profile.h"
#include "browsing/engine/qtwebengine/qt_web_browser.h"
#include "support/http_test_server.h"
#include "support/script_result.h"
#include "support/wait_for.h"

namespace {
// Refuses the requests whose address ends in the suffix; remembers the
// kind of each request it saw.
class TSuffixFilter : public TRequestFilter {
 public:
  explicit TSuffixFilter(QString suffix) : FSuffix(std::move(suffix)) { TRequestFilters::Add(this); }
  ~TSuffixFilter() override { TRequestFilters::Remove(this); }

  TRequestVerdict Verdict(const TPageRequest& request) const override {
    FSeen.append({request.Url.path(), request.Kind});
    return request.Address.endsWith(FSuffix) ? TRequestVerdict::Refuse : TRequestVerdict::Allow;
  }

  TResourceKind KindOf(const QString& path) const {
    for (const auto& [seenPath, kind] : FSeen)
      if (seenPath == path) return kind;
    return TResourceKind::Other;
  }

 private:
  QString FSuffix;
  mutable QList<QPair<QString, TResourceKind>> FSeen;
};

}  // namespace

TEST(RequestFilters, ARefusedRequestNeverReachesTheServer) {
  InstallQtWebEngine();
  THttpTestServer server;
  server.AddPage("/page.htm", "<html><body><img id=kept src='/kept.gif'><img id=refused src='/ad.gif'></body></html>");
  server.AddPage("/kept.gif", "GIF89a");
  server.AddPage("/ad.gif", "GIF89a");
  const TSuffixFilter filter("/ad.gif");

  TQtWebBrowser control;
  control.show();
  control.Navigate(server.Url("/page.htm"));
  ASSERT_TRUE(WaitFor([&] { return server.Requests().contains("/kept.gif"); }));
  ASSERT_TRUE(WaitFor([&] {
    return ScriptResult(control, "document.getElementById('refused').complete").toBool();
  }));

  EXPECT_FALSE(server.Requests().contains("/ad.gif")) << server.Requests().join(" ").toStdString();
  EXPECT_EQ(filter.KindOf("/page.htm"), TResourceKind::Document);
  EXPECT_EQ(filter.KindOf("/kept.gif"), TResourceKind::Image);
}

// Our error pages: what they say and which addresses press their buttons.
#include <gtest/gtest.h>

#include "browsing/engine/error_pages.h"
#include "platform/folders.h"
#include "settings/language.h"

namespace {
TErrorPage CertificatePage(bool overridable) {
  TErrorPage page;
  page.Kind = TErrorPage::TKind::Certificate;
  page.Address = "https://bank.example/<b>&\"login\"";
  page.Reason = "<script>alert(1)</script> is not trusted";
  page.Overridable = overridable;
  page.CertificateError = -202;
  return page;
}

QUrl WithPart(QUrl url, const QString& host, const QString& path) {
  url.setHost(host);
  url.setPath(path);
  return url;
}

class ErrorPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
  }
  void TearDown() override { InstallLanguage(nullptr); }

  TErrorPages FPages{"token1"};
};
}  // namespace

TEST_F(ErrorPagesTest, ThePageNamesAddressAndReasonEscaped) {
  const QUrl address = FPages.Add(CertificatePage(true));
  const QString html = FPages.Html(address);
  EXPECT_TRUE(html.contains("https://bank.example/&lt;b&gt;&amp;&quot;login&quot;")) << html.toStdString();
  EXPECT_TRUE(html.contains("&lt;script&gt;alert(1)&lt;/script&gt; is not trusted"));
  EXPECT_FALSE(html.contains("<script>"));
  EXPECT_TRUE(html.contains(">Go back</a>"));
  EXPECT_TRUE(html.contains(">Continue to this site</a>"));

  EXPECT_FALSE(FPages.Html(FPages.Add(CertificatePage(false))).contains("Continue to this site"))
      << "an error the engine does not let us pass offers no way on";
  TErrorPage crashed;
  crashed.Address = "https://mail.example/inbox";
  const QString crashedHtml = FPages.Html(FPages.Add(crashed));
  EXPECT_TRUE(crashedHtml.contains(">Reload</a>"));
  EXPECT_TRUE(crashedHtml.contains("https://mail.example/inbox"));
}

TEST_F(ErrorPagesTest, OnlyAddressesOfThisRunPressButtons) {
  const QUrl page = FPages.Add(CertificatePage(true));
  const QUrl fixed = FPages.Add(CertificatePage(false));
  const QUrl cont = WithPart(page, "continue", page.path());
  const std::optional<TErrorPageAction> action = FPages.Action(cont);
  ASSERT_TRUE(action.has_value());
  EXPECT_EQ(action->Kind, TErrorPageAction::TKind::Continue);
  EXPECT_EQ(action->Page.Address, CertificatePage(true).Address);

  struct TCase {
    const char* Name;
    QUrl Address;
  };
  const TCase refused[] = {
      {"another run's token", WithPart(page, "continue", "/token2/1")},
      {"no token", WithPart(page, "continue", "/1")},
      {"a page never shown", WithPart(page, "continue", "/token1/99")},
      {"an error that may not be passed", WithPart(fixed, "continue", fixed.path())},
      {"the page itself", page},
      {"another scheme", QUrl("https://continue/token1/1")},
  };
  for (const TCase& c : refused) EXPECT_FALSE(FPages.Action(c.Address).has_value()) << c.Name;
  EXPECT_FALSE(TErrorPages("token2").Find(page).has_value()) << "another run shows none of this run's pages";
}

TEST_F(ErrorPagesTest, APassedCertificateErrorHoldsForItsHostAndErrorOnly) {
  FPages.AllowCertificate(QUrl("https://bank.example/login"), -202);
  EXPECT_TRUE(FPages.CertificateAllowed(QUrl("https://bank.example/other"), -202));
  EXPECT_FALSE(FPages.CertificateAllowed(QUrl("https://bank.example/login"), -201)) << "another error";
  EXPECT_FALSE(FPages.CertificateAllowed(QUrl("https://bank.example:8443/login"), -202)) << "another port";
  EXPECT_FALSE(FPages.CertificateAllowed(QUrl("https://evil.example/login"), -202)) << "another host";
}

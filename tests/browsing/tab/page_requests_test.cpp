// What a page asks of its tab beyond navigation: feature permissions in the
// notice bar, its own full screen, our error page in its place.
#include <gtest/gtest.h>

#include "browsing/browser_wrapper/qstring_printer.h"
#include "browsing/browser_wrapper/scripted_control.h"
#include "browsing/engine/error_pages.h"
#include "browsing/tab/permission_bar.h"
#include "fake_tab_owner.h"
#include "platform/folders.h"
#include "settings/language.h"

namespace {
const QString kMaps = QStringLiteral("https://maps.example:443");
const QString kChat = QStringLiteral("https://chat.example:443");

class PageRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TScriptedControl::InstallScriptedControls();
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
    FTab = FOwner.Add();
    FTab->resize(800, 600);
    FTab->show();
  }
  void TearDown() override { InstallLanguage(nullptr); }

  TFakeWebBrowser& Control() const { return *static_cast<TFakeWebBrowser*>(FTab->MakeBrowser().Control()); }
  TPermissionBar& Bar() const { return *FTab->PermissionBar(); }

  TFakeTabOwner FOwner;
  TBrowserTab* FTab = nullptr;
};
}  // namespace

TEST_F(PageRequestsTest, TheBarAsksEachRequestInTurnAboveThePage) {
  EXPECT_TRUE(Bar().isHidden());
  EXPECT_EQ(FTab->MakeBrowser().geometry().top(), FTab->contentsRect().top());

  Control().AskPermission(kMaps, TPageFeature::Geolocation);
  Control().AskPermission(kChat, TPageFeature::CameraAndMicrophone);
  Control().AskPermission(kMaps, TPageFeature::Geolocation);  // asked again while waiting
  EXPECT_FALSE(Bar().isHidden());
  EXPECT_EQ(Bar().Question(), "https://maps.example:443 wants to know your location.");
  EXPECT_EQ(FTab->MakeBrowser().geometry().top(), Bar().geometry().bottom() + 1) << "the page moves below the bar";
  EXPECT_TRUE(Control().PermissionAnswers().isEmpty());

  Bar().Answer(true);
  EXPECT_EQ(Control().PermissionAnswers(), QStringList({"allowed", "allowed"})) << "the repeated request follows";
  EXPECT_EQ(Bar().Question(), "https://chat.example:443 wants to use your camera and microphone.");
  Bar().Answer(false);
  EXPECT_EQ(Control().PermissionAnswers(), QStringList({"allowed", "allowed", "denied"}));
  EXPECT_TRUE(Bar().isHidden());
  EXPECT_EQ(FTab->MakeBrowser().geometry().top(), FTab->contentsRect().top());

  // Later requests of the run are answered without asking, in any tab.
  TBrowserTab* other = FOwner.Add();
  auto& otherControl = *static_cast<TFakeWebBrowser*>(other->MakeBrowser().Control());
  otherControl.AskPermission(kChat, TPageFeature::CameraAndMicrophone);
  EXPECT_EQ(otherControl.PermissionAnswers(), QStringList({"denied"}));
  EXPECT_TRUE(other->PermissionBar()->isHidden());
}

TEST_F(PageRequestsTest, RequestsOfAPageThatWentAwayAreDeniedAndForgotten) {
  Control().Navigate("https://maps.example/");
  Control().AskPermission(kMaps, TPageFeature::Notifications);
  ASSERT_EQ(Bar().PendingCount(), 1);

  // A navigation the tab refuses keeps the page and its question.
  FTab->SetLocked(true);
  Control().Navigate("https://other.example/");
  EXPECT_EQ(Bar().PendingCount(), 1);
  FTab->SetLocked(false);

  // A sub frame's page, or a navigation that has not replaced the page yet
  // (its answer may be a download), keeps it too.
  Control().NavigateFrame("side", "https://ads.example/");
  Control().SetDeferred(true);
  Control().Navigate("https://other.example/");
  EXPECT_EQ(Bar().PendingCount(), 1);
  EXPECT_FALSE(Bar().isHidden());

  Control().Finish();
  EXPECT_EQ(Bar().PendingCount(), 0);
  EXPECT_TRUE(Bar().isHidden());
  EXPECT_EQ(Control().PermissionAnswers(), QStringList({"denied"})) << "the page's request is settled";
  Control().AskPermission(kMaps, TPageFeature::Notifications);
  EXPECT_EQ(Bar().PendingCount(), 1) << "a dropped request was not answered for the user";
}

TEST_F(PageRequestsTest, PageFullScreenGoesToTheOwner) {
  Control().SetPageFullScreen(true);
  FTab->MakeBrowser().Control()->ExitPageFullScreen();
  EXPECT_EQ(FOwner.LogOf({"PageFullScreen"}), QStringList({"PageFullScreen 0 1", "PageFullScreen 0 0"}));
}

TEST_F(PageRequestsTest, OurErrorPageStandsForTheAddressThatFailed) {
  Control().Navigate("https://mail.example/inbox");
  FTab->SetLocked(true);
  FOwner.Log.clear();
  Control().CrashRenderer();
  EXPECT_TRUE(TErrorPages::IsErrorPageAddress(QUrl(Control().LocationURL()))) << "even a locked tab shows it";
  EXPECT_TRUE(FOwner.LogOf({"NewTabBehind", "AddressNavigated"}).isEmpty()) << "no address the user went to";
  EXPECT_EQ(FOwner.LogOf({"ShowAddress"}).value(0), "ShowAddress https://mail.example/inbox");
  EXPECT_EQ(FTab->LocationURL(), "https://mail.example/inbox") << "what the open tabs save";
}

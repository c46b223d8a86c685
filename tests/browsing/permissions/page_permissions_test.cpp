// The run's memory of what sites may use, as every engine control asks it.
#include <gtest/gtest.h>

#include "browsing/engine/fake/fake_web_browser.h"
#include "platform/folders.h"
#include "settings/language.h"

namespace {
class PagePermissionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QObject::connect(&FControl, &TWebBrowser::PermissionRequested,
                     [this](const TPermissionRequest& request) { FAsked.append(request); });
  }

  TFakeWebBrowser FControl;
  QList<TPermissionRequest> FAsked;
};

const QString kSite = QStringLiteral("https://maps.example:443");
}  // namespace

TEST_F(PagePermissionsTest, AnAnswerHoldsForItsSiteAndFeatureOnly) {
  FControl.AskPermission(kSite, TPageFeature::Geolocation);
  ASSERT_EQ(FAsked.size(), 1);
  EXPECT_EQ(FAsked[0].Site, kSite);
  EXPECT_EQ(FAsked[0].Feature, TPageFeature::Geolocation);
  EXPECT_TRUE(FControl.PermissionAnswers().isEmpty()) << "denied until answered, not answered for the user";

  FAsked[0].Answer(true);
  FAsked[0].Answer(false);  // a second press of the same request changes nothing
  EXPECT_EQ(FControl.PermissionAnswers(), QStringList({"allowed"}));

  FControl.AskPermission(kSite, TPageFeature::Geolocation);
  EXPECT_EQ(FAsked.size(), 1) << "answered from memory";
  EXPECT_EQ(FControl.PermissionAnswers(), QStringList({"allowed", "allowed"}));

  struct TCase {
    const char* Name;
    QString Site;
    TPageFeature Feature;
  };
  const TCase asked[] = {
      {"another feature of the site", kSite, TPageFeature::Camera},
      {"another port", "https://maps.example:8443", TPageFeature::Geolocation},
      {"another scheme", "http://maps.example:80", TPageFeature::Geolocation},
      {"a sub domain", "https://www.maps.example:443", TPageFeature::Geolocation},
  };
  for (const TCase& c : asked) {
    const qsizetype before = FAsked.size();
    FControl.AskPermission(c.Site, c.Feature);
    EXPECT_EQ(FAsked.size(), before + 1) << c.Name;
  }
}

TEST_F(PagePermissionsTest, ADenialIsRememberedToo) {
  FControl.AskPermission(kSite, TPageFeature::Notifications);
  ASSERT_EQ(FAsked.size(), 1);
  FAsked[0].Answer(false);
  TFakeWebBrowser other;
  other.AskPermission(kSite, TPageFeature::Notifications);
  EXPECT_EQ(FAsked.size(), 1);
  EXPECT_EQ(other.PermissionAnswers(), QStringList({"denied"})) << "the memory is the process's, not the control's";
}

TEST_F(PagePermissionsTest, ADismissedRequestIsDeniedButNotRemembered) {
  FControl.AskPermission(kSite, TPageFeature::Geolocation);
  ASSERT_EQ(FAsked.size(), 1);
  FAsked[0].Dismiss();
  FAsked[0].Answer(true);  // too late: the request is settled
  EXPECT_EQ(FControl.PermissionAnswers(), QStringList({"denied"}));
  FControl.AskPermission(kSite, TPageFeature::Geolocation);
  EXPECT_EQ(FAsked.size(), 2) << "asked again";

  FAsked[1].Answer(true);
  FAsked[1].Dismiss();  // an answered request stays answered
  EXPECT_EQ(FControl.PermissionAnswers(), QStringList({"denied", "allowed"}));
}

TEST(PageFeatureTextTest, EveryFeatureIsNamedInTheLanguageFile) {
  TStringLoader language(ProgramFolder() + "/Languages/vkeng.ini");
  for (TPageFeature feature : {TPageFeature::Geolocation, TPageFeature::Notifications, TPageFeature::Camera,
                               TPageFeature::Microphone, TPageFeature::CameraAndMicrophone, TPageFeature::ScreenVideo,
                               TPageFeature::ScreenAudioVideo, TPageFeature::MouseLock})
    EXPECT_FALSE(language.GetText("PERMISSIONS", PageFeatureKey(feature)).startsWith("UNDEFINED"))
        << PageFeatureKey(feature).toStdString();
}

// A tab's site icon, fetched from a local server into the fetcher's cache.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>
#include <QNetworkDiskCache>
#include <QPointer>

#include "browsing/browser_wrapper/scripted_control.h"
#include "browsing/favicons/favicon_cache.h"
#include "browsing/favicons/favicon_lookup.h"
#include "browsing/tab/tab_images.h"
#include "core/getter.h"
#include "fake_tab_owner.h"
#include "platform/folders.h"
#include "settings/language.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"

namespace {
QByteArray PngOf(QColor color) {
  QImage picture(32, 32, QImage::Format_ARGB32);
  picture.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, "png").write(picture);
  return bytes;
}

class FavIconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TScriptedControl::InstallScriptedControls();
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
  }
  void TearDown() override { InstallLanguage(nullptr); }

  TBrowserTab* Open(const QString& path) {
    TBrowserTab* tab = FOwner.Add();
    tab->MakeBrowser().Control()->Navigate(FServer.Url(path));
    return tab;
  }
  int IconRequests(const QString& path = "/favicon.ico") const { return int(FServer.Requests().count(path)); }

  THttpTestServer FServer;
  TFakeTabOwner FOwner;
};
}  // namespace

TEST_F(FavIconTest, TwoTabsOfOneServerShareOneDownloadAndTheIconOutlivesTheRun) {
  FServer.AddWithHeaders("/favicon.ico", PngOf(Qt::blue), "Content-Type: image/x-icon\r\nCache-Control: max-age=86400\r\n");
  TBrowserTab* first = Open("/a.html");
  ASSERT_TRUE(WaitFor([&] { return first->FavIconIndex != -1; }));
  TBrowserTab* second = Open("/b.html");

  EXPECT_EQ(first->FavIconIndex, TabImages::kWaiting + 1);
  EXPECT_EQ(second->FavIconIndex, first->FavIconIndex) << "from the run's cache";
  EXPECT_EQ(IconRequests(), 1) << "asked of the server with its port, once";
  EXPECT_EQ(FOwner.Images.size(), 1);
  EXPECT_EQ(first->ImageIndex(), first->FavIconIndex) << "the finished tab shows it at once";

  // The next run starts with an empty cache of its own and finds the icon
  // in the fetcher's disk cache.
  QNetworkDiskCache nextRun;
  nextRun.setCacheDirectory(CacheFolder() + "/Fetcher");
  EXPECT_NE(std::unique_ptr<QIODevice>(nextRun.data(QUrl(FavIconAddress(FServer.Url("/"))))), nullptr);
  TFavIconCache nextCache;
  TFavIconLookup nextLookup(nextCache, TabImages::kDefaultPageIcon, [](const QImage&) { return 42; },
                            [](const QString& address) { return CacheFileOf(address); });
  EXPECT_EQ(nextLookup.Lookup(FavIconAddress(FServer.Url("/c.html"))), 42);
  EXPECT_EQ(IconRequests(), 1);
}

TEST_F(FavIconTest, AServerWithoutAnIconGivesTheDefaultAtOnceForItsLaterPages) {
  TBrowserTab* first = Open("/a.html");
  ASSERT_TRUE(WaitFor([&] { return first->FavIconIndex != -1; }));
  EXPECT_EQ(first->FavIconIndex, TabImages::kDefaultPageIcon);

  TBrowserTab* second = Open("/b.html");
  EXPECT_EQ(second->FavIconIndex, TabImages::kDefaultPageIcon) << "without waiting";
  EXPECT_EQ(IconRequests(), 1);
  EXPECT_TRUE(FOwner.Images.isEmpty());
}

TEST_F(FavIconTest, ThePagesDeclaredIconStandsInForAMissingFavIcon) {
  FServer.AddPage("/logo.png", PngOf(Qt::green));
  TBrowserTab* tab = Open("/a.html");
  ASSERT_TRUE(WaitFor([&] { return tab->FavIconIndex != -1; }));
  Q_EMIT tab->MakeBrowser().Control()->IconAddressChange(FServer.Url("/logo.png"));
  ASSERT_TRUE(WaitFor([&] { return tab->FavIconIndex == TabImages::kWaiting + 1; }));
  ASSERT_EQ(FOwner.Images.size(), 1);
  EXPECT_EQ(FOwner.Images[0].pixelColor(8, 8).rgb(), QColor(Qt::green).rgb());
}

TEST_F(FavIconTest, ATabClosedDuringTheDownloadGetsNothing) {
  FServer.AddAttachment("/favicon.ico", "favicon.ico", PngOf(Qt::blue), 10);
  QPointer<TBrowserTab> tab = Open("/a.html");
  ASSERT_TRUE(WaitFor([&] { return IconRequests() == 1; }));
  delete tab.data();
  FServer.ReleaseHeld();
  WaitFor([] { return false; }, 200);
  EXPECT_TRUE(FOwner.Images.isEmpty());
}

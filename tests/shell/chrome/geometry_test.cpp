#include <gtest/gtest.h>

#include "shell/chrome/commands.h"
#include "shell/chrome/full_screen.h"
#include "shell/chrome/status_panels.h"

namespace {
const QMargins kFrame(4, 28, 4, 4);  // borders of 4, a title bar of 24
const QRect kPrimary(0, 0, 1280, 1024);
const QRect kSecond(1280, 0, 1920, 1080);
}  // namespace

TEST(FullScreen, PutsTitleBarAndBordersOutsideTheMonitor) {
  const QRect workArea(1280, 0, 1920, 1040);  // a panel at the bottom
  const QRect bounds = FullScreenBounds(kSecond, workArea, kFrame);
  EXPECT_EQ(bounds, QRect(1276, -28, 1928, 1072));
  EXPECT_EQ(bounds.marginsRemoved(kFrame), QRect(1280, 0, 1920, 1040)) << "the client area covers the work area";
}

TEST(FullScreen, RestoresANormalWindowToItsBoundsAndAMaximisedOneToTheMonitorCorner) {
  const QRect normal(100, 50, 800, 600);
  EXPECT_EQ(RestoredBounds({false, normal}, kSecond, kFrame), normal);
  EXPECT_EQ(RestoredBounds({true, normal}, kSecond, kFrame), QRect(1276, -4, 800, 600));
}

TEST(Placement, DefaultsAndMonitor) {
  const QList<QRect> monitors = {kPrimary, kSecond};
  const TWindowPlacement defaults = PlacementAtStart(TPlacementOptions{}, monitors);
  EXPECT_FALSE(defaults.MonitorOrigin.has_value());
  EXPECT_FALSE(defaults.Maximized);
  EXPECT_EQ(defaults.Bounds, QRect(10, 10, 1240, 984));

  TPlacementOptions onSecond;
  onSecond.MonitorNum = 1;
  onSecond.Maximized = true;
  const TWindowPlacement maximised = PlacementAtStart(onSecond, monitors);
  EXPECT_EQ(maximised.MonitorOrigin, QPoint(1280, 0));
  EXPECT_TRUE(maximised.Maximized);
  EXPECT_FALSE(maximised.Bounds.has_value()) << "a maximised window keeps its stored bounds for later";

  TPlacementOptions missingMonitor;
  missingMonitor.MonitorNum = 5;
  missingMonitor.FullScreen = true;
  const TWindowPlacement fullScreen = PlacementAtStart(missingMonitor, monitors);
  EXPECT_FALSE(fullScreen.MonitorOrigin.has_value());
  EXPECT_FALSE(fullScreen.Bounds.has_value());
}

TEST(Placement, StoredBoundsAreNeverNegativeAndDamagedSizesTakeTheDefault) {
  EXPECT_EQ(StoredBounds(QRect(-8, -8, 1296, 1040)), QRect(0, 0, 1296, 1040));
  EXPECT_EQ(StoredBounds(QRect(30, 40, -5, 700)), QRect(30, 40, 0, 700));

  TPlacementOptions damaged;
  damaged.Width = 0;
  damaged.Height = -300;
  EXPECT_EQ(PlacementAtStart(damaged, {kPrimary}).Bounds, QRect(10, 10, 1240, 984));
}

TEST(AutoRefresh, CommandsFollowTheStoredIntervalInMilliseconds) {
  EXPECT_EQ(AutoRefreshCommand(300000), TCommand::AutoRefresh300);
  EXPECT_EQ(AutoRefreshCommand(0), TCommand::AutoRefresh0);
  EXPECT_EQ(AutoRefreshCommand(45000), std::nullopt);
  EXPECT_EQ(AutoRefreshInterval(TCommand::AutoRefresh15), 15000);
  EXPECT_EQ(AutoRefreshInterval(TCommand::Stop), -1);
}

TEST(StatusPanels, ProgressAndEncryptionTexts) {
  EXPECT_EQ(ProgressText(-1), "");
  EXPECT_EQ(ProgressText(0), "0%");
  EXPECT_EQ(ProgressText(250), "100%");
  EXPECT_EQ(EncryptionText(0), "");
  EXPECT_EQ(EncryptionText(7), "");
  EXPECT_EQ(EncryptionText(6), "UNDEFINED: MAIN > Encryption128Bit") << "without a language file";
}

/*
 * Checks the chrome's pure calculations by passing plain values and comparing the results; no
 * widget is built. Placement takes the stored options and the monitor list, and an empty optional
 * in its result means that nothing is imposed for that part. The refresh and status tests pin the
 * limits where a number turns into a command, a text or nothing.
 */
#include <gtest/gtest.h>

#include "shell/chrome/close_buttons_panel.h"
#include "shell/chrome/commands.h"
#include "shell/chrome/full_screen.h"
#include "shell/chrome/status_panels.h"

namespace {
const QRect kPrimary(0, 0, 1280, 1024);
const QRect kSecond(1280, 0, 1920, 1080);
}  // namespace

// Close All and Close under or beside the logo, by the panel's height.
TEST(CloseButtons, TheirPlaceFollowsTheRoomBesideTheBars) {
  constexpr int kLogo = 26, kButton = 18, kButtonWidth = 20;
  struct TCase {
    int PanelHeight;
    TCloseButtonsArrangement Arrangement;
    int Width;
  };
  // Each limit is met exactly and then missed by one pixel: 62 is the logo plus two buttons (26 +
  // 2 * 18), 44 the logo plus one (26 + 18). The widths come to 27, 43 and 69.
  const TCase cases[] = {
      {62, TCloseButtonsArrangement::StackedUnderLogo, kLogo + 1},
      {61, TCloseButtonsArrangement::SideBySideUnderLogo, 2 * kButton + 7},
      {44, TCloseButtonsArrangement::SideBySideUnderLogo, 2 * kButton + 7},
      {43, TCloseButtonsArrangement::RightOfLogo, kLogo + 2 * kButtonWidth + 3},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(CloseButtonsArrangement(c.PanelHeight, kLogo, kButton), c.Arrangement) << c.PanelHeight;
    EXPECT_EQ(CloseButtonsPanelWidth(c.Arrangement, kLogo, kButtonWidth, kButton), c.Width) << c.PanelHeight;
  }
}

TEST(Placement, DefaultsAndMonitor) {
  const QList<QRect> monitors = {kPrimary, kSecond};
  const TWindowPlacement defaults = PlacementAtStart(TPlacementOptions{}, monitors);
  EXPECT_FALSE(defaults.MonitorOrigin.has_value());
  EXPECT_FALSE(defaults.Maximized);
  // 1240 by 984 is the primary monitor's 1280 by 1024 less 40 each way.
  EXPECT_EQ(defaults.Bounds, QRect(10, 10, 1240, 984));

  TPlacementOptions onSecond;
  // Monitor numbers count from 0, so 1 picks the monitor whose origin is (1280, 0).
  onSecond.MonitorNum = 1;
  onSecond.Maximized = true;
  const TWindowPlacement maximised = PlacementAtStart(onSecond, monitors);
  EXPECT_EQ(maximised.MonitorOrigin, QPoint(1280, 0));
  EXPECT_TRUE(maximised.Maximized);
  EXPECT_FALSE(maximised.Bounds.has_value()) << "a maximised window keeps its stored bounds for later";

  TPlacementOptions missingMonitor;
  // With two monitors, number 5 gives no origin.
  missingMonitor.MonitorNum = 5;
  missingMonitor.FullScreen = true;
  const TWindowPlacement fullScreen = PlacementAtStart(missingMonitor, monitors);
  EXPECT_FALSE(fullScreen.MonitorOrigin.has_value());
  EXPECT_FALSE(fullScreen.Bounds.has_value());
}

TEST(Placement, StoredBoundsAreNeverNegativeAndDamagedSizesTakeTheDefault) {
  // Only the negative position is raised to 0; the size stays, even where it exceeds the screen.
  EXPECT_EQ(StoredBounds(QRect(-8, -8, 1296, 1040)), QRect(0, 0, 1296, 1040));
  EXPECT_EQ(StoredBounds(QRect(30, 40, -5, 700)), QRect(30, 40, 0, 700));

  // A negative size is stored as 0, and here 0 counts as damaged when read back, so both
  // directions agree.
  TPlacementOptions damaged;
  damaged.Width = 0;
  damaged.Height = -300;
  EXPECT_EQ(PlacementAtStart(damaged, {kPrimary}).Bounds, QRect(10, 10, 1240, 984));
}

TEST(AutoRefresh, CommandsFollowTheStoredIntervalInMilliseconds) {
  EXPECT_EQ(AutoRefreshCommand(300000), TCommand::AutoRefresh300);
  EXPECT_EQ(AutoRefreshCommand(0), TCommand::AutoRefresh0);
  // 45 seconds has no menu command, which is not the same as 0, the interval that has one.
  EXPECT_EQ(AutoRefreshCommand(45000), std::nullopt);
  EXPECT_EQ(AutoRefreshInterval(TCommand::AutoRefresh15), 15000);
  // -1 marks a command that sets no interval, since 0 is itself a stored value.
  EXPECT_EQ(AutoRefreshInterval(TCommand::Stop), -1);
}

TEST(StatusPanels, ProgressAndEncryptionTexts) {
  EXPECT_EQ(ProgressText(-1), "");
  EXPECT_EQ(ProgressText(0), "0%");
  // Percentages above 100 are capped, while a negative one gives an empty text.
  EXPECT_EQ(ProgressText(250), "100%");
  EXPECT_EQ(EncryptionText(0), "");
  EXPECT_EQ(EncryptionText(7), "");
  EXPECT_EQ(EncryptionText(6), "UNDEFINED: MAIN > Encryption128Bit") << "without a language file";
}

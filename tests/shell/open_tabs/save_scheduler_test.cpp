#include <gtest/gtest.h>

#include "shell/open_tabs/save_scheduler.h"

namespace {
class SaveSchedulerTest : public ::testing::Test {
 protected:
  void Wait(qint64 seconds) { FNow = FNow.addSecs(seconds); }
  void WaitMs(qint64 milliseconds) { FNow = FNow.addMSecs(milliseconds); }

  QDateTime FNow = QDateTime(QDate(2024, 5, 1), QTime(9, 0), Qt::UTC);
  int FSaves = 0;
  TSaveScheduler FScheduler{[this] { return FNow; }, [this] { ++FSaves; }};
};

TEST_F(SaveSchedulerTest, SavesWhileTheLastInputIsAtMostAMinuteOld) {
  FScheduler.Start();
  EXPECT_TRUE(FScheduler.Running());
  Wait(60);
  FScheduler.Tick();
  EXPECT_EQ(FSaves, 1) << "a minute back still counts";
  FScheduler.InputSeen();
  Wait(30);
  FScheduler.Tick();
  EXPECT_EQ(FSaves, 2);
  EXPECT_TRUE(FScheduler.Running());
  EXPECT_FALSE(FScheduler.Suspended());
}

TEST_F(SaveSchedulerTest, AnIdleHourStopsTheTimerAndTheNextInputRestartsIt) {
  FScheduler.Start();
  Wait(3600);
  FScheduler.Tick();
  EXPECT_EQ(FSaves, 0);
  EXPECT_TRUE(FScheduler.Suspended());
  EXPECT_FALSE(FScheduler.Running());

  Wait(600);
  FScheduler.InputSeen();
  EXPECT_FALSE(FScheduler.Suspended());
  EXPECT_TRUE(FScheduler.Running());
  Wait(60);
  FScheduler.Tick();
  EXPECT_EQ(FSaves, 1);
}

TEST_F(SaveSchedulerTest, JustOverAMinuteIsIdle) {
  FScheduler.Start();
  FNow = FNow.addMSecs(60001);
  FScheduler.Tick();
  EXPECT_EQ(FSaves, 0);
  EXPECT_TRUE(FScheduler.Suspended());
}

TEST_F(SaveSchedulerTest, OtherStartupModesSaveNothingButKeepTicking) {
  EXPECT_EQ(FScheduler.StartupMode(), "Last") << "the option's default";
  for (const char* mode : {"Home", "Blank", "KelionGroup", "last"}) {
    FScheduler.SetStartupMode(mode);
    FScheduler.Start();
    FScheduler.Tick();
    EXPECT_EQ(FSaves, 0) << mode;
    EXPECT_TRUE(FScheduler.Running()) << mode;
  }
}

TEST_F(SaveSchedulerTest, InputAfterStopDoesNotRestartTheTimer) {
  FScheduler.Start();
  Wait(3600);
  FScheduler.Tick();
  FScheduler.Stop();
  FScheduler.InputSeen();
  EXPECT_FALSE(FScheduler.Running());
}
TEST_F(SaveSchedulerTest, ABurstOfTabChangesIsOneSaveSoonAfterItsFirstChange) {
  FScheduler.Start();
  FScheduler.TabsChanged();
  for (int i = 0; i < 5; ++i) {
    WaitMs(200);
    FScheduler.TabsChanged();
    FScheduler.ChangeTick();
  }
  EXPECT_EQ(FSaves, 0) << "a second after the first change is too early";
  WaitMs(TSaveScheduler::kChangeDelayMs - 1000);
  FScheduler.ChangeTick();
  EXPECT_EQ(FSaves, 1) << "the burst's later changes do not put the save off";
  EXPECT_FALSE(FScheduler.ChangePending());
  Wait(10);
  FScheduler.ChangeTick();
  EXPECT_EQ(FSaves, 1) << "nothing changed since";

  FScheduler.TabsChanged();
  Wait(2);
  FScheduler.ChangeTick();
  EXPECT_EQ(FSaves, 2) << "a later change is saved again";
}

TEST_F(SaveSchedulerTest, TheMinuteSaveTakesAWaitingChangeAlong) {
  FScheduler.Start();
  FScheduler.TabsChanged();
  FScheduler.Tick();
  EXPECT_EQ(FSaves, 1);
  EXPECT_FALSE(FScheduler.ChangePending());
}

TEST_F(SaveSchedulerTest, TabChangesAreNotSavedAfterStopOrInAnotherMode) {
  FScheduler.SetStartupMode("Home");
  FScheduler.Start();
  FScheduler.TabsChanged();
  EXPECT_FALSE(FScheduler.ChangePending());

  FScheduler.SetStartupMode("Last");
  FScheduler.TabsChanged();
  FScheduler.Stop();
  Wait(2);
  FScheduler.ChangeTick();
  FScheduler.TabsChanged();
  EXPECT_EQ(FSaves, 0) << "the window closing saves by itself";
  EXPECT_FALSE(FScheduler.ChangePending());
}
}  // namespace

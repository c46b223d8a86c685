#include <gtest/gtest.h>

#include "shell/open_tabs/save_scheduler.h"

namespace {
class SaveSchedulerTest : public ::testing::Test {
 protected:
  void Wait(qint64 seconds) { FNow = FNow.addSecs(seconds); }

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
}  // namespace

// The cleanup run a closing browser starts waits for that browser to end.
#include <gtest/gtest.h>

#include <QProcess>

#include "cleanup/process_end.h"

TEST(WaitForProcessEnd, WaitsForTheEndEvenWhenOnlyItsZombieIsLeftAndGivesUpInTime) {
  QProcess running;
  running.start("sleep", {"30"});
  ASSERT_TRUE(running.waitForStarted());
  EXPECT_FALSE(WaitForProcessEnd(running.processId(), 200));

  // Nobody reaps this one while the wait runs: it stays a zombie.
  QProcess quick;
  quick.start("sh", {"-c", "exit 0"});
  ASSERT_TRUE(quick.waitForStarted());
  EXPECT_TRUE(WaitForProcessEnd(quick.processId(), 5000));
  EXPECT_TRUE(WaitForProcessEnd(0, 0)) << "no process to wait for";
  running.kill();
  running.waitForFinished();
  quick.waitForFinished();
}

#include "core/thread_timer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <memory>
#include <stdexcept>

#include "core/error_boundary.h"
#include "core/event_loop.h"
#include "util/errors.h"

TEST(TVKThreadTimer, StartsDisabledAndTicksOnTheUiThreadOnceEnabled) {
  TVKThreadTimer timer;
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.ThreadPriority(), TThreadPriority::Normal);

  int ticks = 0;
  bool allOnUiThread = true;
  timer.SetInterval(5);
  timer.OnTimer = [&] {
    ++ticks;
    allOnUiThread = allOnUiThread && QThread::currentThread() == qApp->thread();
  };
  RunEventLoopFor(30);
  EXPECT_EQ(ticks, 0);

  timer.SetEnabled(true);
  EXPECT_TRUE(timer.Enabled());
  ASSERT_TRUE(RunEventLoopUntil([&] { return ticks >= 3; }));
  EXPECT_TRUE(allOnUiThread);

  timer.SetEnabled(false);
  EXPECT_FALSE(timer.Enabled());
  const int ticksWhenDisabled = ticks;
  RunEventLoopFor(40);
  EXPECT_EQ(ticks, ticksWhenDisabled);
}

// Switching a timer off and on again must leave one wait, not two: the ticks
// over a stretch of time never exceed one per interval (plus one for the
// stretch's edges). Two waits would give about twice as many.
TEST(TVKThreadTimer, DisableAndEnableAtOnceGivesOneTickPerInterval) {
  struct Case {
    const char* name;
    bool toggleInsideTick;
  };
  for (const Case& c : {Case{"toggled from outside", false}, Case{"toggled inside a tick", true}}) {
    SCOPED_TRACE(c.name);
    const int interval = 20;
    TVKThreadTimer timer;
    timer.SetInterval(interval);
    int ticks = 0;
    timer.OnTimer = [&] {
      ++ticks;
      if (c.toggleInsideTick) {
        timer.SetEnabled(false);
        timer.SetEnabled(true);
        timer.SetEnabled(true);
      }
    };
    QElapsedTimer elapsed;
    elapsed.start();
    timer.SetEnabled(true);
    for (int i = 0; i < 5; ++i) {
      timer.SetEnabled(false);
      timer.SetEnabled(true);
    }
    RunEventLoopFor(10 * interval);
    timer.SetEnabled(false);
    EXPECT_GE(ticks, 1);
    EXPECT_LE(ticks, elapsed.elapsed() / interval + 1);
  }
}

TEST(TVKThreadTimer, NoTickReachesADestroyedTimer) {
  int ticks = 0;
  {
    auto owner = std::make_unique<QObject>();
    auto* timer = new TVKThreadTimer(owner.get());
    timer->SetInterval(0);
    timer->OnTimer = [&] { ++ticks; };
    timer->SetEnabled(true);
    owner.reset();  // the owner takes the timer with it while a tick is due
  }
  // Destroyed from inside its own tick; the callback still uses its captures
  // afterwards, which must stay valid until it returns.
  auto* timer = new TVKThreadTimer;
  auto counter = std::make_shared<int>(0);
  timer->SetInterval(0);
  timer->OnTimer = [timer, counter] {
    delete timer;
    ++*counter;
  };
  timer->SetEnabled(true);
  RunEventLoopFor(50);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(*counter, 1);
}

// With interval 0 the timer ticks again and again but lets every other
// event (a posted call, another timer) through between two ticks.
TEST(TVKThreadTimer, IntervalZeroTicksContinuouslyButYieldsToOtherEvents) {
  TVKThreadTimer timer;
  timer.SetInterval(0);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  timer.SetEnabled(true);

  int ticksAtPostedCall = -1;
  int ticksAtOtherTimer = -1;
  QObject context;
  QTimer::singleShot(20, &context, [&] { ticksAtOtherTimer = ticks; });
  RunEventLoopUntil([&] { return ticks >= 10; });
  QMetaObject::invokeMethod(&context, [&] { ticksAtPostedCall = ticks; }, Qt::QueuedConnection);

  ASSERT_TRUE(RunEventLoopUntil([&] { return ticksAtPostedCall >= 0 && ticksAtOtherTimer >= 0; }));
  EXPECT_GE(ticksAtPostedCall, 10);
  EXPECT_TRUE(RunEventLoopUntil([&] { return ticks > ticksAtPostedCall; }));  // and it ticks on
}

TEST(TVKThreadTimer, NewIntervalAppliesFromTheNextWait) {
  TVKThreadTimer timer;
  timer.SetInterval(5);
  int ticks = 0;
  timer.OnTimer = [&] {
    ++ticks;
    timer.SetInterval(60000);
  };
  timer.SetEnabled(true);
  ASSERT_TRUE(RunEventLoopUntil([&] { return ticks >= 1; }));
  RunEventLoopFor(100);
  EXPECT_EQ(ticks, 1);
  EXPECT_TRUE(timer.Enabled());
}

// A failing callback reaches the error handler instead of the event loop,
// and the timer goes on ticking.
TEST(TVKThreadTimer, CallbackErrorsGoToTheHandlerAndTicksContinue) {
  QStringList messages;
  SetErrorReporter([&](const QString& message) { messages << message; });
  TVKThreadTimer timer;
  timer.SetInterval(1);
  int ticks = 0;
  timer.OnTimer = [&] {
    ++ticks;
    if (ticks == 1) throw EFileError("cannot write last.dat");
    if (ticks == 2) throw std::runtime_error("plain failure");
  };
  timer.SetEnabled(true);
  ASSERT_TRUE(RunEventLoopUntil([&] { return ticks >= 3; }));
  SetErrorReporter(nullptr);
  EXPECT_EQ(messages, QStringList({"cannot write last.dat", "plain failure"}));
}

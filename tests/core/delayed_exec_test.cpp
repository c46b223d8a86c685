#include "core/delayed_exec.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <memory>

#include "core/error_boundary.h"
#include "core/event_loop.h"
#include "util/errors.h"

TEST(TVKDelayedExec, RunsOnceOnTheUiThreadAfterTheDelay) {
  QObject target;
  int calls = 0;
  qint64 calledAfter = -1;
  bool onUiThread = false;
  QElapsedTimer elapsed;
  elapsed.start();
  TVKDelayedExec::Run(&target, 30, [&] {
    ++calls;
    calledAfter = elapsed.elapsed();
    onUiThread = QThread::currentThread() == qApp->thread();
  });
  EXPECT_EQ(calls, 0);  // never at once, even from the UI thread
  ASSERT_TRUE(RunEventLoopUntil([&] { return calls > 0; }));
  RunEventLoopFor(60);
  EXPECT_EQ(calls, 1);
  EXPECT_GE(calledAfter, 30);
  EXPECT_TRUE(onUiThread);
}

TEST(TVKDelayedExec, CallIsDroppedWhenItsTargetIsGone) {
  int calls = 0;
  auto target = std::make_unique<QObject>();
  TVKDelayedExec::Run(target.get(), 10, [&] { ++calls; });
  TVKDelayedExec::Run(target.get(), 0, [&] { ++calls; }, TThreadPriority::Lower);
  target.reset();
  TVKDelayedExec::Run(nullptr, 0, [&] { ++calls; });

  // A later call on a live target shows that the loop got past the others.
  QObject live;
  bool liveRan = false;
  TVKDelayedExec::Run(&live, 40, [&] { liveRan = true; });
  ASSERT_TRUE(RunEventLoopUntil([&] { return liveRan; }));
  EXPECT_EQ(calls, 0);
}

TEST(TVKDelayedExec, FailingCallReachesTheErrorHandler) {
  QString message;
  SetErrorReporter([&](const QString& text) { message = text; });
  QObject target;
  TVKDelayedExec::Run(&target, 0, [] { throw EFileError("cannot sweep"); });
  RunEventLoopUntil([&] { return !message.isEmpty(); });
  SetErrorReporter(nullptr);
  EXPECT_EQ(message, "cannot sweep");
}

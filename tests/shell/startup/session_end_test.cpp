#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <csignal>

#include "shell/startup/session_end.h"
#include "shell/startup/startup_state.h"

namespace {
void* CurrentHandler(int signalNumber) {
  struct sigaction action {};
  sigaction(signalNumber, nullptr, &action);
  return reinterpret_cast<void*>(action.sa_handler);
}

// Runs the event loop until the watcher announces the end (at most timeoutMs).
bool WaitForShutdown(TSessionEndWatcher& watcher, int timeoutMs) {
  QEventLoop loop;
  bool announced = false;
  QObject::connect(&watcher, &TSessionEndWatcher::ShutdownRequested, &loop, [&] {
    announced = true;
    loop.quit();
  });
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  loop.exec();
  return announced;
}
}  // namespace

TEST(SessionEnd, TerminationSignalArrivesOnTheEventLoop) {
  for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
    StartupState().SystemShutdown = false;
    TSessionEndWatcher watcher;
    ASSERT_TRUE(watcher.Installed());
    int announcements = 0;
    QObject::connect(&watcher, &TSessionEndWatcher::ShutdownRequested, [&] { ++announcements; });
    raise(signalNumber);
    EXPECT_EQ(announcements, 0) << "not from inside the signal handler";
    EXPECT_TRUE(WaitForShutdown(watcher, 5000)) << signalNumber;
    EXPECT_EQ(announcements, 1);
    EXPECT_TRUE(StartupState().SystemShutdown);
    EXPECT_EQ(CurrentHandler(signalNumber), reinterpret_cast<void*>(SIG_DFL))
        << "a second signal ends a program that no longer answers";
  }
}

TEST(SessionEnd, OneWatcherAndHandlersPutBack) {
  const void* before = CurrentHandler(SIGTERM);
  {
    TSessionEndWatcher first;
    TSessionEndWatcher second;
    EXPECT_TRUE(first.Installed());
    EXPECT_FALSE(second.Installed());
    EXPECT_NE(CurrentHandler(SIGTERM), before);
  }
  EXPECT_EQ(CurrentHandler(SIGTERM), before);
  TSessionEndWatcher again;
  EXPECT_TRUE(again.Installed());
}

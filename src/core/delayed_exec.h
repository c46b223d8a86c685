#pragma once

#include <QObject>
#include <functional>

#include "core/thread_timer.h"

// One call, a given time from now, on the UI thread. The call belongs to a
// target object: when the target is destroyed first (or is null), the call
// is dropped. A delayed call cannot be cancelled; it frees itself when it has
// run or been dropped.
//
//   TVKDelayedExec::Run(this, 2000, [this] { SweepClosedTabs(); });
class TVKDelayedExec {
 public:
  TVKDelayedExec() = delete;

  static void Run(QObject* target, int delayMs, std::function<void()> callback,
                  TThreadPriority priority = TThreadPriority::Normal);
};

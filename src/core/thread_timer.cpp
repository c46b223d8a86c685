#include "core/thread_timer.h"

#include <QPointer>
#include <QtGlobal>

#include "core/error_boundary.h"


Qt::TimerType TimerTypeFor(TThreadPriority priority) {
  return priority == TThreadPriority::Lower ? Qt::CoarseTimer : Qt::PreciseTimer;
}

TVKThreadTimer::TVKThreadTimer(QObject* owner) : QObject(owner) {
  FTimer.setSingleShot(true);
  connect(&FTimer, &QTimer::timeout, this, &TVKThreadTimer::Tick);
}

void TVKThreadTimer::SetEnabled(bool enabled) {
  if (enabled == FRunning) return;
  FRunning = enabled;
  if (enabled)
    StartWait();
  else
    FTimer.stop();
}

void TVKThreadTimer::StartWait() {
  FTimer.setTimerType(TimerTypeFor(FPriority));
  FTimer.start(qMax(0, FInterval));
}

void TVKThreadTimer::Tick() {
  // The callback may destroy this timer or replace OnTimer: run a copy and
  // touch no member afterwards unless the timer still exists.
  QPointer<TVKThreadTimer> alive(this);
  const std::function<void()> callback = OnTimer;
  RunReportingErrors(callback);
  if (alive && FRunning && !FTimer.isActive()) StartWait();
}

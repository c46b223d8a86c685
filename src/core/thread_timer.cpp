#include "core/thread_timer.h"

#include <QPointer>
#include <QtGlobal>
#include <exception>

#include "util/errors.h"

namespace {
std::function<void(const QString&)>& ErrorHandler() {
  static std::function<void(const QString&)> handler;
  return handler;
}

void ReportCallbackError(const QString& message) {
  if (ErrorHandler())
    ErrorHandler()(message);
  else
    qWarning("Timed callback failed: %s", qUtf8Printable(message));
}
}  // namespace

Qt::TimerType TimerTypeFor(TThreadPriority priority) {
  return priority == TThreadPriority::Lower ? Qt::CoarseTimer : Qt::PreciseTimer;
}

void RunTimedCallback(const std::function<void()>& callback) {
  if (!callback) return;
  try {
    callback();
  } catch (const EVarkelionError& error) {
    ReportCallbackError(error.Message());
  } catch (const std::exception& error) {
    ReportCallbackError(QString::fromUtf8(error.what()));
  } catch (...) {
    ReportCallbackError(QStringLiteral("unknown error"));
  }
}

void SetTimedCallbackErrorHandler(std::function<void(const QString&)> handler) {
  ErrorHandler() = std::move(handler);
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
  RunTimedCallback(callback);
  if (alive && FRunning && !FTimer.isActive()) StartWait();
}

#include "core/delayed_exec.h"

#include <QTimer>
#include <QtGlobal>

#include "core/error_boundary.h"

void TVKDelayedExec::Run(QObject* target, int delayMs, std::function<void()> callback,
                         TThreadPriority priority) {
  if (!target || !callback) return;
  // Qt's single-shot call with a context object skips the call when the
  // context is gone and deletes its timer either way.
  QTimer::singleShot(qMax(0, delayMs), TimerTypeFor(priority), target,
                     [callback = std::move(callback)] { RunReportingErrors(callback); });
}

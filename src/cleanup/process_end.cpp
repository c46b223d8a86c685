#include "cleanup/process_end.h"

#include <signal.h>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <cerrno>

namespace {
bool HasEnded(qint64 pid) {
  if (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return true;
  // "pid (name) S ...": the state follows the last ")".
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QByteArray line = stat.readAll();
  const qsizetype close = line.lastIndexOf(')');
  return close >= 0 && close + 2 < line.size() && line[close + 2] == 'Z';
}
}  // namespace

bool WaitForProcessEnd(qint64 pid, int timeoutMs) {
  if (pid <= 0) return true;
  QElapsedTimer clock;
  clock.start();
  while (!HasEnded(pid)) {
    if (clock.elapsed() >= timeoutMs) return false;
    QThread::msleep(50);
  }
  return true;
}

#include "support/browser_process.h"

#include <signal.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>

#include "support/wait_for.h"

namespace {
const QString kService = QStringLiteral("org.quandrell.Varkelion");
const QString kInterface = QStringLiteral("org.quandrell.Varkelion.IVarkelionApp");
const QString kPath = QStringLiteral("/VarkelionApp");
}  // namespace

QString BrowserExecutable() { return QCoreApplication::applicationDirPath() + QStringLiteral("/varkelion"); }

TBrowserProcess::TBrowserProcess(const QStringList& arguments) {
  FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  FProcess.setStandardOutputFile(QProcess::nullDevice());
  FProcess.start(BrowserExecutable(), arguments);
  FProcess.waitForStarted();
}

TBrowserProcess::~TBrowserProcess() {
  if (FProcess.state() != QProcess::NotRunning) Terminate();
}

QString TBrowserProcess::ServiceName() const {
  const QString prefix = QStringLiteral("%1.i%2_").arg(kService).arg(Pid());
  const QStringList names = QDBusConnection::sessionBus().interface()->registeredServiceNames().value();
  for (const QString& name : names)
    if (name.startsWith(prefix)) return name;
  return QString();
}

bool TBrowserProcess::WaitForAutomation(int timeoutMs) {
  return WaitFor([this] { return !ServiceName().isEmpty() || FProcess.state() == QProcess::NotRunning; }, timeoutMs) &&
         !ServiceName().isEmpty();
}

QVariant TBrowserProcess::Property(const QString& name) const {
  QDBusInterface object(ServiceName(), kPath, kInterface, QDBusConnection::sessionBus());
  return object.property(name.toLatin1().constData());
}

bool TBrowserProcess::Open(const QString& location, bool newTab) const {
  QDBusInterface object(ServiceName(), kPath, kInterface, QDBusConnection::sessionBus());
  return object.call(QStringLiteral("Open"), location, newTab).type() == QDBusMessage::ReplyMessage;
}

bool TBrowserProcess::WaitForActiveUrl(const QString& url, int timeoutMs) const {
  return WaitFor([&] { return Property(QStringLiteral("ActiveUrl")).toString() == url; }, timeoutMs);
}

int TBrowserProcess::Terminate(int timeoutMs) {
  Signal(SIGTERM);
  if (FProcess.waitForFinished(timeoutMs)) return FProcess.exitStatus() == QProcess::NormalExit ? FProcess.exitCode() : -1;
  FProcess.kill();
  FProcess.waitForFinished();
  return -1;
}

// A process that has ended has no id (0), and kill(0) would signal our own
// process group.
void TBrowserProcess::Signal(int signal) const {
  const qint64 pid = FProcess.processId();
  if (pid > 0) ::kill(static_cast<pid_t>(pid), signal);
}

bool TBrowserProcess::WaitForEnd(int timeoutMs) {
  return FProcess.state() == QProcess::NotRunning || FProcess.waitForFinished(timeoutMs);
}

int RunBrowserToEnd(const QStringList& arguments, int timeoutMs) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(BrowserExecutable(), arguments);
  if (!process.waitForFinished(timeoutMs)) {
    process.kill();
    process.waitForFinished();
    return -1;
  }
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

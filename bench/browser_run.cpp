#include "browser_run.h"

#include <signal.h>

#include <QCoreApplication>
#include <QDBusInterface>
#include <QFile>
#include <QTimer>
#include <stdexcept>

#include "process_tree.h"

namespace {
constexpr int kStopTimeoutMs = 30000;
constexpr int kBusStartTimeoutMs = 10000;
constexpr int kTickMs = 5;

// A session bus with no service folders: a call to a service nobody runs
// fails at once instead of starting it (or waiting for it to start).
constexpr char kBusConfig[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

QByteArray PageWithBeacon(const QString& name) {
  return QStringLiteral("<html><head><title>%1</title></head><body><p>%1</p><script>"
                        "window.addEventListener('load', function () { new Image().src = '%2'; });"
                        "</script></body></html>")
      .arg(name, TBrowserRun::BeaconPath(name))
      .toUtf8();
}

void Silence(QProcess& process) {
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
}
}  // namespace

// Its own dbus-daemon, named to the browser through DBUS_SESSION_BUS_ADDRESS
// (which the programs started meanwhile inherit) and connected to here.
class TPrivateBus {
 public:
  explicit TPrivateBus(const QString& folder)
      : FName(QStringLiteral("bench-bus-%1").arg(reinterpret_cast<quintptr>(this))),
        FSavedAddress(qgetenv("DBUS_SESSION_BUS_ADDRESS")) {
    const QString config = folder + QStringLiteral("/bus.conf");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(kBusConfig) < 0) throw std::runtime_error("cannot write bus.conf");
    file.close();
    FDaemon.setStandardErrorFile(QProcess::nullDevice());
    FDaemon.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    while (!FDaemon.canReadLine() && FDaemon.waitForReadyRead(kBusStartTimeoutMs)) {
    }
    const QByteArray address = FDaemon.readLine().trimmed();
    if (address.isEmpty()) throw std::runtime_error("dbus-daemon did not start (is it installed?)");
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    if (!QDBusConnection::connectToBus(QString::fromUtf8(address), FName).isConnected())
      throw std::runtime_error("cannot connect to the private bus");
  }

  ~TPrivateBus() {
    QDBusConnection::disconnectFromBus(FName);
    FDaemon.terminate();
    if (!FDaemon.waitForFinished(kStopTimeoutMs)) FDaemon.kill();
    if (FSavedAddress.isNull())
      qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
      qputenv("DBUS_SESSION_BUS_ADDRESS", FSavedAddress);
  }

  QDBusConnection Connection() const { return QDBusConnection(FName); }

 private:
  QString FName;
  QByteArray FSavedAddress;
  QProcess FDaemon;
};

QString BrowserProgram() { return QCoreApplication::applicationDirPath() + QStringLiteral("/varkelion"); }

TBrowserRun::TBrowserRun() : FBus(std::make_unique<TPrivateBus>(FProfile.Root())) { Silence(FBrowser); }

TBrowserRun::~TBrowserRun() { Stop(); }

QString TBrowserRun::AddPage(const QString& name) {
  FServer.AddPage(QStringLiteral("/") + name, PageWithBeacon(name));
  FServer.AddPage(BeaconPath(name), "");
  return FServer.Url(QStringLiteral("/") + name);
}

void TBrowserRun::Start(const QStringList& arguments) {
  FClock.start();
  FBrowser.start(BrowserProgram(), arguments);
}

// The loop sleeps until an event comes (a request, a process ending) or the
// tick wakes it to look at the condition and the time, so that waiting does
// not take a processor from the browser being measured.
bool TBrowserRun::RunUntil(const std::function<bool()>& condition, qint64 untilMs) {
  QTimer tick;
  tick.start(kTickMs);
  while (!condition() && Elapsed() < untilMs) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    NoteNewRequests();
  }
  return condition();
}

void TBrowserRun::NoteNewRequests() {
  const QStringList& requests = FServer.Requests();
  for (; FRequestsNoted < requests.size(); ++FRequestsNoted)
    if (!FRequestedAt.contains(requests[FRequestsNoted])) FRequestedAt.insert(requests[FRequestsNoted], Elapsed());
}

qint64 TBrowserRun::RunSecondStart(const QString& address, qint64 untilMs) {
  QProcess second;
  Silence(second);
  const qint64 start = Elapsed();
  qint64 exited = -1;
  QObject::connect(&second, &QProcess::finished, [&] { exited = Elapsed(); });
  second.start(BrowserProgram(), {address});
  if (!RunUntil([&] { return exited >= 0; }, untilMs)) {
    second.kill();
    second.waitForFinished();
    return -1;
  }
  return second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0 ? exited - start : -1;
}

QDBusConnection TBrowserRun::Bus() const { return FBus->Connection(); }

QString TBrowserRun::ActiveUrl() const {
  QDBusInterface automation(kAutomationService, kAutomationPath, kAutomationInterface, Bus());
  return automation.property("ActiveUrl").toString();
}

void TBrowserRun::Stop() {
  if (!Running()) return;
  const QList<qint64> tree = ProcessTree(Pid());
  ::kill(static_cast<pid_t>(Pid()), SIGTERM);
  if (!FBrowser.waitForFinished(kStopTimeoutMs)) {
    FBrowser.kill();
    FBrowser.waitForFinished();
  }
  for (qint64 pid : tree.mid(1)) ::kill(static_cast<pid_t>(pid), SIGKILL);
}

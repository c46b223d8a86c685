#include "window_shown.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QStandardPaths>

#include "browser_run.h"

namespace {
constexpr int kPollMs = 20;
}

TWindowShownWatch::TWindowShownWatch(TBrowserRun& run) : FRun(run) {
  FPause.setSingleShot(true);
  FPause.setInterval(kPollMs);
  connect(&FPause, &QTimer::timeout, this, &TWindowShownWatch::Poll);
  FProbe.setStandardErrorFile(QProcess::nullDevice());
  connect(&FProbe, &QProcess::finished, this, [this] {
    Seen(FProbe.exitStatus() == QProcess::NormalExit && FProbe.exitCode() == 0 &&
         !FProbe.readAllStandardOutput().trimmed().isEmpty());
  });
  Poll();
}

TWindowShownWatch::~TWindowShownWatch() {
  FProbe.kill();
  FProbe.waitForFinished();
}

bool TWindowShownWatch::OnX() {
  static const bool onX = qgetenv("QT_QPA_PLATFORM") == "xcb" && !qEnvironmentVariableIsEmpty("DISPLAY") &&
                          !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
  return onX;
}

const char* TWindowShownWatch::Signal() {
  return OnX() ? "its X window mapped" : "its automation object answering with a window";
}

void TWindowShownWatch::Poll() {
  if (OnX())
    PollX();
  else
    PollAutomation();
}

void TWindowShownWatch::PollX() {
  FProbe.start(QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(FRun.Pid())});
}

void TWindowShownWatch::PollAutomation() {
  QDBusMessage get = QDBusMessage::createMethodCall(QLatin1StringView(kAutomationService), QLatin1StringView(kAutomationPath),
                                                    QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  get << QString::fromLatin1(kAutomationInterface) << QStringLiteral("Hwnd");
  auto* watcher = new QDBusPendingCallWatcher(FRun.Bus().asyncCall(get), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
    const QDBusPendingReply<QDBusVariant> reply = *watcher;
    watcher->deleteLater();
    Seen(reply.isValid() && reply.value().variant().toUInt() != 0);
  });
}

void TWindowShownWatch::Seen(bool shown) {
  if (shown)
    FShownAt = FRun.Elapsed();
  else if (FRun.Running())
    FPause.start();
}

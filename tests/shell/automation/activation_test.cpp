#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include "shell/automation/automation_server.h"
#include "shell/automation/service_file.h"

namespace {
// A session bus of this test alone, reading the service files of the test's
// fresh data folder.
class TPrivateBus {
 public:
  TPrivateBus() {
    FDaemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    if (FDaemon.waitForStarted(5000) && FDaemon.waitForReadyRead(5000))
      FAddress = QString::fromUtf8(FDaemon.readLine()).trimmed();
  }
  ~TPrivateBus() {
    QDBusConnection::disconnectFromBus("private");
    FDaemon.kill();
    FDaemon.waitForFinished(5000);
  }
  QDBusConnection Connect() const { return QDBusConnection::connectToBus(FAddress, "private"); }

 private:
  QProcess FDaemon;
  QString FAddress;
};

// A stand-in for the program that writes how it was started.
QString WriteRecordingProgram(const QString& folder, const QString& record) {
  QDir().mkpath(folder);
  const QString path = folder + "/varkelion";
  QFile script(path);
  script.open(QIODevice::WriteOnly);
  script.write("#!/bin/sh\nprintf '%s|%s' \"$0\" \"$*\" > '" + record.toUtf8() + "'\n");
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}
}  // namespace

TEST(Activation, TheBusStartsTheProgramWhateverItsPath) {
  if (QStandardPaths::findExecutable("dbus-daemon").isEmpty()) GTEST_SKIP() << "dbus-daemon is not installed";
  const QString record = qEnvironmentVariable("XDG_CACHE_HOME") + "/started.txt";
  const QString folder = qEnvironmentVariable("XDG_DATA_HOME") + "/it's \"odd\" $HOME `x` \\e dir";
  const QString program = WriteRecordingProgram(folder, record);
  InstallServiceFile(program);

  TPrivateBus bus;
  const QDBusMessage start = QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                            "org.freedesktop.DBus", "StartServiceByName")
                             << QString(kAutomationServiceName) << 0u;
  // The stand-in never takes the name, so the answer is not awaited: only
  // a refused service file answers at once.
  const QDBusPendingCall pending = bus.Connect().asyncCall(start);
  for (int waited = 0; waited < 10000 && !QFile::exists(record) && !pending.isFinished(); waited += 20) {
    QThread::msleep(20);
    QCoreApplication::processEvents();
  }
  EXPECT_NE(pending.error().name().toStdString(), "org.freedesktop.DBus.Error.ServiceUnknown") << "the service file was refused";

  QFile written(record);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << "the program was not started";
  EXPECT_EQ(QString::fromUtf8(written.readAll()), program + "|--automation");
}

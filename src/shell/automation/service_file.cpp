#include "shell/automation/service_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/folders.h"
#include "shell/automation/automation_server.h"
#include "shell/startup/command_line.h"
#include "util/errors.h"
#include "util/whole_file.h"

namespace {
// Exec is read twice: as a desktop-file value (where "\\" stands for one
// backslash and a lone backslash before another character spoils the whole
// file), then split like a shell command line. The path goes in double
// quotes, with the characters special there escaped for the split, and
// every backslash then doubled for the desktop-file reading.
QString QuotedForExec(const QString& argument) {
  QString quoted;
  for (const QChar character : argument) {
    if (QStringLiteral("\"\\$`").contains(character)) quoted += '\\';
    quoted += character;
  }
  quoted.replace('\\', QStringLiteral("\\\\"));
  return '"' + quoted + '"';
}
}  // namespace

QString ServiceFilePath() {
  return LocalAppDataBase() + QStringLiteral("/dbus-1/services/%1.service").arg(QString::fromLatin1(kAutomationServiceName));
}

QString ServiceFileText(const QString& executable) {
  if (executable.contains('\n') || executable.contains('\r'))
    throw EFileError(QStringLiteral("The program path cannot be written to a service file: ") + executable);
  return QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2 %3\n")
      .arg(QString::fromLatin1(kAutomationServiceName), QuotedForExec(executable),
           QString::fromLatin1(kAutomationStartSwitch));
}

void InstallServiceFile(const QString& executable) {
  const QString path = ServiceFilePath();
  const QByteArray text = ServiceFileText(executable).toUtf8();
  QDir().mkpath(QFileInfo(path).absolutePath());
  QString error;
  if (!SaveWholeFile(path, text, &error))
    throw EFileError(QStringLiteral("Cannot write ") + path + QStringLiteral(": ") + error);
}

bool RemoveServiceFile() {
  const QString path = ServiceFilePath();
  return !QFileInfo::exists(path) || QFile::remove(path);
}

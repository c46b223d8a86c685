#include "shell/startup/command_line.h"

#include <QFileInfo>
#include <algorithm>

namespace {
bool IsOneOf(const QString& argument, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (argument == QLatin1String(name)) return true;
  return false;
}

// Switches that are never part of the address; true when argument was one.
bool ApplySwitch(const QString& argument, TCommandLine& result) {
  if (argument == QLatin1String("--new")) {
    result.NewInstance = true;
  } else if (IsOneOf(argument, {"--nohome", "-nohome"})) {
    result.NoHome = true;
  } else if (IsOneOf(argument, {"--samepage", "-samepage"})) {
    result.SamePage = true;
  } else if (IsOneOf(argument, {"--uninstall", "--undef", "-undef", "-uninstall"})) {
    result.Uninstall = true;
  } else if (argument == QLatin1String("--regserver")) {
    result.RegisterServer = true;
  } else if (argument == QLatin1String("--unregserver")) {
    result.UnregisterServer = true;
  } else if (argument == QLatin1String(kAutomationStartSwitch)) {
    result.StartedAsService = true;
  } else if (argument.startsWith(QLatin1String(kAfterProcessSwitch))) {
    result.AfterProcess = std::max<qint64>(0, argument.mid(qsizetype(sizeof kAfterProcessSwitch) - 1).toLongLong());
  } else {
    return false;
  }
  return true;
}
}  // namespace

TCommandLine ParseCommandLine(const QStringList& arguments, bool startedAsService) {
  TCommandLine result;
  result.StartedAsService = startedAsService || arguments.contains(QLatin1String(kAutomationStartSwitch));
  QString words;
  for (const QString& argument : arguments) {
    if (ApplySwitch(argument, result)) continue;
    // The clean switches still count as address words: in clean mode the
    // address is not used.
    if (IsOneOf(argument, {"--clean", "-clean"})) result.CleanMode = 1;
    if (IsOneOf(argument, {"--cleano", "-cleano"})) result.CleanMode = 2;
    if (!result.StartedAsService) words += argument + ' ';
  }
  result.StartAddress = words.trimmed();
  return result;
}

QString AbsoluteIfRelativeFile(const QString& address) {
  const QFileInfo file(address);
  if (address.isEmpty() || !file.isRelative() || !file.exists()) return address;
  return file.absoluteFilePath();
}

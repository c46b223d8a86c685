#include "shell/startup/startup_state.h"

#include <QGuiApplication>

#include "shell/startup/command_line.h"

void TStartupState::StorePendingAddress(const QString& address) {
  if (address.isEmpty()) return;
  if (PendingAddress.isEmpty())
    PendingAddress = address;
  else
    FurtherPendingAddresses.append(address);
}

QStringList TStartupState::TakePendingAddresses() {
  QStringList addresses = FurtherPendingAddresses;
  if (!PendingAddress.isEmpty()) addresses.prepend(PendingAddress);
  PendingAddress.clear();
  FurtherPendingAddresses.clear();
  return addresses;
}

TStartupState& StartupState() {
  static TStartupState state;
  return state;
}

void AdoptCommandLine(const TCommandLine& line, bool controlHeld) {
  TStartupState& state = StartupState();
  state.StartAddress = line.StartAddress;
  state.CleanMode = line.CleanMode;
  state.NoHome = line.NoHome || controlHeld;
  state.SamePage = line.SamePage;
}

bool ControlKeyHeld() {
  // A start on a core application has no keyboard to ask.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

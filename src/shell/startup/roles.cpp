#include "shell/startup/roles.h"

#include "platform/instance_channel.h"
#include "settings/options.h"
#include "shell/startup/command_line.h"
#include "shell/startup/hidden_window.h"

namespace {
// Roles that never look for a running browser.
bool DecidedByLineAlone(const TCommandLine& line, TProcessRole& role) {
  if (line.Uninstall)
    role = TProcessRole::Uninstall;
  else if (line.RegisterServer)
    role = TProcessRole::ServiceFileInstall;
  else if (line.UnregisterServer)
    role = TProcessRole::ServiceFileRemove;
  else if (line.CleanMode != 0)
    role = TProcessRole::Cleanup;
  else
    return false;
  return true;
}
}  // namespace

TProcessRole DecideRole(const TCommandLine& line, bool instanceRunning, bool allowMultiInstance) {
  TProcessRole role;
  if (DecidedByLineAlone(line, role)) return role;
  const bool wantsNewInstance = line.NewInstance || allowMultiInstance;
  return instanceRunning && !wantsNewInstance ? TProcessRole::Forwarder : TProcessRole::Browser;
}

TProcessRole DecideRoleNow(const TCommandLine& line, TVKHiddenWin& hiddenWindow) {
  TProcessRole role;
  if (DecidedByLineAlone(line, role)) return role;
  const bool instanceRunning = hiddenWindow.Listen() == TListenResult::InstanceRunning;
  return DecideRole(line, instanceRunning, Options().GetBool(TBoolOption::AllowMultiInstance));
}

int RunForwarder(const TCommandLine& line) {
  const TInstanceKind kind = line.SamePage ? TInstanceKind::CurrentTab : TInstanceKind::NewTab;
  SendToRunningInstance(QString::fromLatin1(kHiddenWindowClassName), {kind, line.StartAddress});
  return 0;
}

#pragma once

struct TCommandLine;

// The one role a process takes, fixed at start.
enum class TProcessRole {
  Uninstall,           // give the web associations back, then end
  ServiceFileInstall,  // "--regserver": install the automation activation file, then end
  ServiceFileRemove,   // "--unregserver": remove it, then end
  Cleanup,             // the privacy cleanup window alone
  Forwarder,           // hand the address to the running browser, then end
  Browser,             // the browser itself
};

// The role for this command line. instanceRunning: a browser listens on the
// inter-instance channel; allowMultiInstance: the option AllowMultiInstance.
// An uninstall run never contacts a running instance; a cleanup run starts
// even while a browser runs.
TProcessRole DecideRole(const TCommandLine& line, bool instanceRunning, bool allowMultiInstance);

// DecideRole with the running instance and the option looked up; the
// channel is probed only when the answer depends on it.
TProcessRole DecideRoleNow(const TCommandLine& line);

// The forwarder: sends the address to the running browser (its current tab
// with "--samepage", else a new tab) and waits until it is handled. An
// address that cannot be delivered is lost without a message. Returns the
// exit code, always 0.
int RunForwarder(const TCommandLine& line);

// The cleanup role until the cleanup window exists: one line on stderr.
// Returns the exit code, 0.
int RunCleanupUnavailable(int cleanMode);

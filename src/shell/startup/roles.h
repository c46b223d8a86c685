#pragma once

struct TCommandLine;
class TVKHiddenWin;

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

// DecideRole with the option looked up and the running instance found by
// the hidden window's claim on the channel, which it makes for every start
// that may become the browser: when the answer is Browser, the hidden window
// already listens unless another browser or a failure keeps it from doing
// so. Checking and listening in one step lets only one of several starts at
// one moment become the browser.
TProcessRole DecideRoleNow(const TCommandLine& line, TVKHiddenWin& hiddenWindow);

// The forwarder: sends the address to the running browser (its current tab
// with "--samepage", else a new tab) and waits until it is handled. An
// address that cannot be delivered is lost without a message. Returns the
// exit code, always 0.
int RunForwarder(const TCommandLine& line);

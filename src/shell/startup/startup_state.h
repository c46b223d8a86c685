#pragma once

#include <QString>
#include <QStringList>

struct TCommandLine;

// What this process learnt at start and what arrives before the main window
// exists. One per process, reached through StartupState().
struct TStartupState {
  QString StartAddress;     // the command line's address; the start pages open it, then empty it
  int CleanMode = 0;        // 0 normal start, 1 "--clean", 2 "--cleano"
  bool NoHome = false;      // start with a blank tab ("--nohome", or Ctrl held at start)
  bool SamePage = false;    // a forwarded address goes to the running instance's current tab
  QString PendingAddress;   // the first address that arrived before the main window existed
  QStringList FurtherPendingAddresses;  // later ones, in order of arrival
  bool SystemShutdown = false;  // the session is ending: no questions, no cleanup start on close

  // Keeps an address that arrived while there is no main window to open it.
  // The first goes to PendingAddress, later ones after it; an empty address
  // (a request only to raise the window) keeps nothing.
  void StorePendingAddress(const QString& address);
  // Every pending address in order of arrival (PendingAddress first), and
  // forgets them.
  QStringList TakePendingAddresses();
};

// The process-wide start-up state.
TStartupState& StartupState();

// Fills StartupState() from the command line; Ctrl held down at this moment
// counts as "--nohome".
void AdoptCommandLine(const TCommandLine& line, bool controlHeld);

// Whether the Ctrl key is down now (as far as the desktop tells us; false
// where it does not).
bool ControlKeyHeld();

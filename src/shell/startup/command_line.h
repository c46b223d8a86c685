#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of this start. Switches are compared exactly
// (letter case counts); every other argument is a word of the address.
struct TCommandLine {
  QString StartAddress;      // the address words joined with single blanks
  int CleanMode = 0;         // 0 normal start, 1 "--clean", 2 "--cleano"
  bool NoHome = false;       // "--nohome": start with a blank tab
  bool SamePage = false;     // "--samepage": the running instance opens it in its current tab
  bool NewInstance = false;  // "--new": run a browser of its own
  bool Uninstall = false;    // "--uninstall": give the associations back, then end
  bool RegisterServer = false;    // "--regserver": install the automation service file, then end
  bool UnregisterServer = false;  // "--unregserver": remove it, then end
  bool StartedAsService = false;  // "--automation": the session bus started us for a client
  qint64 AfterProcess = 0;   // "--after-process=ID": the closing browser a cleanup run waits for

  // The process must not become a browser or a cleanup window.
  bool EndsAtOnce() const { return Uninstall || RegisterServer || UnregisterServer; }
};

// The argument the session bus starts the program with.
inline constexpr char kAutomationStartSwitch[] = "--automation";
// The switch, followed by a process id, with which a closing browser starts
// its cleanup run ("--cleano --after-process=1234").
inline constexpr char kAfterProcessSwitch[] = "--after-process=";

// arguments are the program's arguments without the program name. When
// startedAsService, or with kAutomationStartSwitch among the arguments (the
// session bus started us), no address words are collected.
TCommandLine ParseCommandLine(const QStringList& arguments, bool startedAsService = false);

// A start address that names an existing file by a relative path becomes its
// absolute path, so that a running browser (whose working folder is another)
// still finds the file; any other address stays as it is.
QString AbsoluteIfRelativeFile(const QString& address);

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariant>

// The real browser program, started and driven from outside as other
// programs drive it: through its command line and its automation object on
// the session bus. It inherits this process's environment (the test's
// private per-user folders and session bus).
class TBrowserProcess {
 public:
  explicit TBrowserProcess(const QStringList& arguments);
  // Ends the browser as the desktop does at log-out (SIGTERM) and waits.
  ~TBrowserProcess();

  qint64 Pid() const { return FProcess.processId(); }
  bool Running() const { return FProcess.state() != QProcess::NotRunning; }
  // The exit code of a process that has ended by itself (a forwarder).
  int ExitCode() const { return FProcess.exitStatus() == QProcess::NormalExit ? FProcess.exitCode() : -1; }
  // The automation object's name that belongs to this process.
  QString ServiceName() const;

  // Waits until the process has published its automation object.
  bool WaitForAutomation(int timeoutMs = 30000);
  // A property of the automation object (ActiveTitle, ActiveUrl, Hwnd).
  QVariant Property(const QString& name) const;
  bool Open(const QString& location, bool newTab) const;
  // Waits until the active tab shows the address.
  bool WaitForActiveUrl(const QString& url, int timeoutMs = 30000) const;
  // SIGTERM, then waits for the end; answers the exit code (-1 when it
  // did not end in time and was killed).
  int Terminate(int timeoutMs = 30000);
  // Sends a signal without waiting (SIGKILL at a chosen moment).
  void Signal(int signal) const;
  // Waits until the process has ended; false when it is still running.
  bool WaitForEnd(int timeoutMs = 30000);

 private:
  mutable QProcess FProcess;
};

// The browser program beside the test programs.
QString BrowserExecutable();

// Runs the program to its end (a forwarder, an uninstall run) and answers
// its exit code; -1 when it did not end in time.
int RunBrowserToEnd(const QStringList& arguments, int timeoutMs = 30000);

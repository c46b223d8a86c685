#pragma once

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "support/http_test_server.h"
#include "support/temp_environment.h"

class TPrivateBus;

// The browser's automation object: the well-known name on the run's bus,
// taken by the first (here, the only) browser.
inline constexpr char kAutomationService[] = "org.quandrell.Varkelion";
inline constexpr char kAutomationPath[] = "/VarkelionApp";
inline constexpr char kAutomationInterface[] = "org.quandrell.Varkelion.IVarkelionApp";

// One run of the browser program on a fresh profile: per-user folders and a
// session bus of its own (no service activation, so nothing else starts on
// it), the local test server, and the time at which the server was first
// asked for each path, counted from just before the browser was started.
class TBrowserRun {
 public:
  TBrowserRun();
  // Stops the browser and whatever of its process tree is left, then the bus.
  ~TBrowserRun();

  const TTempEnvironment& Profile() const { return FProfile; }
  // Serves a page titled name whose load event asks for BeaconPath(name):
  // the page, its sub-resources and its scripts are done. Answers its address.
  QString AddPage(const QString& name);
  static QString BeaconPath(const QString& name) { return QStringLiteral("/loaded-") + name; }

  // Starts the browser program with the arguments; the clock starts here.
  void Start(const QStringList& arguments);
  qint64 Pid() const { return FBrowser.processId(); }
  bool Running() const { return FBrowser.state() != QProcess::NotRunning; }
  // Milliseconds since Start.
  qint64 Elapsed() const { return FClock.elapsed(); }
  // Runs the event loop (serving pages, noting their requests) until the
  // condition holds or untilMs since Start have passed; answers the condition.
  bool RunUntil(const std::function<bool()>& condition, qint64 untilMs);
  // When the path was first asked for, in ms since Start; -1 before that.
  qint64 RequestedAt(const QString& path) const { return FRequestedAt.value(path, -1); }
  // A second start with the address, run until it has exited: the time it
  // took, -1 when it failed or did not end within untilMs since Start.
  qint64 RunSecondStart(const QString& address, qint64 untilMs);

  // The bus the browser publishes its automation object on.
  QDBusConnection Bus() const;
  // The automation object's ActiveUrl (empty when it does not answer).
  QString ActiveUrl() const;

  // SIGTERM, then the leftovers of the process tree are killed.
  void Stop();

 private:
  void NoteNewRequests();

  TTempEnvironment FProfile;
  std::unique_ptr<TPrivateBus> FBus;
  THttpTestServer FServer;
  QProcess FBrowser;
  QElapsedTimer FClock;
  qsizetype FRequestsNoted = 0;
  QHash<QString, qint64> FRequestedAt;
};

// The browser program beside the benchmark programs.
QString BrowserProgram();

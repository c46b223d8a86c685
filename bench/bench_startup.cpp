// Whole-process start-up of the browser on a fresh profile, median of several
// runs: from starting the program with a local page's address until that
// page has finished loading (its load event asked the test server for a
// beacon), and a second start handing an address to the running browser:
// until the second start has exited, and until that tab has finished loading.
#include <signal.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "support/http_test_server.h"
#include "support/temp_environment.h"

namespace {
constexpr int kRuns = 5;
constexpr int kTimeoutMs = 60000;

QByteArray PageWithBeacon(const QString& name) {
  return QStringLiteral("<html><head><title>%1</title></head><body><p>%1</p><script>"
                        "window.addEventListener('load', function () { new Image().src = '/loaded-%1'; });"
                        "</script></body></html>")
      .arg(name)
      .toUtf8();
}

QString Browser() { return QCoreApplication::applicationDirPath() + QStringLiteral("/varkelion"); }

// Runs the event loop until the server has been asked for the path.
bool WaitForRequest(const THttpTestServer& server, const QString& path) {
  QElapsedTimer timer;
  timer.start();
  while (!server.Requests().contains(path)) {
    if (timer.elapsed() > kTimeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

void Stop(QProcess& browser) {
  ::kill(static_cast<pid_t>(browser.processId()), SIGTERM);
  if (!browser.waitForFinished(kTimeoutMs)) browser.kill();
}

struct TRun {
  qint64 ColdStartMs = -1;
  qint64 ForwardMs = -1;
  qint64 ForwarderExitMs = -1;
};

TRun RunOnce(int run) {
  TTempEnvironment profile;
  THttpTestServer server;
  const QString first = QStringLiteral("first%1").arg(run);
  const QString second = QStringLiteral("second%1").arg(run);
  server.AddPage("/" + first, PageWithBeacon(first));
  server.AddPage("/" + second, PageWithBeacon(second));
  server.AddPage("/loaded-" + first, "");
  server.AddPage("/loaded-" + second, "");

  TRun result;
  QProcess browser;
  browser.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  browser.setStandardOutputFile(QProcess::nullDevice());
  browser.setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer timer;
  timer.start();
  browser.start(Browser(), {server.Url("/" + first)});
  if (!WaitForRequest(server, "/loaded-" + first)) return result;
  result.ColdStartMs = timer.elapsed();

  timer.restart();
  QProcess forwarder;
  forwarder.setStandardOutputFile(QProcess::nullDevice());
  forwarder.setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(&forwarder, &QProcess::finished, [&] { result.ForwarderExitMs = timer.elapsed(); });
  forwarder.start(Browser(), {server.Url("/" + second)});
  if (WaitForRequest(server, "/loaded-" + second)) result.ForwardMs = timer.elapsed();
  forwarder.waitForFinished(kTimeoutMs);
  if (forwarder.exitStatus() != QProcess::NormalExit || forwarder.exitCode() != 0) result.ForwarderExitMs = -1;
  Stop(browser);
  return result;
}

qint64 Median(std::vector<qint64> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QCoreApplication app(argc, argv);
  std::vector<qint64> cold, forward, forwarderExit;
  for (int run = 0; run < kRuns; ++run) {
    const TRun result = RunOnce(run);
    if (result.ColdStartMs < 0 || result.ForwardMs < 0) {
      std::fprintf(stderr, "run %d: the browser did not load its page in time\n", run);
      return 1;
    }
    if (result.ForwarderExitMs < 0) {
      std::fprintf(stderr, "run %d: the second start did not end normally with exit code 0\n", run);
      return 1;
    }
    cold.push_back(result.ColdStartMs);
    forward.push_back(result.ForwardMs);
    forwarderExit.push_back(result.ForwarderExitMs);
  }
  std::printf("cold start to the first local page loaded: median of %d runs %lld ms (first %lld ms)\n", kRuns,
              static_cast<long long>(Median(cold)), static_cast<long long>(cold.front()));
  std::printf("second start forwarding an address until its tab has loaded: median of %d runs %lld ms\n", kRuns,
              static_cast<long long>(Median(forward)));
  std::printf("second start handing over its address until it has exited: median of %d runs %lld ms\n", kRuns,
              static_cast<long long>(Median(forwarderExit)));
  return 0;
}

#include "shell/startup/session_end.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "shell/startup/startup_state.h"

namespace {
constexpr int kWatchedSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kSignalCount = int(std::size(kWatchedSignals));

int gSignalPipe[2] = {-1, -1};
struct sigaction gPreviousActions[kSignalCount];

// Runs in signal context: only async-signal-safe calls.
void OnTerminationSignal(int) {
  const int savedErrno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(gSignalPipe[1], &byte, 1);
  errno = savedErrno;
}

bool MakeSignalPipe() {
  if (pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) == 0) return true;
  gSignalPipe[0] = gSignalPipe[1] = -1;
  return false;
}

void CloseSignalPipe() {
  for (int& end : gSignalPipe) {
    if (end >= 0) close(end);
    end = -1;
  }
}

void InstallHandlers() {
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  // Once only: a second signal gets the default action and ends the process.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (int i = 0; i < kSignalCount; ++i) sigaction(kWatchedSignals[i], &action, &gPreviousActions[i]);
}

void RestoreHandlers() {
  for (int i = 0; i < kSignalCount; ++i) sigaction(kWatchedSignals[i], &gPreviousActions[i], nullptr);
}
}  // namespace

TSessionEndWatcher::TSessionEndWatcher(QObject* parent) : QObject(parent) {
  if (qGuiApp)
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &TSessionEndWatcher::Announce);
  if (gSignalPipe[0] >= 0 || !MakeSignalPipe()) return;
  FNotifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, this);
  connect(FNotifier, &QSocketNotifier::activated, this, &TSessionEndWatcher::ReadSignalPipe);
  InstallHandlers();
  FInstalled = true;
}

TSessionEndWatcher::~TSessionEndWatcher() {
  if (!FInstalled) return;
  RestoreHandlers();
  delete FNotifier;
  CloseSignalPipe();
}

void TSessionEndWatcher::ReadSignalPipe() {
  char bytes[16];
  bool received = false;
  while (read(gSignalPipe[0], bytes, sizeof bytes) > 0) received = true;
  if (received) Announce();
}

void TSessionEndWatcher::Announce() {
  StartupState().SystemShutdown = true;
  Q_EMIT ShutdownRequested();
}

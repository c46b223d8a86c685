#include "save_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QRegularExpression>
#include <cstring>

TSaveWatch::TSaveWatch(const QStringList& folders, pid_t pid, int skip) {
  FInotify = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (pipe2(FStopPipe, O_CLOEXEC) != 0) FStopPipe[0] = FStopPipe[1] = -1;
  for (const QString& folder : folders) inotify_add_watch(FInotify, folder.toLocal8Bit().constData(), IN_CREATE);
  FThread = std::thread([this, pid, skip] { Run(pid, skip); });
}

TSaveWatch::~TSaveWatch() {
  if (FStopPipe[1] >= 0) (void)::write(FStopPipe[1], "x", 1);
  FThread.join();
  for (int fd : {FInotify, FStopPipe[0], FStopPipe[1]})
    if (fd >= 0) ::close(fd);
}

QString TSaveWatch::FiredOn() const { return FFired ? QString::fromLocal8Bit(FFiredOn) : QString(); }

bool TSaveWatch::IsSaveTemporary(const QString& name) {
  static const QRegularExpression temporary(QStringLiteral("^.+\\.(reg|dat|kgf)\\.[^.]+$"));
  return temporary.match(name).hasMatch() && !name.endsWith(QLatin1String(".lock"));
}

void TSaveWatch::Run(pid_t pid, int skip) {
  alignas(inotify_event) char buffer[4096];
  pollfd waits[2] = {{FInotify, POLLIN, 0}, {FStopPipe[0], POLLIN, 0}};
  while (!FFired && ::poll(waits, 2, -1) >= 0 && !(waits[1].revents & POLLIN)) {
    const ssize_t length = ::read(FInotify, buffer, sizeof buffer);
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      if (event->len == 0 || !IsSaveTemporary(QString::fromLocal8Bit(event->name))) continue;
      if (skip-- > 0) continue;
      ::kill(pid, SIGKILL);
      std::strncpy(FFiredOn, event->name, sizeof FFiredOn - 1);
      FFired = true;
      break;
    }
  }
}

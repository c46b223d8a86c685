// Whole-process numbers of the Qt WebEngine control on a fresh profile: the
// time from making a control to the DocumentComplete of a small page served on
// 127.0.0.1 (median of several runs), and the resident memory of the process
// and its engine helper processes with 1 and with 10 controls showing it.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "browsing/engine/qtwebengine/engine_profile.h"
#include "browsing/engine/web_browser.h"
#include "support/http_test_server.h"
#include "support/temp_environment.h"

namespace {
constexpr int kRuns = 7;

bool LoadAndWait(TWebBrowser& control, const QString& url) {
  bool complete = false;
  QObject::connect(&control, &TWebBrowser::DocumentComplete, [&](TFrameId frame, const QString&) {
    if (frame == control.Application()) complete = true;
  });
  control.Navigate(url);
  QElapsedTimer timer;
  timer.start();
  while (!complete && timer.elapsed() < 30000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return complete;
}

qint64 RssKiB(qint64 pid) {
  QFile status(QString("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLongLong();
  return 0;
}

qint64 ParentOf(qint64 pid) {
  QFile stat(QString("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return -1;
  const QByteArray text = stat.readAll();
  return text.mid(text.lastIndexOf(')') + 2).split(' ').value(1).toLongLong();
}

// The process and all its descendants (the engine's helper processes).
qint64 TreeRssKiB(qint64 root) {
  std::vector<qint64> tree{root};
  const QStringList entries = QDir("/proc").entryList(QDir::Dirs);
  bool grew = true;
  while (grew) {
    grew = false;
    for (const QString& entry : entries) {
      bool numeric = false;
      const qint64 pid = entry.toLongLong(&numeric);
      if (!numeric || std::count(tree.begin(), tree.end(), pid)) continue;
      if (std::count(tree.begin(), tree.end(), ParentOf(pid))) {
        tree.push_back(pid);
        grew = true;
      }
    }
  }
  qint64 sum = 0;
  for (qint64 pid : tree) sum += RssKiB(pid);
  return sum;
}

qint64 RssWithControls(int count, const QString& url) {
  std::vector<std::unique_ptr<TWebBrowser>> controls;
  for (int i = 0; i < count; ++i) {
    controls.emplace_back(CreateWebBrowser(nullptr));
    controls.back()->resize(800, 600);
    controls.back()->show();
    if (!LoadAndWait(*controls.back(), url)) return -1;
  }
  QElapsedTimer settle;
  settle.start();
  while (settle.elapsed() < 1000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  return TreeRssKiB(getpid());
}
}  // namespace

int main(int argc, char** argv) {
  TTempEnvironment environment;
  PrepareQtWebEngine();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstallQtWebEngine();
  THttpTestServer server;
  server.AddPage("/page.htm", "<html><head><title>Small page</title></head><body><p>Hello</p></body></html>");
  const QString url = server.Url("/page.htm");

  std::vector<qint64> times;
  for (int run = 0; run < kRuns; ++run) {
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<TWebBrowser> control(CreateWebBrowser(nullptr));
    control->resize(800, 600);
    control->show();
    if (!LoadAndWait(*control, url)) return 1;
    times.push_back(timer.elapsed());
  }
  const qint64 first = times.front();
  std::sort(times.begin(), times.end());
  std::printf("create control to DocumentComplete: first %lld ms, median of %d runs %lld ms\n",
              static_cast<long long>(first), kRuns, static_cast<long long>(times[kRuns / 2]));
  for (int count : {1, 10})
    std::printf("resident memory with %d control(s): %lld MiB\n", count,
                static_cast<long long>(RssWithControls(count, url) / 1024));
  return 0;
}

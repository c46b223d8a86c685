// Whole-process numbers of the Qt WebEngine control on a fresh profile: the
// time from making a control to the DocumentComplete of a small page served on
// 127.0.0.1 (median of several runs), and the resident memory of the process
// and its engine helper processes with 1 and with 10 controls showing it, and
// with 10 controls shown one after another (as tabs are) whose hidden pages
// are left running, frozen or discarded.
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "browsing/engine/qtwebengine/engine_profile.h"
#include "browsing/engine/web_browser.h"
#include "process_tree.h"
#include "support/http_test_server.h"
#include "support/temp_environment.h"

namespace {
constexpr int kRuns = 7;
// Runs only the case of hidden pages with this index.
const QString kHiddenCaseOption = QStringLiteral("--hidden-case");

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

void Settle() {
  QElapsedTimer settle;
  settle.start();
  while (settle.elapsed() < 1000) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

qint64 RssWithControls(int count, const QString& url) {
  std::vector<std::unique_ptr<TWebBrowser>> controls;
  for (int i = 0; i < count; ++i) {
    controls.emplace_back(CreateWebBrowser(nullptr));
    controls.back()->resize(800, 600);
    controls.back()->show();
    if (!LoadAndWait(*controls.back(), url)) return -1;
  }
  Settle();
  return RssKb(ProcessTree(getpid()));
}
// Each control is shown, loads the page, and is hidden when the next one
// comes: the pages behind are put into state. Answers the resident memory of
// this process and of the whole tree (KiB); -1 when a page did not load.
std::pair<qint64, qint64> RssWithHiddenControls(int count, const QString& url, TPageLifecycle state) {
  std::vector<std::unique_ptr<TWebBrowser>> controls;
  for (int i = 0; i < count; ++i) {
    if (!controls.empty()) {
      TWebBrowser& behind = *controls.back();
      behind.hide();
      if (state != TPageLifecycle::Active) behind.SetLifecycle(TPageLifecycle::Frozen);
      behind.SetLifecycle(state);
    }
    controls.emplace_back(CreateWebBrowser(nullptr));
    controls.back()->resize(800, 600);
    controls.back()->show();
    if (!LoadAndWait(*controls.back(), url)) return {-1, -1};
  }
  Settle();
  return {RssKb({getpid()}), RssKb(ProcessTree(getpid()))};
}

const std::pair<const char*, TPageLifecycle> kHiddenStates[] = {
    {"left running", TPageLifecycle::Active}, {"frozen", TPageLifecycle::Frozen},
    {"discarded", TPageLifecycle::Discarded}};

void PrintHiddenCase(const QString& url, int stateIndex) {
  const auto& [name, state] = kHiddenStates[stateIndex];
  const auto [process, tree] = RssWithHiddenControls(10, url, state);
  std::printf("resident memory with 10 controls shown in turn, 9 hidden and %s: this process %lld MiB, "
              "with its helpers %lld MiB\n",
              name, static_cast<long long>(process / 1024), static_cast<long long>(tree / 1024));
}

// Memory this process once used stays counted after it is freed, so each
// case of hidden pages is measured in a process of its own.
void RunHiddenCases(const QString& program) {
  for (int i = 0; i < int(std::size(kHiddenStates)); ++i) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {kHiddenCaseOption, QString::number(i)});
    child.waitForFinished(120000);
    std::fputs(child.readAllStandardOutput().constData(), stdout);
  }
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
  if (app.arguments().value(1) == kHiddenCaseOption) {
    PrintHiddenCase(url, std::clamp(app.arguments().value(2).toInt(), 0, int(std::size(kHiddenStates)) - 1));
    return 0;
  }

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
  std::fflush(stdout);
  RunHiddenCases(app.applicationFilePath());
  return 0;
}
